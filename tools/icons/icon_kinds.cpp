/*
 * Paints one icon as a stack of flat shapes, with one function for each picture. drawKind is the
 * way in: it picks the function for a kind, which takes its variations from the Style and paints
 * on the Canvas from back to front, so a later shape covers an earlier one and the order of calls
 * is part of the picture. Positions are in box units from 0 to kBox with v growing downwards,
 * apart from the few places that address pixels directly. markMaterial goes with the drawings and
 * has to name a material that the chosen one really paints. Nothing is kept between calls, as the
 * only statics are constant tables.
 */
#include "icon_kinds.h"

#include <algorithm>
#include <vector>

namespace icon_art {

namespace {

// A point on the bottom-left to top-right diagonal: `t` runs along it (0 at the
// bottom-left corner, kBox at the top-right one), `o` steps across it towards the
// bottom-right (negative: towards the top-left).
Pt diag(int t, int o) {
    // Both coordinates move by the full t or o, so a real distance is about 1.41 times the number
    // passed: a blade half-width of 38 comes out near 54 box units. As v grows downwards, t is
    // subtracted from kBox to climb, while o is added to both.
    return Pt{t + o, kBox - t + o};
}

// ---- Weapons and tools held by a handle ----

void sword(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    // pick(n) is relied on throughout for a number from 0 to n - 1, so the half-width here is 38,
    // 46 or 54. The choices are taken in a fixed order, and putting a new pick or flag between
    // existing ones would hand different values to those after it and so change how existing
    // variants look.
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
    // The hilt is placed relative to base so that it follows the blade. With base at 330 the grip
    // runs from 160 to 330 along the diagonal and the pommel is centred at 130; with base at 370
    // everything moves up by 40.
    c.line(diag(base - 170, 0), diag(base, 0), 30, Mat::AccentDark);
    c.ellipse(diag(base - 200, 0).u, diag(base - 200, 0).v, 60, 60, Mat::Accent);
    // The guard is painted after blade and grip because it hides the seam where the two meet at
    // base.
    c.line(diag(base, -guard), diag(base, guard), 40, Mat::Accent);
    if (gem) {
        const Pt g = diag(base, 0);
        // px and py turn the box position into a pixel, so the stone is set as a single pixel
        // rather than as a shape that scales with the icon.
        c.pixel(c.px(g.u), c.py(g.v), Mat::Gem, Mid, true);
    }
}

// Unlike the sword, the shoulder (820) and the tip (940) are fixed, and only the width, the base
// and the guard vary. A curved blade moves the tip 30 units towards the top-left. The lit polygon
// repeats the same tip expression, so a change to one must be made in the other or the light will
// leave the blade.
void dagger(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int bw = 44 + s.pick(3) * 8;
    const int base = 470 + s.pick(3) * 20;
    const int guard = 90 + s.pick(3) * 25;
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

void spear(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int head = 600 + s.pick(3) * 30;
    const int width = 80 + s.pick(3) * 20;
    const bool tassel = s.flag();
    // The shaft runs 40 units past the start of the head and is painted first, so the head covers
    // its end and no gap shows at the joint. The binding and the tassel are also measured from
    // head and move with it.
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

void pickaxe(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    const int bend = 110 + s.pick(3) * 30;
    const int thick = 50 + s.pick(3) * 10;
    const int reach = 430 + s.pick(2) * 30;
    // Adding bend here cancels the curve at the two ends of the head: the curve equals bend there,
    // so the tips are centred on 520 along the diagonal whatever bend is, and a larger bend pushes
    // the middle outwards instead.
    const int centre = 520 + bend;
    c.line(diag(40, 0), diag(centre + 20, 0), 32, Mat::Accent);
    std::vector<Pt> head;
    const int steps = 8;
    // This pass lays down the outer edge from one tip to the other. The sag grows with the square
    // of i and the thickness shrinks with it, down to 12 at the tips. With bend 110, thick 50,
    // reach 430 and i = 4, o is 215, curve is 27 and w is 49, which gives a point at 630 - 27 + 49
    // = 652.
    for (int i = -steps; i <= steps; ++i) {
        const int o = reach * i / steps;
        const int curve = bend * i * i / (steps * steps);
        const int w = thick * (steps * steps - i * i) / (steps * steps) + 12;
        head.push_back(diag(centre - curve + w, o));
    }
    // The inner edge is walked backwards so that the points form one closed ring. Running it in
    // the same direction as the first loop would make the outline cross itself. The formulas must
    // stay equal to those above, with only the sign of w changed.
    for (int i = steps; i >= -steps; --i) {
        const int o = reach * i / steps;
        const int curve = bend * i * i / (steps * steps);
        const int w = thick * (steps * steps - i * i) / (steps * steps) + 12;
        head.push_back(diag(centre - curve - w, o));
    }
    c.polygon(head, Mat::Base);
    c.line(diag(centre - 60, -50), diag(centre + 60, -50), 36, Mat::AccentDark);
}

void axe(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    // The beard is 0, 40 or 80 and pulls the lower corner of the blade down and outwards: (120,
    // 420), (100, 460) or (80, 500). The head and its bright edge both use that corner and have to
    // agree on it.
    const int beard = s.pick(3) * 40;
    const bool spike = s.flag();
    // A second blade takes precedence over the spike. Both choices are still drawn up front, so
    // the number of values taken from the style is the same whichever is shown.
    const bool doubled = s.pick(3) == 0;
    c.line(Pt{90, 950}, Pt{780, 260}, 32, Mat::Accent);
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
    // The binding lies on the axis of the handle, where u + v is 1040, and so does the back edge
    // of the head from (647, 393) to (477, 563). Painted last, it covers the line where the head
    // meets the wood.
    c.line(Pt{470, 570}, Pt{650, 390}, 34, Mat::AccentDark);
}

void hammer(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 3, 2);
    const int len = 190 + s.pick(3) * 20;
    const int wid = 100 + s.pick(3) * 15;
    const bool bands = s.flag();
    c.line(Pt{110, 930}, Pt{660, 380}, 32, Mat::Accent);
    const Pt m{650, 360};
    // Gives a corner of the tilted head, with a running along its length (down and right) and b
    // across it (up and right). len and wid are half-sizes, and 7 / 10 stands for the cosine of 45
    // degrees. With len 190 and wid 100, corner(1, 1) is (650 + 133 + 70, 360 + 133 - 70) = (853,
    // 423).
    const auto corner = [&](int a, int b) {
        return Pt{m.u + a * len * 7 / 10 + b * wid * 7 / 10,
                  m.v + a * len * 7 / 10 - b * wid * 7 / 10};
    };
    // The corners are listed in order round the rectangle; swapping two neighbours would turn it
    // into a bow-tie.
    c.polygon({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, Mat::Base);
    if (bands) {
        // a and b are the middles of the two bands, at 4/10 of len in each coordinate against 7/10
        // for the end faces. For len 190 that is 76 against 133, so both bands stay inside the
        // head for each length.
        const Pt a{m.u - len * 4 / 10, m.v - len * 4 / 10};
        const Pt b{m.u + len * 4 / 10, m.v + len * 4 / 10};
        c.line(Pt{a.u - wid * 7 / 10, a.v + wid * 7 / 10},
               Pt{a.u + wid * 7 / 10, a.v - wid * 7 / 10}, 20, Mat::AccentDark);
        c.line(Pt{b.u - wid * 7 / 10, b.v + wid * 7 / 10},
               Pt{b.u + wid * 7 / 10, b.v - wid * 7 / 10}, 20, Mat::AccentDark);
    }
}

void bow(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 3, 2);
    const int bulge = 280 + s.pick(3) * 40;
    const bool recurve = s.flag();
    std::vector<Pt> arc;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const int su = 900 - 790 * i / steps;
        const int sv = 110 + 790 * i / steps;
        // The offset is a parabola that is 0 at both ends and equal to bulge in the middle, which
        // makes the limb meet the string exactly at its tips. With bulge 280 and i = 6, the chord
        // point (505, 505) moves by 196 in each coordinate to (309, 309).
        const int off = bulge * 4 * i * (steps - i) / (steps * steps);
        arc.push_back(Pt{su - off * 7 / 10, sv - off * 7 / 10});
    }
    // The string is painted before the limb, so the thick ends of the limb cover the ends of the
    // string.
    c.line(Pt{900, 110}, Pt{110, 900}, 8, Mat::String, Mid);
    for (std::size_t i = 1; i < arc.size(); ++i) {
        c.line(arc[i - 1], arc[i], 40, Mat::Base);
    }
    // This is the middle of the bow only because steps is even and the arc holds steps + 1 points.
    // The grip takes its place from it and so follows the bulge.
    const Pt mid = arc[steps / 2];
    c.line(Pt{mid.u - 60, mid.v - 60}, Pt{mid.u + 60, mid.v + 60}, 52, Mat::Accent);
    if (recurve) {
        c.line(Pt{900, 110}, Pt{960, 60}, 30, Mat::Accent);
        c.line(Pt{110, 900}, Pt{60, 960}, 30, Mat::Accent);
    }
}

void gun(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    // The right end of the barrel is at 800, 870 or 940. The muzzle and the sight are measured
    // from it, and at the longest setting the muzzle reaches 970, which leaves little room for a
    // larger value.
    const int barrel = 800 + s.pick(3) * 70;
    const bool scope = s.flag();
    const bool stock = s.flag();
    c.rect(380, 250, barrel, 400, Mat::Base);
    c.rect(barrel - 60, 230, barrel + 30, 420, Mat::BaseDark);
    c.rect(barrel - 90, 170, barrel - 40, 250, Mat::BaseDark);
    c.rect(160, 200, 640, 520, Mat::Base);
    c.rect(160, 200, 640, 260, Mat::Base, Light);
    c.polygon({Pt{180, 480}, Pt{440, 480}, Pt{390, 940}, Pt{110, 900}}, Mat::Accent);
    c.polyline({Pt{450, 520}, Pt{480, 690}, Pt{620, 690}, Pt{620, 520}}, 18, Mat::BaseDark);
    if (scope) {
        // The scope hangs above the body, and the two short posts overlap both parts: they run
        // from 160 to 210, while the scope ends at 170 and the body starts at 200.
        c.rect(260, 60, 600, 170, Mat::AccentDark);
        c.rect(330, 160, 380, 210, Mat::AccentDark);
        c.rect(500, 160, 550, 210, Mat::AccentDark);
    }
    if (stock) {
        c.polygon({Pt{20, 230}, Pt{170, 220}, Pt{170, 470}, Pt{20, 600}}, Mat::Accent);
    }
}

void staff(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int orb = 130 + s.pick(3) * 20;
    const bool claws = s.flag();
    c.line(Pt{110, 950}, Pt{700, 360}, 30, Mat::Accent);
    c.ellipse(780, 250, orb, orb, Mat::Base);
    // The highlight is a third of the orb in size and sits a third up and to the left, so it
    // scales with the orb and stays within it. For an orb of 130 it is a circle of 43 centred on
    // (737, 207).
    c.ellipse(780 - orb / 3, 250 - orb / 3, orb / 3, orb / 3, Mat::Base, Bright);
    if (claws) {
        c.polyline({Pt{680, 380}, Pt{600, 260}, Pt{640, 120}}, 22, Mat::AccentDark);
        c.polyline({Pt{680, 380}, Pt{800, 440}, Pt{930, 400}}, 22, Mat::AccentDark);
    } else {
        c.line(Pt{640, 420}, Pt{740, 320}, 48, Mat::AccentDark);
    }
}

void wand(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    // The star has 4 or 5 points, and each count has its own direction table with two entries for
    // each point. Another count would need another table, since the loop below reads points * 2
    // entries.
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
    const int n = points * 2;
    for (int i = 0; i < n; ++i) {
        const int *d = points == 4 ? dir4[i] : dir5[i];
        // Even entries are the tips and odd ones the notches between them, at two fifths of the
        // radius. With 4 points and r = 200, entry 1 uses a radius of 80 and lands on (740 + 56,
        // 290 - 56) = (796, 234).
        const int rr = (i % 2 == 0) ? r : r * 2 / 5;
        star.push_back(Pt{740 + d[0] * rr / 1000, 290 + d[1] * rr / 1000});
    }
    c.polygon(star, Mat::Base);
}

void tome(Canvas &c, Style &s) {
    c.keepAspect(7, 8);
    const int emblem = s.pick(3);
    const bool corners = s.flag();
    c.rect(150, 60, 900, 900, Mat::Base);
    c.rect(200, 860, 900, 980, Mat::Paper);
    // The spine comes after the cover and the page edges because it overlaps both on the left: it
    // reaches to u = 260, while the pages start at 200.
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
    // Only the right-hand corners get metal, as the spine takes up the left edge of the cover.
    if (corners) {
        c.rect(780, 60, 900, 180, Mat::Accent);
        c.rect(780, 740, 900, 860, Mat::Accent);
    }
}

void summonStaff(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int ring = 150 + s.pick(3) * 20;
    const bool wings = s.flag();
    c.line(Pt{110, 950}, Pt{680, 380}, 30, Mat::Accent);
    c.ellipse(760, 270, ring, ring, Mat::Base);
    // The hole has to be cut before the stone is painted in its middle, or the stone would be
    // erased. For a ring of 150 the hole is 83 and the stone 50, which leaves a see-through gap of
    // 33 between them.
    c.clearEllipse(760, 270, ring * 5 / 9, ring * 5 / 9);
    c.ellipse(760, 270, ring / 3, ring / 3, Mat::Gem);
    if (wings) {
        c.polygon({Pt{600, 380}, Pt{420, 300}, Pt{470, 420}}, Mat::AccentDark);
        c.polygon({Pt{660, 440}, Pt{740, 620}, Pt{620, 570}}, Mat::AccentDark);
    }
}

void arrow(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    // The three corners of the head are all derived from this length, so it grows back from a
    // fixed tip at (964, 60). With 150 the rear corners are (664, 210) and (814, 360), at equal
    // distances from the tip on either side of the shaft.
    const int head = 150 + s.pick(3) * 25;
    const bool barbs = s.flag();
    c.line(Pt{120, 900}, Pt{820, 200}, 16, Mat::Wood);
    c.polygon({Pt{964, 60}, Pt{964 - head * 2, 60 + head}, Pt{964 - head, 60 + head * 2}},
              Mat::Base);
    if (barbs) {
        c.line(Pt{964 - head * 2, 60 + head}, Pt{964 - head * 2 - 40, 60 + head + 80}, 14,
               Mat::Base);
    }
    c.polygon({Pt{80, 700}, Pt{300, 700}, Pt{180, 820}}, Mat::Accent);
    c.polygon({Pt{320, 940}, Pt{320, 720}, Pt{200, 840}}, Mat::Accent);
}

void bullet(Canvas &c, Style &s) {
    c.keepAspect(3, 2);
    const bool pointed = s.flag();
    c.rect(60, 200, 540, 820, Mat::Accent);
    c.rect(40, 180, 140, 840, Mat::AccentDark);
    if (pointed) {
        c.polygon({Pt{520, 200}, Pt{760, 240}, Pt{970, 510}, Pt{760, 780}, Pt{520, 820}},
                  Mat::Base);
    } else {
        c.rect(520, 200, 700, 820, Mat::Base);
        c.ellipse(700, 510, 260, 310, Mat::Base);
    }
}

void thrown(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int points = 4 + s.pick(2) * 2; // 4 or 6 blades
    // The notch radius also sets the hub and the hole. For 130 they are 86 and 32, so the hub
    // always stays clear of the notches and the hole stays inside the hub.
    const int inner = 130 + s.pick(3) * 30;
    std::vector<Pt> star;
    static const int dir8[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                   {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
    static const int dir12[12][2] = {{0, -1000},  {500, -866}, {866, -500},  {1000, 0},
                                     {866, 500},  {500, 866},  {0, 1000},    {-500, 866},
                                     {-866, 500}, {-1000, 0},  {-866, -500}, {-500, -866}};
    for (int i = 0; i < points * 2; ++i) {
        const int *d = points == 4 ? dir8[i] : dir12[i];
        // Tips reach 470 from the centre, that is from 42 to 982, and each table alternates tip
        // and notch starting with a tip at the top. The loop reads 8 entries for 4 blades and 12
        // for 6, which is just what the two tables hold.
        const int rr = i % 2 == 0 ? 470 : inner;
        star.push_back(Pt{512 + d[0] * rr / 1000, 512 + d[1] * rr / 1000});
    }
    c.polygon(star, Mat::Base);
    c.ellipse(512, 512, inner * 2 / 3, inner * 2 / 3, Mat::Accent);
    c.clearEllipse(512, 512, inner / 4, inner / 4);
}

// ---- Consumables ----

void potion(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    // The surface of the liquid is at 480, 540, 600 or 660. The belly runs from 380 to 980, so
    // there is some empty glass at the top and some liquid below it in each variant.
    const int level = 480 + s.pick(4) * 60;
    const bool tall = s.flag();
    const int neckTop = tall ? 120 : 200;
    c.rect(380, neckTop, 644, 440, Mat::Glass);
    c.rect(330, neckTop - 20, 694, neckTop + 70, Mat::Glass);
    c.rect(400, 20, 624, neckTop + 40, Mat::Accent);
    c.ellipse(512, 680, 440, 300, Mat::Glass);
    c.ellipse(512, 680, 440, 300, Mat::Base);
    // The belly was filled completely with Base, and what lies above the level is now turned back
    // into glass. Since only Base is replaced, the box can span the full width without touching
    // the cork or the background, and the rounded outline needs no clipping.
    c.recolour(0, 0, 1024, level, Mat::Base, Mat::Glass);
    c.ellipse(330, 600, 50, 70, Mat::Glass, Bright);
}

void food(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool leafLeft = s.flag();
    const int stem = 60 + s.pick(3) * 30;
    c.ellipse(512, 580, 420, 380, Mat::Base);
    // The dip at the top is cut out of the fruit first, and the stem then starts at its lower
    // edge, 260. In the opposite order the cut would remove part of the stem.
    c.clearEllipse(512, 190, 90, 70);
    c.line(Pt{512, 260}, Pt{512 + stem, 60}, 26, Mat::Wood);
    if (leafLeft) {
        c.polygon({Pt{480, 180}, Pt{280, 60}, Pt{160, 120}, Pt{320, 220}}, Mat::Accent);
    } else {
        c.polygon({Pt{560, 170}, Pt{760, 50}, Pt{880, 110}, Pt{720, 220}}, Mat::Accent);
    }
    c.ellipse(330, 440, 70, 90, Mat::Base, Bright);
}

void bucket(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool full = s.flag();
    c.polyline({Pt{180, 420}, Pt{260, 120}, Pt{512, 50}, Pt{764, 120}, Pt{844, 420}}, 20, Mat::Iron,
               Mid);
    // The body hides the lower ends of the handle, which run down to 420 while the rim is at 360.
    // The surface of the contents is then painted over the rim.
    c.polygon({Pt{140, 360}, Pt{884, 360}, Pt{780, 960}, Pt{244, 960}}, Mat::Accent);
    c.ellipse(512, 380, 340, full ? 90 : 70, Mat::Base);
    c.rect(160, 560, 860, 620, Mat::AccentDark);
}

// ---- Blocks ----

void texture(Canvas &c, Style &s, int density, Shade shade) {
    // Short horizontal dashes scattered over the tile; positions come from the style so the
    // pattern is fixed for a variant. On big tiles the dashes grow instead of multiplying,
    // which keeps the surface calm and the file small.
    const int unit = std::max(1, std::min(c.width(), c.height()) / 16);
    // The tile is measured in units rather than pixels from here on. A 16 by 16 tile has a unit of
    // 1 and a 32 by 32 tile a unit of 2, and both give a grid of 16 by 16.
    const int cols = c.width() / unit;
    const int rows = c.height() / unit;
    // A higher density number means fewer dashes. On a grid of 16 by 16, 22 gives 256 / 22 + 1 =
    // 12 and 40 gives 7, and the + 1 ensures at least one on a tiny tile. Dashes may overlap, so
    // fewer can be visible.
    const int count = cols * rows / density + 1;
    for (int i = 0; i < count; ++i) {
        // On a 16-wide grid x is 1 to 13 and a dash is at most 2 units long, so column 0 and
        // column 15 stay free; y is 1 to 14, which does the same for the rows. The inner max keeps
        // the argument of pick at 1 or more when the grid has only a few cells.
        const int x = 1 + s.pick(std::max(cols - 3, 1));
        const int y = 1 + s.pick(std::max(rows - 2, 1));
        const int len = 1 + s.pick(2);
        for (int k = 0; k < len * unit; ++k) {
            for (int j = 0; j < unit; ++j) {
                c.shadeAt(x * unit + k, y * unit + j, shade);
            }
        }
        // Each dash reseeds the style from its own cell and index, so the next position depends
        // only on these. For x = 3, y = 5 and i = 0 the sum is 23757 + 523645 + 17 = 547419 before
        // the multiplication spreads its bits. Including i stops the sequence from looping when a
        // cell comes up again. As s is a reference, the caller's style is overwritten too.
        s = Style(static_cast<std::uint64_t>(x * 7919 + y * 104729 + i * 31 + 17) *
                  0x9E3779B97F4A7C15ull);
    }
}

void block(Canvas &c, Style &s) {
    c.rect(0, 0, kBox, kBox, Mat::Base);
    // texture replaces the style it is given, so it gets two local ones seeded from s. The dark
    // and the light dashes then follow separate patterns, and the caller's style has moved on by
    // just two draws.
    Style dark(s.pick(1 << 30));
    Style light(s.pick(1 << 30));
    texture(c, dark, 22, Dark);
    texture(c, light, 40, Light);
}

void wall(Canvas &c, Style &s) {
    const int rows = 3 + s.pick(2);
    c.rect(0, 0, kBox, kBox, Mat::BaseDark);
    for (int r = 1; r < rows; ++r) {
        // Multiplying before dividing places each joint from the full height, so rounding does not
        // add up from row to row and the last row ends exactly at kBox even when 3 rows do not
        // divide it evenly.
        const int v = kBox * r / rows;
        c.line(Pt{0, v}, Pt{kBox, v}, 1, Mat::BaseDark, Dark);
    }
    for (int r = 0; r < rows; ++r) {
        // One upright joint for each row, at one third and two thirds of the width in turn, keeps
        // joints of neighbouring rows from lining up.
        const int u = (r % 2 == 0) ? kBox / 3 : kBox * 2 / 3;
        c.line(Pt{u, kBox * r / rows}, Pt{u, kBox * (r + 1) / rows}, 1, Mat::BaseDark, Dark);
    }
}

void brick(Canvas &c, Style &s) {
    const int rows = 3 + s.pick(2);
    c.rect(0, 0, kBox, kBox, Mat::Base);
    for (int r = 1; r < rows; ++r) {
        const int v = kBox * r / rows;
        c.line(Pt{0, v}, Pt{kBox, v}, 1, Mat::Accent, Mid);
    }
    for (int r = 0; r < rows; ++r) {
        const int off = (r % 2 == 0) ? 0 : kBox / 4;
        // Bricks are half a box long and odd rows are shifted by a quarter. Even rows get joints
        // at 1/4 and 3/4 of the width, and odd rows a single one at 1/2, because the next would
        // fall on kBox, where the loop stops.
        for (int u = off + kBox / 4; u < kBox; u += kBox / 2) {
            c.line(Pt{u, kBox * r / rows}, Pt{u, kBox * (r + 1) / rows}, 1, Mat::Accent, Mid);
        }
    }
}

void platform(Canvas &c, Style &s) {
    c.limitAspect(2, 1, 4, 1);
    const bool legs = s.flag();
    c.rect(0, 100, kBox, 620, Mat::Base);
    c.line(Pt{0, 360}, Pt{kBox, 360}, 1, Mat::Base, Dark);
    if (legs) {
        c.rect(120, 620, 260, 1000, Mat::BaseDark);
        c.rect(764, 620, 904, 1000, Mat::BaseDark);
    }
}

// ---- Armour and accessories ----

void helmet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int crest = s.pick(3);
    c.ellipse(512, 540, 400, 430, Mat::Base);
    // This cuts the round shell off at 780. The cheek plates come after it because they reach down
    // to 900 and would otherwise be shortened as well.
    c.clearRect(0, 780, kBox, kBox);
    c.rect(112, 480, 300, 900, Mat::Base);
    c.rect(724, 480, 912, 900, Mat::Base);
    // The opening for the face lies exactly between the inner edges of the cheek plates, 300 and
    // 724, so it removes shell but leaves the plates whole. The crest, band and visor follow once
    // both cuts are done.
    c.clearRect(300, 640, 724, kBox);
    c.rect(300, 500, 724, 580, Mat::Iron, Outline);
    c.rect(112, 400, 912, 460, Mat::Accent);
    if (crest == 1) {
        c.rect(440, 20, 584, 200, Mat::Accent);
    } else if (crest == 2) {
        c.polygon({Pt{512, 130}, Pt{700, 10}, Pt{900, 30}, Pt{700, 150}}, Mat::Gem);
    }
}

void chestplate(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool belt = s.flag();
    const int collar = s.pick(3);
    c.polygon({Pt{100, 140}, Pt{360, 90}, Pt{420, 170}, Pt{604, 170}, Pt{664, 90}, Pt{924, 140},
               Pt{960, 430}, Pt{840, 450}, Pt{820, 920}, Pt{204, 920}, Pt{184, 450}, Pt{64, 430}},
              Mat::Base);
    c.line(Pt{512, 260}, Pt{512, 700}, 1, Mat::Base, Dark);
    c.rect(100, 140, 300, 400, Mat::Base, Light);
    if (belt) {
        c.rect(204, 760, 820, 860, Mat::Accent);
    }
    // 0 means no collar; 1 and 2 give one whose point hangs down to 340 or 380.
    if (collar > 0) {
        c.polygon({Pt{400, 170}, Pt{624, 170}, Pt{512, 300 + collar * 40}}, Mat::Accent);
    }
}

void greaves(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool pads = s.flag();
    c.polygon({Pt{180, 230}, Pt{490, 230}, Pt{470, 960}, Pt{210, 960}}, Mat::Base);
    c.polygon({Pt{534, 230}, Pt{844, 230}, Pt{814, 960}, Pt{554, 960}}, Mat::Base);
    c.rect(160, 70, 864, 250, Mat::Accent);
    if (pads) {
        c.ellipse(340, 560, 110, 90, Mat::BaseDark);
        c.ellipse(684, 560, 110, 90, Mat::BaseDark);
    }
}

void boots(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool cuff = s.flag();
    c.rect(240, 120, 600, 700, Mat::Base);
    c.polygon({Pt{240, 600}, Pt{600, 580}, Pt{860, 700}, Pt{920, 880}, Pt{240, 880}}, Mat::Base);
    c.rect(200, 860, 940, 970, Mat::AccentDark);
    if (cuff) {
        c.rect(200, 80, 640, 230, Mat::Accent);
    }
}

void ring(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int band = 100 + s.pick(3) * 30;
    c.ellipse(512, 600, 370, 360, Mat::Base);
    // Both radii shrink by the same amount, so the metal is equally thick at the side and at the
    // top. With a band of 100 the hole is 270 by 260 and its top is at 340, just below the
    // setting, which ends at 330.
    c.clearEllipse(512, 600, 370 - band, 360 - band);
    c.rect(380, 250, 644, 330, Mat::Accent);
    c.ellipse(512, 200, 150, 140, Mat::Gem);
}

void amulet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int shape = s.pick(2);
    // The lowest point of the chain, (512, 560), lies inside both pendant shapes, which are
    // painted over it. This joins chain and pendant without a gap whichever shape is chosen.
    c.polyline({Pt{150, 60}, Pt{512, 560}, Pt{874, 60}}, 14, Mat::Accent, Mid);
    if (shape == 0) {
        c.ellipse(512, 710, 250, 250, Mat::Base);
    } else {
        c.polygon({Pt{512, 440}, Pt{780, 700}, Pt{512, 980}, Pt{244, 700}}, Mat::Base);
    }
    c.ellipse(512, 710, 100, 100, Mat::Gem);
}

void wings(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 2, 1);
    const int spread = s.pick(3) * 30;
    // There must be at least 2 feathers, because the spacing below divides by feathers - 1. With 3
    // the lobes start from u = 80, 205 and 330 and v = 480, 670 and 860.
    const int feathers = 3 + s.pick(2);
    c.polygon({Pt{500, 280}, Pt{380, 110}, Pt{180, 50 + spread}, Pt{40, 150}, Pt{60, 420},
               Pt{160, 700}, Pt{330, 900}, Pt{470, 760}},
              Mat::Base);
    // Scalloped trailing edge: one lobe per feather tip.
    for (int i = 0; i < feathers; ++i) {
        const int u = 80 + (330 - 80) * i / (feathers - 1);
        const int v = 480 + (860 - 480) * i / (feathers - 1);
        c.ellipse(u + 40, v, 80, 90, Mat::Base);
    }
    // The grooves start at 1, giving one fewer than there are lobes. Their positions use the same
    // formula as the lobes, so the two must change together.
    for (int i = 1; i < feathers; ++i) {
        const int u = 80 + (330 - 80) * i / (feathers - 1);
        const int v = 480 + (860 - 480) * i / (feathers - 1);
        c.line(Pt{430, 420}, Pt{u - 10, v - 60}, 1, Mat::Base, Dark);
    }
    c.polygon({Pt{500, 280}, Pt{380, 110}, Pt{180, 50 + spread}, Pt{100, 120}, Pt{300, 300},
               Pt{480, 400}},
              Mat::Base, Light);
    c.rect(460, 260, 512, 760, Mat::Accent);
    // Only the left wing is drawn above, and this call completes the pair. It has to stay last: a
    // shape added after it would show on one side only.
    c.mirrorLeftToRight();
}

void shield(Canvas &c, Style &s) {
    c.keepAspect(7, 8);
    const int design = s.pick(3);
    c.polygon({Pt{80, 80}, Pt{944, 80}, Pt{944, 460}, Pt{820, 760}, Pt{512, 970}, Pt{204, 760},
               Pt{80, 460}},
              Mat::Base);
    if (design == 0) {
        // The stripe stops at 900 because the shield narrows to a point below. At that height the
        // right edge of the outline is still near u = 615, outside the stripe's 584, but from
        // about 921 down the corners of the stripe would stick out.
        c.rect(440, 80, 584, 900, Mat::Accent);
    } else if (design == 1) {
        c.rect(440, 80, 584, 900, Mat::Accent);
        c.rect(80, 340, 944, 460, Mat::Accent);
        c.clearRect(0, 0, 1, 1);
    } else {
        // Recolouring changes only cells that are already Base, so the upper left quarter follows
        // the outline of the shield, which a filled rectangle would not do.
        c.recolour(0, 80, 512, 460, Mat::Base, Mat::Accent);
    }
    c.ellipse(512, 400, 110, 110, Mat::AccentDark);
}

// ---- Materials ----

void bar(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool stamp = s.flag();
    c.polygon({Pt{200, 220}, Pt{824, 220}, Pt{930, 480}, Pt{94, 480}}, Mat::Base, Light);
    c.polygon({Pt{94, 480}, Pt{930, 480}, Pt{980, 800}, Pt{44, 800}}, Mat::Base);
    if (stamp) {
        c.rect(420, 560, 604, 700, Mat::Base, Dark);
    }
}

void ore(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    c.polygon({Pt{100, 560}, Pt{240, 240}, Pt{520, 110}, Pt{820, 210}, Pt{940, 520}, Pt{840, 880},
               Pt{420, 940}, Pt{150, 820}},
              Mat::Stone);
    // There are 4 to 6 spots on a grid 90 units apart, with u from 260 to 710 and v from 280 to
    // 730. Each spot takes three values from the style, and two may land on the same place, so
    // fewer may be visible.
    const int spots = 4 + s.pick(3);
    for (int i = 0; i < spots; ++i) {
        const int u = 260 + s.pick(6) * 90;
        const int v = 280 + s.pick(6) * 90;
        c.ellipse(u, v, 70 + s.pick(3) * 20, 60, Mat::Base);
    }
}

void gem(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int cut = s.pick(3);
    if (cut == 0) {
        c.polygon({Pt{300, 140}, Pt{724, 140}, Pt{930, 380}, Pt{512, 940}, Pt{94, 380}}, Mat::Base);
        c.polygon({Pt{360, 200}, Pt{664, 200}, Pt{760, 380}, Pt{264, 380}}, Mat::Base, Light);
    } else if (cut == 1) {
        c.polygon({Pt{512, 60}, Pt{880, 512}, Pt{512, 964}, Pt{144, 512}}, Mat::Base);
        c.polygon({Pt{512, 60}, Pt{512, 512}, Pt{144, 512}}, Mat::Base, Light);
    } else {
        c.polygon({Pt{300, 80}, Pt{724, 80}, Pt{940, 300}, Pt{940, 724}, Pt{724, 940}, Pt{300, 940},
                   Pt{84, 724}, Pt{84, 300}},
                  Mat::Base);
        c.rect(300, 300, 724, 724, Mat::Base, Light);
    }
}

void material(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // The lump of 0, 40 or 80 raises the left shoulder and lowers the top corner by the same
    // amount. The lit face shares that top corner and has to use the same expression to stay on
    // the outline.
    const int lump = s.pick(3) * 40;
    c.polygon({Pt{120, 500 - lump}, Pt{300, 200}, Pt{600, 140 + lump}, Pt{880, 300}, Pt{920, 640},
               Pt{700, 900}, Pt{300, 880}, Pt{140, 720}},
              Mat::Base);
    c.polygon({Pt{300, 200}, Pt{600, 140 + lump}, Pt{560, 420}, Pt{320, 460}}, Mat::Base, Light);
}

void seed(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool sprout = s.flag();
    c.ellipse(512, 620, 300, 340, Mat::Base);
    c.polygon({Pt{512, 120}, Pt{760, 480}, Pt{264, 480}}, Mat::Base);
    if (sprout) {
        c.line(Pt{512, 140}, Pt{700, 40}, 40, Mat::Accent);
    }
}

void plant(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int leaves = 2 + s.pick(2);
    c.line(Pt{512, 980}, Pt{512, 300}, 30, Mat::Base);
    for (int i = 0; i < leaves; ++i) {
        // Leaves climb the stem in steps of 200, at 820, 620 and perhaps 420, and alternate sides,
        // starting on the left. The blossom is painted last and covers the top of the stem.
        const int v = 820 - i * 200;
        const bool left = i % 2 == 0;
        if (left) {
            c.polygon({Pt{500, v}, Pt{260, v - 160}, Pt{120, v - 120}, Pt{300, v + 20}}, Mat::Base);
        } else {
            c.polygon({Pt{524, v}, Pt{764, v - 160}, Pt{904, v - 120}, Pt{724, v + 20}}, Mat::Base);
        }
    }
    c.ellipse(512, 220, 190, 170, Mat::Accent);
    c.ellipse(512, 220, 70, 60, Mat::Gem);
}

// ---- Furniture and placeables ----

void torch(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    // The flame ends at flame + 40, which is 420, 450 or 480. The collar spans 380 to 500, so
    // flame and collar overlap in each case and no gap opens between them.
    const int flame = 380 + s.pick(3) * 30;
    c.rect(420, 420, 604, 980, Mat::Wood);
    c.rect(380, 380, 644, 500, Mat::Accent);
    c.polygon({Pt{512, 20}, Pt{720, 240}, Pt{700, flame + 40}, Pt{324, flame + 40}, Pt{304, 240}},
              Mat::Flame);
    // The bright core is the only part of the torch painted with Base, which is why markMaterial
    // names Flame for this kind.
    c.ellipse(512, 300, 100, 110, Mat::Base, Bright);
}

void candle(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    const bool drip = s.flag();
    c.rect(300, 420, 724, 900, Mat::Base);
    c.rect(160, 880, 864, 990, Mat::Accent);
    c.line(Pt{512, 330}, Pt{512, 420}, 12, Mat::Iron, Mid);
    c.ellipse(512, 210, 170, 200, Mat::Flame);
    c.ellipse(512, 250, 70, 100, Mat::Glow, Mid);
    if (drip) {
        c.rect(300, 420, 400, 600, Mat::Base, Light);
    }
}

void chair(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const bool cushion = s.flag();
    c.rect(220, 60, 360, 600, Mat::Base);
    c.rect(220, 520, 820, 640, Mat::Base);
    c.rect(240, 620, 340, 980, Mat::BaseDark);
    c.rect(700, 620, 800, 980, Mat::BaseDark);
    if (cushion) {
        c.rect(360, 460, 800, 540, Mat::Accent);
    }
}

void table(Canvas &c, Style &s) {
    c.limitAspect(1, 1, 3, 1);
    const bool cloth = s.flag();
    c.rect(40, 300, 984, 440, Mat::Base);
    c.rect(130, 440, 250, 940, Mat::BaseDark);
    c.rect(774, 440, 894, 940, Mat::BaseDark);
    if (cloth) {
        c.rect(300, 280, 724, 560, Mat::Accent);
    }
}

void door(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const bool window = s.flag();
    c.rect(80, 20, 944, 1004, Mat::Base);
    c.rect(200, 120, 824, 440, Mat::Base, Dark);
    c.rect(200, 540, 824, 900, Mat::Base, Dark);
    c.ellipse(740, 500, 50, 30, Mat::Accent);
    if (window) {
        c.rect(280, 180, 744, 380, Mat::Glass);
    }
}

void chest(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool bands = s.flag();
    c.rect(60, 120, 964, 440, Mat::Base, Light);
    c.rect(60, 420, 964, 960, Mat::Base);
    if (bands) {
        c.rect(160, 120, 260, 960, Mat::Accent);
        c.rect(764, 120, 864, 960, Mat::Accent);
    }
    c.rect(60, 400, 964, 450, Mat::AccentDark);
    c.rect(440, 340, 584, 560, Mat::Accent);
}

void lamp(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    // The post, the lower edge of the shade and the glow are all tied to head. The glow is centred
    // 40 above the edge with a height radius of 70, so 30 units of it always show below the shade.
    const int head = 260 + s.pick(3) * 30;
    c.rect(450, head, 574, 940, Mat::Base);
    c.rect(280, 920, 744, 1000, Mat::Base);
    c.polygon({Pt{320, 60}, Pt{704, 60}, Pt{800, head}, Pt{224, head}}, Mat::Accent);
    c.ellipse(512, head - 40, 160, 70, Mat::Glow);
}

void banner(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int tail = s.pick(3);
    c.rect(40, 20, 984, 100, Mat::Accent);
    if (tail == 0) {
        c.polygon({Pt{120, 100}, Pt{904, 100}, Pt{904, 980}, Pt{512, 800}, Pt{120, 980}},
                  Mat::Base);
    } else if (tail == 1) {
        c.polygon({Pt{120, 100}, Pt{904, 100}, Pt{904, 860}, Pt{512, 990}, Pt{120, 860}},
                  Mat::Base);
    } else {
        c.rect(120, 100, 904, 960, Mat::Base);
    }
    c.polygon({Pt{512, 260}, Pt{720, 440}, Pt{512, 620}, Pt{304, 440}}, Mat::AccentDark);
}

void station(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool vise = s.flag();
    const bool saw = s.flag();
    c.rect(40, 420, 984, 540, Mat::Base, Light);
    c.rect(80, 540, 200, 970, Mat::BaseDark);
    c.rect(824, 540, 944, 970, Mat::BaseDark);
    c.rect(80, 780, 944, 850, Mat::BaseDark);
    if (vise) {
        c.rect(60, 280, 240, 420, Mat::Iron);
        c.line(Pt{20, 320}, Pt{280, 320}, 18, Mat::Accent);
    }
    // A hammer lying on the bench.
    c.rect(420, 360, 820, 410, Mat::Accent);
    c.rect(720, 260, 820, 420, Mat::Iron);
    if (saw) {
        c.polygon({Pt{300, 420}, Pt{420, 120}, Pt{480, 150}, Pt{400, 420}}, Mat::Iron);
        c.rect(380, 60, 520, 160, Mat::Accent);
    }
}

void anvil(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool horn = s.flag();
    c.polygon({Pt{200, 160}, Pt{960, 160}, Pt{900, 360}, Pt{700, 400}, Pt{700, 620}, Pt{300, 620},
               Pt{300, 400}},
              Mat::Base);
    if (horn) {
        c.polygon({Pt{200, 160}, Pt{40, 200}, Pt{200, 320}}, Mat::Base);
    }
    c.rect(160, 620, 840, 960, Mat::Accent);
}

void furnace(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool chimney = s.flag();
    c.rect(80, 200, 944, 980, Mat::Stone);
    // The ellipse and the rectangle after it make one arched mouth: the ellipse is 282 to 742
    // wide, the same as the rectangle, and its middle at 640 is where the rectangle starts.
    c.ellipse(512, 640, 230, 200, Mat::Glow);
    c.rect(282, 640, 742, 840, Mat::Glow);
    c.rect(300, 760, 724, 840, Mat::Flame);
    if (chimney) {
        c.rect(620, 40, 820, 200, Mat::Stone);
    }
    // The trim comes last because it covers the foot of the chimney, which ends at 200, and the
    // upper edge of the body.
    c.rect(80, 180, 944, 260, Mat::Accent);
}

void bed(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool tall = s.flag();
    c.rect(40, tall ? 100 : 220, 140, 960, Mat::Base);
    c.rect(884, 400, 984, 960, Mat::Base);
    c.rect(140, 520, 884, 740, Mat::Base);
    c.rect(140, 400, 884, 540, Mat::Accent);
    c.rect(150, 360, 360, 520, Mat::Paper);
}

// ---- Creatures ----

void fish(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    // A larger tail goes with a deeper body: for 0, 40 and 80 the body's height radius is 260, 280
    // and 300, and the tail lobes spread by the full amount in both directions.
    const int tail = s.pick(3) * 40;
    c.ellipse(440, 512, 380, 260 + tail / 2, Mat::Base);
    c.polygon({Pt{760, 512}, Pt{980, 260 - tail}, Pt{940, 512}, Pt{980, 764 + tail}}, Mat::Accent);
    c.polygon({Pt{360, 280}, Pt{520, 160}, Pt{600, 300}}, Mat::Accent);
    c.line(Pt{640, 300}, Pt{640, 724}, 1, Mat::Base, Dark);
    c.ellipse(230, 440, 60, 60, Mat::Paper, Light);
    c.pixel(c.px(240), c.py(450), Mat::Iron, Outline, true);
}

void critter(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spots = s.flag();
    c.line(Pt{300, 500}, Pt{120, 420}, 1, Mat::AccentDark, Mid);
    c.line(Pt{300, 640}, Pt{110, 700}, 1, Mat::AccentDark, Mid);
    c.line(Pt{320, 800}, Pt{160, 940}, 1, Mat::AccentDark, Mid);
    c.line(Pt{440, 200}, Pt{300, 40}, 1, Mat::AccentDark, Mid);
    // The legs and the feeler are drawn on the left only and mirrored here. Body and head follow
    // so that they cover the inner ends on both sides, and the spots come after the mirroring,
    // which lets them be uneven.
    c.mirrorLeftToRight();
    c.ellipse(512, 620, 280, 320, Mat::Base);
    c.ellipse(512, 250, 150, 120, Mat::BaseDark);
    c.line(Pt{512, 330}, Pt{512, 930}, 1, Mat::Base, Dark);
    if (spots) {
        c.ellipse(400, 560, 50, 50, Mat::Accent);
        c.ellipse(624, 720, 50, 50, Mat::Accent);
    }
}

// ---- Small things ----

void key(Canvas &c, Style &s) {
    const int teeth = 1 + s.pick(3);
    // True when the height is more than four thirds of the width, compared without division. A
    // canvas of 16 by 32 gives 96 > 64 and gets the upright key, while 16 by 20 gives 60 > 64 and
    // gets the slanted one. The number of teeth is chosen before the test and serves both forms.
    if (c.height() * 3 > c.width() * 4) {
        // A tall box holds the key upright: bow on top, teeth to the right at the bottom.
        c.limitAspect(1, 3, 1, 2);
        c.ellipse(512, 200, 300, 170, Mat::Base);
        c.clearEllipse(512, 200, 130, 70);
        c.rect(412, 330, 612, 980, Mat::Base);
        for (int i = 0; i < teeth; ++i) {
            // Teeth are stacked upwards from the end of the shaft at 900, 760 and 620. Each is 80
            // high, which leaves gaps of 60.
            const int v = 900 - i * 140;
            c.rect(612, v - 80, 860, v, Mat::Base);
        }
        return;
    }
    c.keepAspect(1, 1);
    c.ellipse(280, 280, 200, 200, Mat::Base);
    c.clearEllipse(280, 280, 90, 90);
    c.line(Pt{410, 410}, Pt{920, 920}, 50, Mat::Base);
    for (int i = 0; i < teeth; ++i) {
        // A point (t, t) lies on the slanted shaft, and the tooth leaves it at a right angle, up
        // and to the right. Further teeth move back along the shaft in steps of 130.
        const int t = 860 - i * 130;
        c.line(Pt{t, t}, Pt{t + 120, t - 120}, 40, Mat::Base);
    }
}

void coin(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int mark = s.pick(3);
    c.ellipse(512, 512, 440, 440, Mat::Base);
    // The dark disc is covered by a slightly smaller one in the middle shade, so only a groove 50
    // units wide remains between rim and face.
    c.ellipse(512, 512, 300, 300, Mat::Base, Dark);
    c.ellipse(512, 512, 250, 250, Mat::Base, Mid);
    if (mark == 0) {
        c.polygon({Pt{512, 330}, Pt{640, 512}, Pt{512, 694}, Pt{384, 512}}, Mat::Accent);
    } else if (mark == 1) {
        c.rect(440, 320, 584, 704, Mat::Accent);
    } else {
        c.ellipse(512, 512, 110, 110, Mat::Accent);
    }
}

void bomb(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spark = s.flag();
    c.ellipse(470, 600, 380, 380, Mat::Base);
    c.rect(380, 160, 560, 260, Mat::Iron);
    c.polyline({Pt{470, 170}, Pt{560, 80}, Pt{700, 90}}, 16, Mat::Accent, Mid);
    if (spark) {
        c.ellipse(780, 80, 80, 80, Mat::Flame);
    }
    c.ellipse(330, 470, 70, 70, Mat::Base, Bright);
}

void hook(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int prongs = 2 + s.pick(2);
    c.line(Pt{512, 60}, Pt{512, 700}, 48, Mat::Base);
    c.polyline({Pt{512, 720}, Pt{280, 840}, Pt{150, 600}}, 48, Mat::Base);
    c.polyline({Pt{512, 720}, Pt{744, 840}, Pt{874, 600}}, 48, Mat::Base);
    if (prongs == 3) {
        c.line(Pt{512, 700}, Pt{512, 960}, 48, Mat::Base);
    }
    c.ellipse(512, 90, 90, 90, Mat::Accent);
}

void dye(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int level = 460 + s.pick(3) * 60;
    c.rect(380, 160, 644, 380, Mat::Glass);
    c.rect(400, 60, 624, 220, Mat::Accent);
    c.ellipse(512, 660, 380, 320, Mat::Glass);
    c.ellipse(512, 660, 380, 320, Mat::Base);
    // As with the potion, the bulb is filled first and the part above the level is turned back
    // into glass; the stopper is Accent and is left alone.
    c.recolour(0, 0, kBox, level, Mat::Base, Mat::Glass);
}

void musicBox(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool crank = s.flag();
    c.rect(100, 300, 864, 920, Mat::Base);
    c.rect(100, 300, 864, 400, Mat::BaseDark);
    c.ellipse(420, 700, 80, 70, Mat::Accent);
    c.line(Pt{490, 700}, Pt{490, 480}, 12, Mat::Accent, Mid);
    c.line(Pt{490, 480}, Pt{620, 540}, 12, Mat::Accent, Mid);
    if (crank) {
        c.polyline({Pt{864, 600}, Pt{960, 600}, Pt{960, 460}}, 22, Mat::Iron);
    }
}

void trophy(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool handles = s.flag();
    if (handles) {
        c.ellipse(230, 300, 140, 140, Mat::Base);
        c.ellipse(794, 300, 140, 140, Mat::Base);
        // The holes in the handles must be cut before the bowl is painted. The left one reaches to
        // u = 300, while the edge of the bowl is near 275 at that height, so cutting later would
        // take a bite out of the bowl.
        c.clearEllipse(230, 300, 70, 70);
        c.clearEllipse(794, 300, 70, 70);
    }
    c.polygon({Pt{240, 100}, Pt{784, 100}, Pt{720, 460}, Pt{560, 580}, Pt{464, 580}, Pt{304, 460}},
              Mat::Base);
    c.rect(450, 560, 574, 760, Mat::Base);
    c.rect(260, 760, 764, 960, Mat::Accent);
}

void statue(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int pose = s.pick(3);
    c.rect(140, 860, 884, 990, Mat::Accent);
    c.rect(220, 800, 804, 870, Mat::AccentDark);
    c.ellipse(512, 150, 110, 100, Mat::Base);
    c.polygon({Pt{360, 270}, Pt{664, 270}, Pt{640, 560}, Pt{384, 560}}, Mat::Base);
    c.rect(384, 540, 500, 800, Mat::Base);
    c.rect(524, 540, 640, 800, Mat::Base);
    if (pose == 0) {
        c.line(Pt{370, 300}, Pt{220, 110}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{720, 560}, 45, Mat::Base);
    } else if (pose == 1) {
        c.line(Pt{370, 300}, Pt{300, 560}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{724, 560}, 45, Mat::Base);
    } else {
        c.line(Pt{370, 300}, Pt{240, 420}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{800, 120}, 45, Mat::Base);
        c.line(Pt{820, 60}, Pt{820, 700}, 20, Mat::AccentDark);
    }
}

void painting(Canvas &c, Style &s) {
    const int hill = s.pick(3);
    c.rect(40, 80, 984, 944, Mat::Accent);
    c.rect(150, 190, 874, 834, Mat::Base);
    // The hill has to stay within the picture rectangle, so its sides and base reuse 150, 874 and
    // 834. Only the left shoulder varies, at 600, 540 or 480.
    c.polygon({Pt{150, 834}, Pt{150, 600 - hill * 60}, Pt{500, 520}, Pt{874, 650}, Pt{874, 834}},
              Mat::BaseDark);
    c.ellipse(700, 360, 80, 80, Mat::Glow);
}

void bag(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool patch = s.flag();
    c.polygon({Pt{320, 240}, Pt{704, 240}, Pt{904, 600}, Pt{840, 940}, Pt{184, 940}, Pt{120, 600}},
              Mat::Base);
    c.polygon({Pt{380, 40}, Pt{644, 40}, Pt{560, 240}, Pt{464, 240}}, Mat::Base);
    c.rect(330, 200, 694, 290, Mat::Accent);
    if (patch) {
        c.rect(560, 600, 760, 780, Mat::BaseDark);
    }
}

void boomerang(Canvas &c, Style &s) {
    c.limitAspect(3, 4, 2, 1);
    c.keepAspect(1, 1);
    const int bend = s.pick(3) * 60;
    c.polyline({Pt{100, 260}, Pt{512, 760 + bend / 2}, Pt{924, 260}}, 90, Mat::Base);
    c.ellipse(100, 260, 60, 60, Mat::Accent);
    c.ellipse(924, 260, 60, 60, Mat::Accent);
}

void yoyo(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool rim = s.flag();
    // The string runs on to 400, below the top of the disc at 300, and is covered by it.
    c.line(Pt{512, 20}, Pt{512, 400}, 1, Mat::String, Mid);
    c.ellipse(512, 640, 340, 340, Mat::Base);
    c.rect(172, 610, 852, 680, Mat::Accent);
    if (rim) {
        c.ellipse(512, 640, 100, 100, Mat::AccentDark);
    }
}

void fishingRod(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    c.keepAspect(1, 1);
    const bool reel = s.flag();
    c.polyline({Pt{80, 960}, Pt{460, 520}, Pt{740, 220}, Pt{940, 60}}, 20, Mat::Base);
    c.line(Pt{80, 960}, Pt{260, 760}, 36, Mat::Accent);
    c.line(Pt{940, 60}, Pt{940, 700}, 1, Mat::String, Mid);
    c.ellipse(940, 760, 60, 70, Mat::Gem);
    if (reel) {
        c.ellipse(330, 760, 80, 80, Mat::Iron);
    }
}

// ---- Kinds added later ----

void whip(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int loop = s.pick(3) * 40;
    c.line(Pt{90, 950}, Pt{290, 750}, 44, Mat::Accent);
    c.ellipse(80, 960, 55, 55, Mat::AccentDark);
    // The path crosses its own first stretch near (490, 639), which forms the coil. The variation
    // moves only the bend after the coil, to 380, 340 or 300, so the coil and both ends stay
    // fixed.
    c.polyline({Pt{290, 750}, Pt{560, 600}, Pt{720, 660}, Pt{700, 820}, Pt{540, 820}, Pt{480, 600},
                Pt{560, 380 - loop}, Pt{780, 200}, Pt{950, 70}},
               26, Mat::Base);
    c.ellipse(950, 70, 45, 45, Mat::Gem);
}

void flail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spikes = 4 + s.pick(2) * 4;
    c.line(Pt{80, 950}, Pt{380, 650}, 40, Mat::Accent);
    c.polyline({Pt{380, 650}, Pt{460, 520}, Pt{560, 420}}, 14, Mat::Iron, Mid);
    static const int dir8[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                   {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
    // The step is 2 for 4 spikes, which picks the upright and level directions, and 1 for all 8.
    // The spike count must divide 8 for the spacing to stay even. Spikes reach 270 from the centre
    // and the ball of 190 then covers their inner part.
    for (int i = 0; i < 8; i += 8 / spikes) {
        c.line(Pt{700, 290}, Pt{700 + dir8[i][0] * 270 / 1000, 290 + dir8[i][1] * 270 / 1000}, 24,
               Mat::BaseDark);
    }
    c.ellipse(700, 290, 190, 190, Mat::Base);
    c.ellipse(640, 230, 50, 50, Mat::Base, Bright);
}

void feather(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int width = 120 + s.pick(3) * 30;
    // The outline goes up one side from the quill to the tip and returns down the other. The
    // half-width drops to half at 820 along the diagonal, which gives the taper towards the tip.
    c.polygon({Pt{220, 800}, diag(500, -width), diag(820, -width / 2), Pt{930, 90},
               diag(820, width / 2), diag(500, width)},
              Mat::Base);
    c.line(Pt{80, 940}, Pt{900, 120}, 1, Mat::Accent, Mid);
    c.line(diag(600, -width / 2), diag(560, -width), 1, Mat::Base, Dark);
    c.line(diag(420, width / 2), diag(380, width), 1, Mat::Base, Dark);
}

void bone(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int knob = 100 + s.pick(3) * 20;
    c.line(Pt{250, 770}, Pt{770, 250}, 80, Mat::Base);
    c.ellipse(170, 760, knob, knob, Mat::Base);
    c.ellipse(260, 850, knob, knob, Mat::Base);
    c.ellipse(760, 170, knob, knob, Mat::Base);
    c.ellipse(850, 260, knob, knob, Mat::Base);
}

void mushroom(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spots = 2 + s.pick(3);
    c.rect(380, 480, 644, 940, Mat::Paper);
    c.ellipse(512, 480, 440, 330, Mat::Base);
    c.clearRect(0, 520, kBox, kBox);
    // The cut above flattens the underside of the cap but removes everything below 520, so the
    // stem has to be painted after it.
    c.rect(380, 520, 644, 940, Mat::Paper);
    static const int spot[4][2] = {{330, 340}, {560, 230}, {720, 390}, {470, 430}};
    for (int i = 0; i < spots; ++i) {
        c.ellipse(spot[i][0], spot[i][1], 60, 50, Mat::Accent, Light);
    }
}

void heart(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool crystal = s.flag();
    c.ellipse(300, 340, 230, 230, Mat::Base);
    c.ellipse(724, 340, 230, 230, Mat::Base);
    c.polygon({Pt{90, 420}, Pt{934, 420}, Pt{512, 940}}, Mat::Base);
    c.ellipse(260, 290, 70, 70, Mat::Base, Bright);
    if (crystal) {
        c.line(Pt{512, 280}, Pt{512, 760}, 1, Mat::Base, Dark);
    }
}

void star(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int inner = 170 + s.pick(3) * 25;
    static const int dir[10][2] = {{0, -1000},   {588, -809}, {951, -309}, {951, 309},
                                   {588, 809},   {0, 1000},   {-588, 809}, {-951, 309},
                                   {-951, -309}, {-588, -809}};
    std::vector<Pt> points;
    for (int i = 0; i < 10; ++i) {
        // The centre is at 540 rather than 512 because a five-pointed star reaches less far down
        // than up: the top tip is at 540 - 480 = 60 and the lower ones at 540 + 388 = 928.
        const int r = i % 2 == 0 ? 480 : inner;
        points.push_back(Pt{512 + dir[i][0] * r / 1000, 540 + dir[i][1] * r / 1000});
    }
    c.polygon(points, Mat::Base);
    c.ellipse(512, 540, inner / 2, inner / 2, Mat::Base, Light);
}

void crate(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool cross = s.flag();
    c.rect(60, 120, 964, 960, Mat::Base);
    c.rect(60, 120, 964, 230, Mat::Accent);
    c.rect(60, 850, 964, 960, Mat::Accent);
    c.line(Pt{60, 500}, Pt{964, 500}, 1, Mat::Base, Dark);
    if (cross) {
        c.line(Pt{140, 820}, Pt{884, 260}, 40, Mat::BaseDark);
    } else {
        c.rect(440, 230, 584, 850, Mat::BaseDark);
    }
}

void lantern(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const bool tall = s.flag();
    c.ellipse(512, 120, 130, 100, Mat::Base);
    c.clearEllipse(512, 120, 60, 45);
    c.polygon({Pt{300, 220}, Pt{724, 220}, Pt{820, 330}, Pt{204, 330}}, Mat::Base);
    c.rect(260, 330, 764, tall ? 880 : 800, Mat::Glow);
    c.rect(460, 330, 564, tall ? 880 : 800, Mat::Base);
    // The base starts 20 units above the lower end of the glass for either height, 860 against 880
    // or 780 against 800. The three places that test tall must be changed together to keep that
    // overlap.
    c.rect(204, tall ? 860 : 780, 820, tall ? 960 : 880, Mat::Base);
    c.ellipse(512, 560, 90, 140, Mat::Flame, Bright);
}

void bookcase(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 1, 1);
    c.rect(60, 40, 964, 984, Mat::BaseDark);
    const Mat books[] = {Mat::Accent, Mat::Gem, Mat::Base, Mat::AccentDark, Mat::Paper};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int top = 100 + shelf * 300;
        int u = 140;
        // Books are added until the shelf is full. A book is 70, 95 or 120 wide with a gap of 10,
        // so u grows by at least 80 each time and the loop ends after 9 books at most. The number
        // of values taken from the style varies with the widths.
        while (u < 860) {
            const int w = 70 + s.pick(3) * 25;
            const int h = 160 + s.pick(3) * 30;
            // Books stand on the shelf at top + 250 and are at most 220 high. The last one is cut
            // at 884: one starting at 850 with a width of 120 would otherwise end at 970, outside
            // the case. The argument of pick must match the number of entries in books.
            c.rect(u, top + 250 - h, std::min(u + w, 884), top + 250, books[s.pick(5)]);
            u += w + 10;
        }
        c.rect(60, top + 250, 964, top + 300, Mat::Base);
    }
}

void clock(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 2, 3);
    const int hand = s.pick(4);
    c.rect(220, 40, 804, 980, Mat::Base);
    c.polygon({Pt{180, 120}, Pt{512, 0}, Pt{844, 120}}, Mat::Base);
    c.ellipse(512, 300, 220, 160, Mat::Paper);
    c.line(Pt{512, 300}, Pt{512, 190}, 1, Mat::Iron, Outline);
    // The first hand always points straight up, and this table holds the possible ends of the
    // second one, so pick(4) and the table size belong together.
    static const Pt hands[4] = {{620, 300}, {400, 300}, {590, 370}, {430, 230}};
    c.line(Pt{512, 300}, hands[hand], 1, Mat::Iron, Outline);
    c.rect(380, 540, 644, 900, Mat::BaseDark);
    c.line(Pt{512, 540}, Pt{512, 780}, 12, Mat::Accent, Mid);
    c.ellipse(512, 800, 70, 70, Mat::Accent);
}

void chandelier(Canvas &c, Style &s) {
    c.limitAspect(1, 1, 2, 1);
    const int arms = 2 + s.pick(2);
    c.line(Pt{512, 0}, Pt{512, 500}, 12, Mat::Iron, Mid);
    c.ellipse(512, 560, 150, 110, Mat::Base);
    c.polyline({Pt{80, 420}, Pt{200, 640}, Pt{512, 680}, Pt{824, 640}, Pt{944, 420}}, 30,
               Mat::Base);
    for (int i = 0; i < arms; ++i) {
        // Candles are spread evenly from 80 to 944, the two ends of the frame: 2 stand at the
        // ends, and a third at 512, in front of the rod. There must be at least 2, as the formula
        // divides by arms - 1.
        const int u = 80 + (944 - 80) * i / (arms - 1);
        c.rect(u - 40, 280, u + 40, 420, Mat::Paper);
        c.ellipse(u, 200, 50, 80, Mat::Flame);
    }
}

void pot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool band = s.flag();
    c.ellipse(512, 620, 400, 340, Mat::Base);
    c.rect(300, 120, 724, 360, Mat::Base);
    c.rect(240, 80, 784, 170, Mat::Accent);
    if (band) {
        c.rect(112, 560, 912, 640, Mat::Accent);
    }
}

void rope(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int turns = 3 + s.pick(2);
    c.line(Pt{820, 600}, Pt{960, 930}, 44, Mat::Base);
    c.ellipse(512, 560, 440, 340, Mat::Base);
    // Grooves between the turns of the coil.
    for (int i = 1; i < turns; ++i) {
        // With 3 turns the grooves are at radii 340 and 240, with 4 turns at 365, 290 and 215. The
        // factor 34 / 44 keeps the proportions of the coil's own radii, 440 by 340.
        const int r = 440 - i * 300 / turns;
        c.ellipse(512, 560, r, r * 34 / 44, Mat::Base, Dark);
        // Filling the inside again leaves a dark ring 30 units wide. The loop must go from the
        // outer groove inwards, because each fill covers everything within its radius.
        c.ellipse(512, 560, r - 30, (r - 30) * 34 / 44, Mat::Base);
    }
    // The centre is opened last, since the fills above would close it again. The smallest of them
    // has a radius of 185, well outside the hole.
    c.clearEllipse(512, 560, 120, 90);
    c.ellipse(960, 940, 44, 44, Mat::Accent);
}

void chain(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int links = 4 + s.pick(2);
    // More links means smaller ones: the radius is 130 for 4 links and 104 for 5. The spacing
    // below divides by links - 1, so there must be at least 2.
    const int r = 520 / links;
    for (int i = 0; i < links; ++i) {
        const int t = 130 + (894 - 130) * i / (links - 1);
        const Pt p{t, kBox - t};
        // Links alternate between an open ring seen from the front and a bar seen from its edge.
        // With 4 links the centres are at t = 130, 384, 639 and 894 on the diagonal, and the first
        // is always a ring.
        if (i % 2 == 0) {
            c.ellipse(p.u, p.v, r + 40, r + 40, Mat::Base);
            c.clearEllipse(p.u, p.v, r - 30, r - 30);
        } else {
            c.line(Pt{p.u - r, p.v + r}, Pt{p.u + r, p.v - r}, 50, Mat::BaseDark);
        }
    }
}

void glove(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spikes = s.flag();
    c.rect(260, 640, 760, 980, Mat::Accent);
    c.polygon({Pt{220, 400}, Pt{800, 400}, Pt{800, 700}, Pt{220, 700}}, Mat::Base);
    for (int f = 0; f < 4; ++f) {
        const int u = 260 + f * 140;
        // The two outer fingers start 80 units lower than the middle ones. Each is 120 wide at a
        // spacing of 140, so a gap of 20 separates them, and the last ends at 800, level with the
        // edge of the palm.
        c.rect(u, 120 + (f == 0 || f == 3 ? 80 : 0), u + 120, 440, Mat::Base);
    }
    c.line(Pt{220, 560}, Pt{80, 380}, 60, Mat::Base);
    if (spikes) {
        c.rect(260, 420, 760, 480, Mat::Gem);
    }
}

void cloak(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool hood = s.flag();
    c.polygon({Pt{380, 100}, Pt{644, 100}, Pt{800, 260}, Pt{900, 900}, Pt{720, 960}, Pt{512, 900},
               Pt{304, 960}, Pt{124, 900}, Pt{224, 260}},
              Mat::Base);
    c.line(Pt{440, 260}, Pt{340, 880}, 1, Mat::Base, Dark);
    c.line(Pt{584, 260}, Pt{690, 880}, 1, Mat::Base, Dark);
    if (hood) {
        c.ellipse(512, 110, 190, 110, Mat::BaseDark);
    }
    c.rect(330, 150, 694, 240, Mat::Accent);
    c.ellipse(512, 195, 55, 55, Mat::Gem);
}

void hat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int style = s.pick(3);
    if (style == 0) { // pointed hat
        c.polygon({Pt{512, 40}, Pt{700, 720}, Pt{324, 720}}, Mat::Base);
        c.ellipse(512, 760, 460, 130, Mat::Base);
        c.rect(324, 620, 700, 700, Mat::Accent);
    } else if (style == 1) { // top hat
        c.rect(280, 120, 744, 700, Mat::Base);
        c.ellipse(512, 760, 460, 120, Mat::Base);
        c.rect(280, 560, 744, 660, Mat::Accent);
    } else { // cap with a feather
        c.ellipse(512, 620, 380, 320, Mat::Base);
        // The lower part of the dome is cut away at 640, and the brim is painted after the cut
        // because it extends from 590 to 770 and would lose most of its height otherwise.
        c.clearRect(0, 640, kBox, kBox);
        c.ellipse(512, 680, 470, 90, Mat::Base);
        c.polyline({Pt{700, 400}, Pt{860, 160}, Pt{940, 60}}, 40, Mat::Accent);
    }
}

void mask(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool horns = s.flag();
    c.ellipse(512, 520, 380, 440, Mat::Base);
    c.ellipse(360, 440, 90, 60, Mat::Iron, Outline);
    c.ellipse(664, 440, 90, 60, Mat::Iron, Outline);
    c.rect(400, 720, 624, 760, Mat::Base, Dark);
    if (horns) {
        c.polygon({Pt{220, 260}, Pt{80, 40}, Pt{330, 170}}, Mat::Accent);
        c.polygon({Pt{804, 260}, Pt{944, 40}, Pt{694, 170}}, Mat::Accent);
    } else {
        c.rect(240, 560, 784, 610, Mat::Accent);
    }
}

void lens(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool eye = s.flag();
    c.ellipse(512, 512, 440, 440, Mat::Accent);
    c.ellipse(512, 512, 340, 340, Mat::Base);
    c.ellipse(380, 380, 110, 110, Mat::Base, Bright);
    if (eye) {
        c.ellipse(560, 560, 130, 130, Mat::Iron, Outline);
    }
}

void egg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spots = 1 + s.pick(3);
    c.ellipse(512, 560, 340, 420, Mat::Base);
    static const int spot[3][2] = {{400, 420}, {620, 620}, {460, 760}};
    for (int i = 0; i < spots; ++i) {
        c.ellipse(spot[i][0], spot[i][1], 70, 60, Mat::Accent);
    }
    c.ellipse(380, 330, 50, 80, Mat::Base, Bright);
}

void bell(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool flared = s.flag();
    c.ellipse(512, 100, 90, 80, Mat::Accent);
    c.clearEllipse(512, 100, 40, 35);
    // The flared and the plain rim are both symmetric about 512, as 960 + 64 and 900 + 124 are
    // each 1024. The two ends have to be changed as a pair.
    c.polygon({Pt{360, 160}, Pt{664, 160}, Pt{780, 600}, Pt{flared ? 960 : 900, 820},
               Pt{flared ? 64 : 124, 820}, Pt{244, 600}},
              Mat::Base);
    c.ellipse(512, 160, 160, 80, Mat::Base);
    c.ellipse(512, 900, 90, 80, Mat::AccentDark);
}

void mirror(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool round = s.flag();
    c.line(Pt{512, 700}, Pt{512, 980}, 50, Mat::Accent);
    if (round) {
        c.ellipse(512, 380, 340, 340, Mat::Accent);
        c.ellipse(512, 380, 260, 260, Mat::Glass);
    } else {
        c.ellipse(512, 380, 300, 360, Mat::Accent);
        c.ellipse(512, 380, 220, 280, Mat::Glass);
    }
    c.line(Pt{400, 260}, Pt{520, 160}, 20, Mat::Glass, Bright);
    c.ellipse(512, 380, 60, 60, Mat::Base);
}

void crystal(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int shards = 1 + s.pick(3);
    c.polygon({Pt{512, 40}, Pt{680, 260}, Pt{640, 960}, Pt{384, 960}, Pt{344, 260}}, Mat::Base);
    c.polygon({Pt{512, 40}, Pt{512, 960}, Pt{384, 960}, Pt{344, 260}}, Mat::Base, Light);
    // The side shards build on each other: 2 adds the left one and 3 adds the right one as well,
    // while the large one in the middle is always there.
    if (shards >= 2) {
        c.polygon({Pt{200, 400}, Pt{330, 520}, Pt{360, 960}, Pt{150, 960}, Pt{120, 540}},
                  Mat::BaseDark);
    }
    if (shards >= 3) {
        c.polygon({Pt{830, 500}, Pt{910, 620}, Pt{880, 960}, Pt{680, 960}, Pt{700, 620}},
                  Mat::BaseDark);
    }
}

void tombstone(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int shape = s.pick(3);
    if (shape == 0) {
        c.ellipse(512, 380, 330, 300, Mat::Base);
        c.rect(182, 380, 842, 900, Mat::Base);
    } else if (shape == 1) {
        c.rect(420, 60, 604, 900, Mat::Base);
        c.rect(200, 240, 824, 420, Mat::Base);
    } else {
        c.polygon({Pt{512, 60}, Pt{842, 300}, Pt{842, 900}, Pt{182, 900}, Pt{182, 300}}, Mat::Base);
    }
    c.rect(80, 880, 944, 980, Mat::Accent);
    c.rect(380, 500, 644, 540, Mat::Base, Dark);
}

void soul(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool left = s.flag();
    c.ellipse(512, 380, 300, 300, Mat::Base);
    if (left) {
        c.polygon({Pt{240, 440}, Pt{784, 440}, Pt{300, 960}}, Mat::Base);
    } else {
        c.polygon({Pt{240, 440}, Pt{784, 440}, Pt{724, 960}}, Mat::Base);
    }
    c.ellipse(512, 380, 150, 150, Mat::Base, Bright);
    c.ellipse(430, 360, 40, 40, Mat::Iron, Outline);
    c.ellipse(600, 360, 40, 40, Mat::Iron, Outline);
}

void saddle(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool horn = s.flag();
    c.rect(240, 520, 720, 900, Mat::BaseDark);
    c.ellipse(190, 330, 140, 170, Mat::Base);
    c.ellipse(820, 300, 120, 140, Mat::Base);
    c.polygon({Pt{80, 360}, Pt{300, 460}, Pt{660, 460}, Pt{780, 340}, Pt{930, 380}, Pt{860, 640},
               Pt{180, 640}, Pt{60, 480}},
              Mat::Base);
    c.line(Pt{480, 640}, Pt{480, 860}, 24, Mat::Accent);
    c.rect(390, 860, 570, 960, Mat::Iron);
    if (horn) {
        c.rect(790, 80, 870, 200, Mat::Accent);
    }
}

void orb(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool claws = s.flag();
    c.polygon({Pt{300, 760}, Pt{724, 760}, Pt{840, 960}, Pt{184, 960}}, Mat::Accent);
    c.ellipse(512, 440, 360, 360, Mat::Base);
    c.ellipse(400, 330, 110, 110, Mat::Base, Bright);
    if (claws) {
        c.line(Pt{260, 760}, Pt{180, 540}, 30, Mat::AccentDark);
        c.line(Pt{764, 760}, Pt{844, 540}, 30, Mat::AccentDark);
    }
}

} // namespace

// Each case hands both references on, so the chosen function paints directly on the caller's
// canvas and uses up the caller's style. There is no default, which lets compilers that check
// switches over enums warn about a kind that has no case. Such a kind would leave the canvas as it
// was.
void drawKind(IconKind kind, Canvas &c, Style &s) {
    switch (kind) {
    case IconKind::Sword:
        return sword(c, s);
    case IconKind::Dagger:
        return dagger(c, s);
    case IconKind::Spear:
        return spear(c, s);
    case IconKind::Pickaxe:
        return pickaxe(c, s);
    case IconKind::Axe:
        return axe(c, s);
    case IconKind::Hammer:
        return hammer(c, s);
    case IconKind::Bow:
        return bow(c, s);
    case IconKind::Gun:
        return gun(c, s);
    case IconKind::Staff:
        return staff(c, s);
    case IconKind::Wand:
        return wand(c, s);
    case IconKind::Tome:
        return tome(c, s);
    case IconKind::SummonStaff:
        return summonStaff(c, s);
    case IconKind::Arrow:
        return arrow(c, s);
    case IconKind::Bullet:
        return bullet(c, s);
    case IconKind::Thrown:
        return thrown(c, s);
    case IconKind::Potion:
        return potion(c, s);
    case IconKind::Food:
        return food(c, s);
    case IconKind::Block:
        return block(c, s);
    case IconKind::Wall:
        return wall(c, s);
    case IconKind::Brick:
        return brick(c, s);
    case IconKind::Helmet:
        return helmet(c, s);
    case IconKind::Chestplate:
        return chestplate(c, s);
    case IconKind::Greaves:
        return greaves(c, s);
    case IconKind::Ring:
        return ring(c, s);
    case IconKind::Amulet:
        return amulet(c, s);
    case IconKind::Boots:
        return boots(c, s);
    case IconKind::Wings:
        return wings(c, s);
    case IconKind::Shield:
        return shield(c, s);
    case IconKind::Bar:
        return bar(c, s);
    case IconKind::Ore:
        return ore(c, s);
    case IconKind::Gem:
        return gem(c, s);
    case IconKind::Seed:
        return seed(c, s);
    case IconKind::Plant:
        return plant(c, s);
    case IconKind::Torch:
        return torch(c, s);
    case IconKind::Chair:
        return chair(c, s);
    case IconKind::Table:
        return table(c, s);
    case IconKind::Door:
        return door(c, s);
    case IconKind::Chest:
        return chest(c, s);
    case IconKind::Lamp:
        return lamp(c, s);
    case IconKind::Banner:
        return banner(c, s);
    case IconKind::Station:
        return station(c, s);
    case IconKind::Anvil:
        return anvil(c, s);
    case IconKind::Furnace:
        return furnace(c, s);
    case IconKind::Fish:
        return fish(c, s);
    case IconKind::Critter:
        return critter(c, s);
    case IconKind::Key:
        return key(c, s);
    case IconKind::Coin:
        return coin(c, s);
    case IconKind::Bomb:
        return bomb(c, s);
    case IconKind::Hook:
        return hook(c, s);
    case IconKind::Dye:
        return dye(c, s);
    case IconKind::MusicBox:
        return musicBox(c, s);
    case IconKind::Trophy:
        return trophy(c, s);
    case IconKind::Statue:
        return statue(c, s);
    case IconKind::Painting:
        return painting(c, s);
    case IconKind::Bag:
        return bag(c, s);
    case IconKind::Material:
        return material(c, s);
    case IconKind::Boomerang:
        return boomerang(c, s);
    case IconKind::Yoyo:
        return yoyo(c, s);
    case IconKind::FishingRod:
        return fishingRod(c, s);
    case IconKind::Bucket:
        return bucket(c, s);
    case IconKind::Bed:
        return bed(c, s);
    case IconKind::Candle:
        return candle(c, s);
    case IconKind::Platform:
        return platform(c, s);
    // Blank is a valid kind that paints nothing and takes nothing from the style.
    case IconKind::Blank:
        return;
    case IconKind::Whip:
        return whip(c, s);
    case IconKind::Flail:
        return flail(c, s);
    case IconKind::Feather:
        return feather(c, s);
    case IconKind::Bone:
        return bone(c, s);
    case IconKind::Mushroom:
        return mushroom(c, s);
    case IconKind::Heart:
        return heart(c, s);
    case IconKind::Star:
        return star(c, s);
    case IconKind::Crate:
        return crate(c, s);
    case IconKind::Lantern:
        return lantern(c, s);
    case IconKind::Bookcase:
        return bookcase(c, s);
    case IconKind::Clock:
        return clock(c, s);
    case IconKind::Chandelier:
        return chandelier(c, s);
    case IconKind::Pot:
        return pot(c, s);
    case IconKind::Rope:
        return rope(c, s);
    case IconKind::Chain:
        return chain(c, s);
    case IconKind::Glove:
        return glove(c, s);
    case IconKind::Cloak:
        return cloak(c, s);
    case IconKind::Hat:
        return hat(c, s);
    case IconKind::Mask:
        return mask(c, s);
    case IconKind::Lens:
        return lens(c, s);
    case IconKind::Egg:
        return egg(c, s);
    case IconKind::Bell:
        return bell(c, s);
    case IconKind::Mirror:
        return mirror(c, s);
    case IconKind::Crystal:
        return crystal(c, s);
    case IconKind::Tombstone:
        return tombstone(c, s);
    case IconKind::Soul:
        return soul(c, s);
    case IconKind::Saddle:
        return saddle(c, s);
    case IconKind::Orb:
        return orb(c, s);
    }
}

// Names the material on which marks are placed for a kind. It has to follow the drawings above:
// when a function stops painting Base, or keeps it only for small details, its kind needs a case
// here, since the default assumes Base.
Mat markMaterial(IconKind kind) {
    switch (kind) {
    // The wall is painted entirely in BaseDark, so there is no Base to mark.
    case IconKind::Wall:
        return Mat::BaseDark;
    // Ore shows Base only in its scattered spots and the furnace does not use it at all; in both,
    // Stone forms the large body.
    case IconKind::Ore:
    case IconKind::Furnace:
        return Mat::Stone;
    case IconKind::Torch:
        return Mat::Flame;
    // Marks go on the frame, which is Accent, and leave the picture inside it alone.
    case IconKind::Painting:
        return Mat::Accent;
    default:
        return Mat::Base;
    }
}

} // namespace icon_art
