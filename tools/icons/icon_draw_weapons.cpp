/*
 * Draws hand-held weapons and tools by stacking filled shapes, lines and ellipses on a Canvas in
 * box units, where v grows downwards. Each function sets the canvas aspect, then reads its
 * variations from the Style, then paints from back to front. Later shapes hide the joints of
 * earlier ones, so the order of the drawing calls is part of the picture. The functions share no
 * state and do not call one another. Sword, dagger, spear and pickaxe get their slope from diag();
 * the others write their points out directly.
 */
#include "icon_drawings.h"

#include <vector>

namespace icon_art {

// Guard, grip and pommel are all placed from base, so they move together while the point stays at
// 964. With picks of 0 the blade runs from 330 to a shoulder at 960 - 120 = 840; with picks of 2,
// from 370 to 780.
void drawSword(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int bw = 38 + s.pick(3) * 8;     // half-width of the blade
    const int base = 330 + s.pick(3) * 20; // where the blade meets the guard
    const int tip = 120 + s.pick(3) * 30;
    const int guard = 110 + s.pick(3) * 30;
    const bool gem = s.flag();
    c.polygon(
        {diag(base, -bw), diag(960 - tip, -bw), diag(964, 0), diag(960 - tip, bw), diag(base, bw)},
        Mat::Base);
    // The upper half of the blade catches the light.
    c.polygon({diag(base, -bw), diag(960 - tip, -bw), diag(964, 0), diag(base, 0)}, Mat::Base,
              Light);
    c.line(diag(base - 170, 0), diag(base, 0), 30, Mat::AccentDark);
    // The centre lies 30 diag steps beyond the end of the grip, about 42 box units, so a radius of
    // 60 covers that end.
    c.ellipse(diag(base - 200, 0).u, diag(base - 200, 0).v, 60, 60, Mat::Accent);
    c.line(diag(base, -guard), diag(base, guard), 40, Mat::Accent);
    if (gem) {
        const Pt g = diag(base, 0);
        // Drawn after the guard, which would otherwise paint over it. It is one pixel, so its
        // position goes through px() and py() first.
        c.pixel(c.px(g.u), c.py(g.v), Mat::Gem, Mid, true);
    }
}

void drawDagger(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int bw = 44 + s.pick(3) * 8;
    const int base = 470 + s.pick(3) * 20;
    const int guard = 90 + s.pick(3) * 25;
    // The curved tip shifts 30 towards the top-left. Both polygons below repeat the same tip
    // expression; if they differed, the light half would leave the outline of the blade.
    const bool curved = s.flag();
    c.polygon({diag(base, -bw), diag(820, -bw), diag(940, curved ? -30 : 0), diag(820, bw),
               diag(base, bw)},
              Mat::Base);
    c.polygon({diag(base, -bw), diag(820, -bw), diag(940, curved ? -30 : 0), diag(base, 0)},
              Mat::Base, Light);
    c.line(diag(200, 0), diag(base, 0), 36, Mat::AccentDark);
    c.ellipse(diag(170, 0).u, diag(170, 0).v, 70, 70, Mat::Accent);
    c.line(diag(base, -guard), diag(base, guard), 42, Mat::Accent);
}

void drawSpear(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int head = 600 + s.pick(3) * 30;
    const int width = 80 + s.pick(3) * 20;
    const bool tassel = s.flag();
    // The shaft runs 40 past the start of the head and is drawn first, so the head hides its end.
    c.line(diag(40, 0), diag(head + 40, 0), 24, Mat::Accent);
    c.polygon({diag(head, 0), diag(head + 90, -width), diag(976, 0), diag(head + 90, width)},
              Mat::Base);
    c.polygon({diag(head, 0), diag(head + 90, -width), diag(976, 0)}, Mat::Base, Light);
    c.line(diag(head - 20, -40), diag(head - 20, 40), 30, Mat::AccentDark);
    if (tassel) {
        c.polyline({diag(head - 30, 30), diag(head - 120, 110), diag(head - 200, 120)}, 24,
                   Mat::Gem);
    }
}

void drawPickaxe(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    const int bend = 110 + s.pick(3) * 30;
    const int thick = 50 + s.pick(3) * 10;
    const int reach = 430 + s.pick(2) * 30;
    // Adding bend here cancels the full bend subtracted at the two tips, which therefore stay at
    // 520 along the diagonal while the middle of the head rises with bend.
    const int centre = 520 + bend;
    c.line(diag(40, 0), diag(centre + 20, 0), 32, Mat::Accent);
    std::vector<Pt> head;
    const int steps = 8;
    // Traces the outer edge from one tip to the other. With bend 110, thick 50 and reach 430, i =
    // 4 gives o = 215, curve = 27 and w = 49, so the edge is at 630 - 27 + 49 = 652. At the tips w
    // shrinks to 12. Multiplying before dividing keeps the precision.
    for (int i = -steps; i <= steps; ++i) {
        const int o = reach * i / steps;
        const int curve = bend * i * i / (steps * steps);
        const int w = thick * (steps * steps - i * i) / (steps * steps) + 12;
        head.push_back(diag(centre - curve + w, o));
    }
    // The inner edge is walked backwards so that the 34 points form one closed outline; walking it
    // forwards would make the polygon cross itself. The formulas must match those of the first
    // loop.
    for (int i = steps; i >= -steps; --i) {
        const int o = reach * i / steps;
        const int curve = bend * i * i / (steps * steps);
        const int w = thick * (steps * steps - i * i) / (steps * steps) + 12;
        head.push_back(diag(centre - curve - w, o));
    }
    c.polygon(head, Mat::Base);
    c.line(diag(centre - 60, -50), diag(centre + 60, -50), 36, Mat::AccentDark);
}

void drawAxe(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    const int beard = s.pick(3) * 40;
    const bool spike = s.flag();
    // Takes priority over spike, which is read in either case.
    const bool doubled = s.pick(3) == 0;
    c.line(Pt{90, 950}, Pt{780, 260}, 32, Mat::Accent);
    // The first and last corners both have u + v = 1040, as the handle does, so the blade is
    // seated on the handle's centre line. A beard of 80 moves the lower corner from (120, 420) to
    // (80, 500), and the polished edge below has to follow it.
    c.polygon({Pt{647, 393}, Pt{560, 200}, Pt{500, 50}, Pt{330, 110}, Pt{210, 230},
               Pt{120 - beard / 2, 420 + beard}, Pt{300, 470}, Pt{477, 563}},
              Mat::Base);
    // The ground edge is polished brighter than the cheek.
    c.polygon({Pt{500, 50}, Pt{330, 110}, Pt{210, 230}, Pt{120 - beard / 2, 420 + beard},
               Pt{210, 400}, Pt{290, 250}, Pt{420, 150}},
              Mat::Base, Light);
    if (doubled) {
        c.polygon({Pt{647, 393}, Pt{840, 460}, Pt{900, 560}, Pt{760, 640}, Pt{560, 480}},
                  Mat::Base);
    } else if (spike) {
        c.polygon({Pt{620, 440}, Pt{880, 520}, Pt{600, 520}}, Mat::Base);
    }
    c.line(Pt{470, 570}, Pt{650, 390}, 34, Mat::AccentDark);
}

void drawHammer(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    const int len = 190 + s.pick(3) * 20;
    const int wid = 100 + s.pick(3) * 15;
    const bool bands = s.flag();
    c.line(Pt{110, 930}, Pt{660, 380}, 32, Mat::Accent);
    const Pt m{650, 360};
    // Turns head coordinates into box points: a runs along the head, b along the handle, and 7/10
    // stands in for the cosine of 45 degrees. With len 190 and wid 100, corner(1, 1) is (650 + 133
    // + 70, 360 + 133 - 70) = (853, 423).
    const auto corner = [&](int a, int b) {
        return Pt{m.u + a * len * 7 / 10 + b * wid * 7 / 10,
                  m.v + a * len * 7 / 10 - b * wid * 7 / 10};
    };
    // The corners go round the outline in turn; another order could give a bow-tie.
    c.polygon({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, Mat::Base);
    if (bands) {
        const Pt a{m.u - len * 4 / 10, m.v - len * 4 / 10};
        const Pt b{m.u + len * 4 / 10, m.v + len * 4 / 10};
        c.line(Pt{a.u - wid * 7 / 10, a.v + wid * 7 / 10},
               Pt{a.u + wid * 7 / 10, a.v - wid * 7 / 10}, 20, Mat::AccentDark);
        c.line(Pt{b.u - wid * 7 / 10, b.v + wid * 7 / 10},
               Pt{b.u + wid * 7 / 10, b.v - wid * 7 / 10}, 20, Mat::AccentDark);
    }
}

void drawBow(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 3, 2);
    const int bulge = 280 + s.pick(3) * 40;
    const bool recurve = s.flag();
    std::vector<Pt> arc;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const int su = 900 - 790 * i / steps;
        const int sv = 110 + 790 * i / steps;
        // A parabola that is 0 at both ends, where the limb meets the string, and equals bulge at
        // i = 6. With bulge 280 the middle point moves from (505, 505) to (309, 309).
        const int off = bulge * 4 * i * (steps - i) / (steps * steps);
        arc.push_back(Pt{su - off * 7 / 10, sv - off * 7 / 10});
    }
    c.line(Pt{900, 110}, Pt{110, 900}, 8, Mat::String, Mid);
    for (std::size_t i = 1; i < arc.size(); ++i) {
        c.line(arc[i - 1], arc[i], 40, Mat::Base);
    }
    // An even number of steps puts a point exactly at the top of the curve.
    const Pt mid = arc[steps / 2];
    c.line(Pt{mid.u - 60, mid.v - 60}, Pt{mid.u + 60, mid.v + 60}, 52, Mat::Accent);
    if (recurve) {
        c.line(Pt{900, 110}, Pt{960, 60}, 30, Mat::Accent);
        c.line(Pt{110, 900}, Pt{60, 960}, 30, Mat::Accent);
    }
}

void drawGun(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int barrel = 800 + s.pick(3) * 70;
    const bool scope = s.flag();
    const bool stock = s.flag();
    c.rect(380, 250, barrel, 400, Mat::Base);
    c.rect(barrel - 60, 230, barrel + 30, 420, Mat::BaseDark);
    c.rect(barrel - 90, 170, barrel - 40, 250, Mat::BaseDark);
    // Drawn over the barrel, which starts at 380 inside this body, so a longer barrel grows only
    // towards the muzzle.
    c.rect(160, 200, 640, 520, Mat::Base);
    c.rect(160, 200, 640, 260, Mat::Base, Light);
    c.polygon({Pt{180, 480}, Pt{440, 480}, Pt{390, 940}, Pt{110, 900}}, Mat::Accent);
    c.polyline({Pt{450, 520}, Pt{480, 690}, Pt{620, 690}, Pt{620, 520}}, 18, Mat::BaseDark);
    if (scope) {
        c.rect(260, 60, 600, 170, Mat::AccentDark);
        // Both mounts reach from inside the scope, which ends at 170, to inside the body, which
        // starts at 200, so no gap shows.
        c.rect(330, 160, 380, 210, Mat::AccentDark);
        c.rect(500, 160, 550, 210, Mat::AccentDark);
    }
    if (stock) {
        c.polygon({Pt{20, 230}, Pt{170, 220}, Pt{170, 470}, Pt{20, 600}}, Mat::Accent);
    }
}

void drawStaff(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int orb = 130 + s.pick(3) * 20;
    const bool claws = s.flag();
    c.line(Pt{110, 950}, Pt{700, 360}, 30, Mat::Accent);
    c.ellipse(780, 250, orb, orb, Mat::Base);
    // Offset and radius both scale with the orb, which keeps the highlight inside it: its far edge
    // lies at about 0.8 of the orb's radius.
    c.ellipse(780 - orb / 3, 250 - orb / 3, orb / 3, orb / 3, Mat::Base, Bright);
    if (claws) {
        c.polyline({Pt{680, 380}, Pt{600, 260}, Pt{640, 120}}, 22, Mat::AccentDark);
        c.polyline({Pt{680, 380}, Pt{800, 440}, Pt{930, 400}}, 22, Mat::AccentDark);
    } else {
        c.line(Pt{640, 420}, Pt{740, 320}, 48, Mat::AccentDark);
    }
}

void drawWand(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int points = 4 + s.pick(2);
    const int r = 200 + s.pick(3) * 30;
    c.line(Pt{140, 900}, Pt{640, 400}, 24, Mat::Accent);
    c.line(Pt{140, 900}, Pt{240, 800}, 34, Mat::AccentDark);
    std::vector<Pt> star;
    // Star outline from a small table of unit directions (points 4 or 5), in thousandths.
    static const int dir4[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                   {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
    static const int dir5[10][2] = {{0, -1000},   {588, -809}, {951, -309}, {951, 309},
                                    {588, 809},   {0, 1000},   {-588, 809}, {-951, 309},
                                    {-951, -309}, {-588, -809}};
    // Two outline points per star point, 8 or 10, which is exactly the length of the matching
    // table. Another number of points needs a table of its own.
    const int n = points * 2;
    for (int i = 0; i < n; ++i) {
        const int *d = points == 4 ? dir4[i] : dir5[i];
        // Even entries are the outer points, odd ones the notches at two fifths of r. With r = 200
        // and four points, i = 1 gives rr = 80 and the point (796, 234).
        const int rr = (i % 2 == 0) ? r : r * 2 / 5;
        star.push_back(Pt{740 + d[0] * rr / 1000, 290 + d[1] * rr / 1000});
    }
    c.polygon(star, Mat::Base);
}

void drawTome(Canvas &c, Style &s) {
    c.keepAspect(7, 8);
    const int emblem = s.pick(3);
    const bool corners = s.flag();
    c.rect(150, 60, 900, 900, Mat::Base);
    c.rect(200, 860, 900, 980, Mat::Paper);
    // Drawn after cover and pages to hide their left ends. The cover left visible spans 260 to
    // 900, hence the emblems centred on 580.
    c.rect(100, 60, 260, 980, Mat::BaseDark);
    if (emblem == 0) {
        c.ellipse(580, 440, 170, 170, Mat::Accent);
        c.ellipse(580, 440, 70, 70, Mat::Gem);
    } else if (emblem == 1) {
        c.polygon({Pt{580, 220}, Pt{760, 440}, Pt{580, 660}, Pt{400, 440}}, Mat::Accent);
    } else {
        c.rect(380, 240, 780, 330, Mat::Accent);
        c.rect(380, 420, 780, 510, Mat::Accent);
        c.rect(380, 600, 700, 690, Mat::Accent);
    }
    if (corners) {
        c.rect(780, 60, 900, 180, Mat::Accent);
        c.rect(780, 740, 900, 860, Mat::Accent);
    }
}

void drawSummonStaff(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int ring = 150 + s.pick(3) * 20;
    const bool wings = s.flag();
    c.line(Pt{110, 950}, Pt{680, 380}, 30, Mat::Accent);
    c.ellipse(760, 270, ring, ring, Mat::Base);
    // Has to come after the ring and before the gem, or it would leave the ring filled or remove
    // the gem. A ring of 150 gets a hole of 83 around a gem of 50.
    c.clearEllipse(760, 270, ring * 5 / 9, ring * 5 / 9);
    c.ellipse(760, 270, ring / 3, ring / 3, Mat::Gem);
    if (wings) {
        c.polygon({Pt{600, 380}, Pt{420, 300}, Pt{470, 420}}, Mat::AccentDark);
        c.polygon({Pt{660, 440}, Pt{740, 620}, Pt{620, 570}}, Mat::AccentDark);
    }
}

void drawWhip(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int loop = s.pick(3) * 40;
    c.line(Pt{90, 950}, Pt{290, 750}, 44, Mat::Accent);
    c.ellipse(80, 960, 55, 55, Mat::AccentDark);
    // Starts where the handle ends; loop lifts a single point, from 380 up to 300 at most.
    c.polyline({Pt{290, 750}, Pt{560, 600}, Pt{720, 660}, Pt{700, 820}, Pt{540, 820}, Pt{480, 600},
                Pt{560, 380 - loop}, Pt{780, 200}, Pt{950, 70}},
               26, Mat::Base);
    c.ellipse(950, 70, 45, 45, Mat::Gem);
}

void drawFlail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spikes = 4 + s.pick(2) * 4;
    c.line(Pt{80, 950}, Pt{380, 650}, 40, Mat::Accent);
    c.polyline({Pt{380, 650}, Pt{460, 520}, Pt{560, 420}}, 14, Mat::Iron, Mid);
    static const int dir8[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                   {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
    // Four spikes step by 2 and use only the straight directions, eight step by 1. The number must
    // divide 8; above 8 the step would be 0 and the loop would not end.
    for (int i = 0; i < 8; i += 8 / spikes) {
        c.line(Pt{700, 290}, Pt{700 + dir8[i][0] * 270 / 1000, 290 + dir8[i][1] * 270 / 1000}, 24,
               Mat::BaseDark);
    }
    // Covers the inner 190 of each 270 spike, leaving 80 showing.
    c.ellipse(700, 290, 190, 190, Mat::Base);
    c.ellipse(640, 230, 50, 50, Mat::Base, Bright);
}

void drawBoomerang(Canvas &c, Style &s) {
    c.limitAspect(3, 4, 2, 1);
    c.keepAspect(1, 1);
    const int bend = s.pick(3) * 60;
    c.polyline({Pt{100, 260}, Pt{512, 760 + bend / 2}, Pt{924, 260}}, 90, Mat::Base);
    c.ellipse(100, 260, 60, 60, Mat::Accent);
    c.ellipse(924, 260, 60, 60, Mat::Accent);
}

void drawYoyo(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool rim = s.flag();
    c.line(Pt{512, 20}, Pt{512, 400}, 1, Mat::String, Mid);
    // The disc starts at 300, so it hides the end of the string at 400. The band below spans 512 -
    // 340 to 512 + 340, its full width.
    c.ellipse(512, 640, 340, 340, Mat::Base);
    c.rect(172, 610, 852, 680, Mat::Accent);
    if (rim) {
        c.ellipse(512, 640, 100, 100, Mat::AccentDark);
    }
}

void drawFishingRod(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    c.keepAspect(1, 1);
    const bool reel = s.flag();
    c.polyline({Pt{80, 960}, Pt{460, 520}, Pt{740, 220}, Pt{940, 60}}, 20, Mat::Base);
    c.line(Pt{80, 960}, Pt{260, 760}, 36, Mat::Accent);
    c.line(Pt{940, 60}, Pt{940, 700}, 1, Mat::String, Mid);
    // The top of this ellipse is at 690, 10 above the end of the line, so the two stay joined.
    c.ellipse(940, 760, 60, 70, Mat::Gem);
    if (reel) {
        c.ellipse(330, 760, 80, 80, Mat::Iron);
    }
}

} // namespace icon_art
