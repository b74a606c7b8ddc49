/*
 * Draws toys, tools and mechanical devices, one function per icon, on the same 1024 grid and with
 * later shapes covering earlier ones. Each function sets the aspect, reads its options from the
 * Style, then paints. Several compute their outlines or repeated parts in loops with integer
 * arithmetic, where the order of multiplying and dividing decides how evenly the parts fall.
 * Counts from pick are raised by a minimum, which keeps the divisors above zero.
 */
#include "icon_drawings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace icon_art {

void drawDrone(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool antenna = s.flag();
    // Half the rotor width: 170, 190 or 210. One value serves both rotors, so the machine stays
    // symmetrical.
    const int rotor = 170 + s.pick(3) * 20;
    c.line(Pt{300, 460}, Pt{180, 300}, 26, Mat::AccentDark);
    c.line(Pt{724, 460}, Pt{844, 300}, 26, Mat::AccentDark);
    c.ellipse(180, 260, rotor, 50, Mat::Accent);
    c.ellipse(844, 260, rotor, 50, Mat::Accent);
    c.ellipse(512, 540, 260, 200, Mat::Base);
    c.rect(300, 540, 724, 600, Mat::BaseDark);
    c.ellipse(512, 520, 80, 80, Mat::Glow, Mid);
    c.line(Pt{380, 720}, Pt{320, 900}, 16, Mat::Iron);
    c.line(Pt{644, 720}, Pt{704, 900}, 16, Mat::Iron);
    if (antenna) {
        c.line(Pt{512, 340}, Pt{560, 180}, 8, Mat::Iron, Mid);
        c.ellipse(560, 170, 30, 30, Mat::Gem);
    }
}

void drawToyDuck(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool wing = s.flag();
    c.ellipse(540, 700, 400, 220, Mat::Base);
    c.polygon({Pt{880, 560}, Pt{990, 440}, Pt{960, 640}}, Mat::Base);
    c.ellipse(360, 360, 200, 190, Mat::Base);
    c.polygon({Pt{180, 380}, Pt{20, 420}, Pt{180, 470}}, Mat::Accent);
    c.pixel(c.px(320), c.py(320), Mat::Iron, Outline, true);
    c.ellipse(320, 300, 60, 60, Mat::Base, Bright);
    if (wing) {
        c.ellipse(620, 660, 170, 90, Mat::Base, Light);
    }
}

void drawUmbrella(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int scallops = 3 + s.pick(2);
    const bool stripes = s.flag();
    c.line(Pt{512, 120}, Pt{512, 860}, 18, Mat::Iron);
    c.polyline({Pt{512, 860}, Pt{512, 930}, Pt{420, 960}, Pt{380, 880}}, 18, Mat::Accent);
    std::vector<Pt> dome;
    dome.push_back(Pt{40, 480});
    for (int i = 0; i <= 8; ++i) {
        const int a = i * 1024 / 8;
        // Half an ellipse from left to right over the top.
        const int u = 512 - (472 * (512 - a) / 512);
        // Height over the baseline at 480 falls off with the squared distance from the centre. At
        // i = 2, a is 256, u is 276 and dv is 285, giving v 195; at i = 4 the top is v 100. The
        // ends give dv 0 and repeat the points pushed before and after the loop. The largest
        // product is about 100 million, which fits a 32-bit int.
        const int dv = 380 * (512 * 512 - (512 - a) * (512 - a)) / (512 * 512);
        dome.push_back(Pt{u, 480 - dv});
    }
    dome.push_back(Pt{984, 480});
    const int w = 944 / scallops;
    // Runs from right to left, because the dome ended on the right and the outline must continue
    // back to its start. Each scallop adds a raised middle at 400 and a tip at 480. With three
    // scallops w is 314, so the tips fall at u 668, 354 and 40.
    for (int i = scallops; i > 0; --i) {
        dome.push_back(Pt{40 + i * w - w / 2, 400});
        dome.push_back(Pt{40 + (i - 1) * w, 480});
    }
    c.polygon(dome, Mat::Base);
    if (stripes) {
        c.line(Pt{512, 100}, Pt{300, 440}, 22, Mat::Accent);
        c.line(Pt{512, 100}, Pt{724, 440}, 22, Mat::Accent);
    }
    c.ellipse(512, 90, 30, 30, Mat::Iron);
}

void drawHorn(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bands = 1 + s.pick(3);
    const bool mouthpiece = s.flag();
    // A tapering curve from the narrow tip (bottom left) up and round to the wide bell.
    std::vector<Pt> outer;
    std::vector<Pt> inner;
    constexpr int kSteps = 10;
    const Pt path[kSteps + 1] = {{120, 900}, {160, 760}, {220, 640}, {300, 530},
                                 {390, 440}, {490, 370}, {590, 320}, {690, 290},
                                 {780, 280}, {860, 290}, {920, 300}};
    for (int i = 0; i <= kSteps; ++i) {
        // Half the width of the horn, growing with the square of i: 20 at the tip, 62 at i = 5 and
        // 190 at the bell.
        const int w = 20 + i * i * 170 / (kSteps * kSteps);
        const Pt p = path[i];
        const Pt q = path[i == kSteps ? i : i + 1];
        // The direction at a point runs from its predecessor to its successor. At the two ends the
        // point itself stands in for the missing neighbour, which keeps the index within the path.
        const Pt r = path[i == 0 ? 0 : i - 1];
        int du = q.u - r.u;
        int dv = q.v - r.v;
        // The sum of both distances replaces the true length and avoids a square root; the minimum
        // of 1 prevents division by zero. At i = 0, du is 40, dv is -140 and len is 180, so the
        // edges are (105, 896) and (135, 904).
        const int len = std::max(1, std::abs(du) + std::abs(dv));
        outer.push_back(Pt{p.u + dv * w / len, p.v - du * w / len});
        inner.push_back(Pt{p.u - dv * w / len, p.v + du * w / len});
    }
    std::vector<Pt> shape = outer;
    // The inner edge is appended backwards, so the outline goes up one side and down the other. In
    // forward order it would cross itself.
    shape.insert(shape.end(), inner.rbegin(), inner.rend());
    c.polygon(shape, Mat::Base);
    c.ellipse(920, 300, 60, 160, Mat::BaseDark, Dark);
    for (int i = 0; i < bands; ++i) {
        // Uses path points 3, 5 and 7. A change to the number of bands must keep this index at 10
        // or less.
        const Pt p = path[3 + i * 2];
        c.ellipse(p.u, p.v, 50 + i * 20, 50 + i * 20, Mat::Accent);
    }
    if (mouthpiece) {
        c.ellipse(120, 910, 50, 50, Mat::AccentDark);
    }
}

void drawWrench(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool ring = s.flag();
    const int jaw = 170 + s.pick(3) * 20;
    c.line(diag(200, 0), diag(720, 0), 56, Mat::Base);
    const Pt head = diag(800, 0);
    c.ellipse(head.u, head.v, jaw, jaw, Mat::Base);
    // Opens the jaw from the head's centre outwards. It comes before the small dark ring, which
    // would otherwise be cut through as well.
    c.clearPolygon({diag(800, -60), diag(1024, -60), diag(1024, 60), diag(800, 60)});
    c.ellipse(head.u, head.v, jaw / 3, jaw / 3, Mat::BaseDark);
    c.clearEllipse(head.u, head.v, jaw / 4, jaw / 4);
    const Pt tail = diag(150, 0);
    if (ring) {
        c.ellipse(tail.u, tail.v, 130, 130, Mat::Base);
        c.clearEllipse(tail.u, tail.v, 60, 60);
    } else {
        c.line(diag(260, 0), diag(460, 0), 64, Mat::Accent);
    }
}

void drawMinecart(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool ore = s.flag();
    const int ribs = 2 + s.pick(2);
    if (ore) {
        // The load is painted before the cart, so the front wall hides its lower half and it seems
        // to lie inside.
        c.ellipse(380, 300, 130, 110, Mat::Stone);
        c.ellipse(620, 290, 150, 120, Mat::Gem);
    }
    c.polygon({Pt{60, 300}, Pt{964, 300}, Pt{860, 760}, Pt{164, 760}}, Mat::Base);
    c.rect(40, 280, 984, 360, Mat::Accent);
    for (int i = 1; i <= ribs; ++i) {
        // Spaces the ribs evenly between the sides: two land at u 361 and 662, three at 286, 512
        // and 738.
        const int u = 60 + i * 904 / (ribs + 1);
        c.line(Pt{u, 360}, Pt{u, 740}, 14, Mat::BaseDark);
    }
    c.ellipse(300, 830, 130, 130, Mat::Iron);
    c.ellipse(724, 830, 130, 130, Mat::Iron);
    c.ellipse(300, 830, 40, 40, Mat::AccentDark);
    c.ellipse(724, 830, 40, 40, Mat::AccentDark);
}

void drawTrap(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int teeth = 5 + s.pick(3);
    const bool chain = s.flag();
    // A sprung jaw trap seen from above: a ring of two jaws with teeth pointing inwards
    // around the pan.
    c.ellipse(512, 512, 460, 380, Mat::Base);
    // Hollows the disc into a ring. The teeth and the pan lie within this opening, so they must
    // follow it.
    c.clearEllipse(512, 512, 330, 260);
    for (int i = 0; i < teeth; ++i) {
        // Multiplying first puts the last tooth at exactly 764 for any of the counts 5 to 7. The
        // formula needs at least two teeth.
        const int u = 260 + i * 504 / (teeth - 1);
        c.polygon({Pt{u - 50, 260}, Pt{u, 420}, Pt{u + 50, 260}}, Mat::Base, Light);
        c.polygon({Pt{u - 50, 764}, Pt{u, 604}, Pt{u + 50, 764}}, Mat::Base, Light);
    }
    c.ellipse(512, 512, 110, 80, Mat::Accent);
    c.rect(20, 470, 100, 554, Mat::Iron);
    c.rect(924, 470, 1004, 554, Mat::Iron);
    if (chain) {
        c.polyline({Pt{512, 890}, Pt{600, 960}, Pt{700, 1000}}, 12, Mat::Iron);
    }
}

void drawSpikes(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spikes = 3 + s.pick(2);
    c.rect(40, 620, 984, 990, Mat::Base);
    c.rect(40, 620, 984, 680, Mat::Base, Light);
    for (int i = 0; i < spikes; ++i) {
        const int w = 944 / spikes;
        const int u = 40 + i * w;
        // Odd spikes are 120 shorter. The feet end at v 640, within the light strip, so the spikes
        // appear to stand in the slab.
        c.polygon({Pt{u + 20, 640}, Pt{u + w / 2, 60 + (i % 2) * 120}, Pt{u + w - 20, 640}},
                  Mat::Iron);
        c.line(Pt{u + w / 2, 100 + (i % 2) * 120}, Pt{u + w / 2, 600}, 1, Mat::Iron, Light);
    }
}

void drawDispenser(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool grille = s.flag();
    c.rect(40, 40, 984, 984, Mat::Stone);
    c.rect(40, 40, 984, 120, Mat::Stone, Light);
    c.ellipse(512, 512, 260, 260, Mat::Iron);
    c.ellipse(512, 512, 180, 180, Mat::Base);
    c.ellipse(470, 470, 60, 60, Mat::Base, Bright);
    if (grille) {
        // The bar is 12 longer at each end than the inner disc, which spans u 332 to 692, so it
        // joins the iron ring.
        c.line(Pt{320, 512}, Pt{704, 512}, 16, Mat::Iron);
    }
    for (const int u : {150, 874}) {
        for (const int v : {150, 874}) {
            c.ellipse(u, v, 40, 40, Mat::Accent);
        }
    }
}

void drawKite(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int bows = 2 + s.pick(2);
    const bool split = s.flag();
    c.polygon({Pt{512, 30}, Pt{960, 330}, Pt{512, 760}, Pt{64, 330}}, Mat::Base);
    if (split) {
        // The two accent triangles fill opposite quarters and meet where the spars cross, at (512,
        // 330). The spars are painted afterwards and cover the seams.
        c.polygon({Pt{512, 30}, Pt{960, 330}, Pt{512, 330}}, Mat::Accent);
        c.polygon({Pt{512, 330}, Pt{512, 760}, Pt{64, 330}}, Mat::Accent);
    }
    c.line(Pt{512, 30}, Pt{512, 760}, 8, Mat::Wood, Mid);
    c.line(Pt{64, 330}, Pt{960, 330}, 8, Mat::Wood, Mid);
    c.polyline({Pt{512, 760}, Pt{420, 860}, Pt{560, 920}, Pt{480, 1010}}, 6, Mat::String, Mid);
    for (int i = 0; i < bows; ++i) {
        const Pt p = i == 0 ? Pt{440, 850} : i == 1 ? Pt{540, 920} : Pt{480, 990};
        // The corners are deliberately not in outline order: the edges cross at p and give two
        // triangles tip to tip, a bow. Sorted around the edge they would form a plain rectangle.
        c.polygon({Pt{p.u - 60, p.v - 30}, Pt{p.u + 60, p.v + 30}, Pt{p.u + 60, p.v - 30},
                   Pt{p.u - 60, p.v + 30}},
                  Mat::Accent);
    }
}

} // namespace icon_art
