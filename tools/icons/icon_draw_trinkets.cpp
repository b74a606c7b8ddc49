/*
 * Paints icons of small items such as keys, coins, bells and balloons, each by a function of its
 * own that depends on no other. The variant is chosen from Style before anything is painted, and
 * the shapes then go down from back to front. Holes are cut by clearing an area already painted,
 * so a clear call has to come after the shape it pierces and before anything that should show
 * inside the hole. Only the key also looks at the canvas size to choose between two layouts.
 */
#include "icon_drawings.h"

#include <vector>

namespace icon_art {

void drawKey(Canvas &c, Style &s) {
    const int teeth = 1 + s.pick(3);
    // True when the box is taller than 4:3, compared by cross-multiplying to stay in whole
    // numbers. A 16 by 24 box gives 72 > 64 and gets the upright key, a 16 by 20 box gives 60 and
    // gets the diagonal one.
    if (c.height() * 3 > c.width() * 4) {
        // A tall box holds the key upright: bow on top, teeth to the right at the bottom.
        c.limitAspect(1, 3, 1, 2);
        c.ellipse(512, 200, 300, 170, Mat::Base);
        c.clearEllipse(512, 200, 130, 70);
        // The shaft starts at 330, above the bow's lower edge at 370 but below the hole's at 270,
        // so it joins the bow without filling the hole.
        c.rect(412, 330, 612, 980, Mat::Base);
        for (int i = 0; i < teeth; ++i) {
            // Teeth are 80 high at steps of 140, which leaves gaps of 60. Three of them have their
            // lower edges at 900, 760 and 620.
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
        // Each tooth starts on the shaft's diagonal, at 860, 730 and 600, and leaves it at a right
        // angle because u grows as much as v shrinks.
        const int t = 860 - i * 130;
        c.line(Pt{t, t}, Pt{t + 120, t - 120}, 40, Mat::Base);
    }
}

void drawCoin(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int mark = s.pick(3);
    c.ellipse(512, 512, 440, 440, Mat::Base);
    c.ellipse(512, 512, 300, 300, Mat::Base, Dark);
    // This smaller disc leaves a dark ring 50 wide between rim and face. The marks below all fit
    // within its radius of 250.
    c.ellipse(512, 512, 250, 250, Mat::Base, Mid);
    if (mark == 0) {
        c.polygon({Pt{512, 330}, Pt{640, 512}, Pt{512, 694}, Pt{384, 512}}, Mat::Accent);
    } else if (mark == 1) {
        c.rect(440, 320, 584, 704, Mat::Accent);
    } else {
        c.ellipse(512, 512, 110, 110, Mat::Accent);
    }
}

void drawHook(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int prongs = 2 + s.pick(2);
    c.line(Pt{512, 60}, Pt{512, 700}, 48, Mat::Base);
    c.polyline({Pt{512, 720}, Pt{280, 840}, Pt{150, 600}}, 48, Mat::Base);
    c.polyline({Pt{512, 720}, Pt{744, 840}, Pt{874, 600}}, 48, Mat::Base);
    // The two side prongs are always there; a third is the shaft carried on from 700 to 960.
    if (prongs == 3) {
        c.line(Pt{512, 700}, Pt{512, 960}, 48, Mat::Base);
    }
    c.ellipse(512, 90, 90, 90, Mat::Accent);
}

void drawBag(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool patch = s.flag();
    c.polygon({Pt{320, 240}, Pt{704, 240}, Pt{904, 600}, Pt{840, 940}, Pt{184, 940}, Pt{120, 600}},
              Mat::Base);
    c.polygon({Pt{380, 40}, Pt{644, 40}, Pt{560, 240}, Pt{464, 240}}, Mat::Base);
    // The tie covers the seam at 240, where the neck meets the body.
    c.rect(330, 200, 694, 290, Mat::Accent);
    if (patch) {
        c.rect(560, 600, 760, 780, Mat::BaseDark);
    }
}

void drawBell(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool flared = s.flag();
    c.ellipse(512, 100, 90, 80, Mat::Accent);
    // The hole reaches down to 135 while the dome painted later starts at 80, so clearing after
    // the dome would cut a notch into it.
    c.clearEllipse(512, 100, 40, 35);
    c.polygon({Pt{360, 160}, Pt{664, 160}, Pt{780, 600}, Pt{flared ? 960 : 900, 820},
               Pt{flared ? 64 : 124, 820}, Pt{244, 600}},
              Mat::Base);
    c.ellipse(512, 160, 160, 80, Mat::Base);
    c.ellipse(512, 900, 90, 80, Mat::AccentDark);
}

void drawMirror(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool round = s.flag();
    c.line(Pt{512, 700}, Pt{512, 980}, 50, Mat::Accent);
    if (round) {
        // In both variants the frame is 80 larger than the glass, which leaves an even rim, and it
        // reaches below 700 to cover the top of the handle.
        c.ellipse(512, 380, 340, 340, Mat::Accent);
        c.ellipse(512, 380, 260, 260, Mat::Glass);
    } else {
        c.ellipse(512, 380, 300, 360, Mat::Accent);
        c.ellipse(512, 380, 220, 280, Mat::Glass);
    }
    c.line(Pt{400, 260}, Pt{520, 160}, 20, Mat::Glass, Bright);
    c.ellipse(512, 380, 60, 60, Mat::Base);
}

void drawSaddle(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool horn = s.flag();
    c.rect(240, 520, 720, 900, Mat::BaseDark);
    c.ellipse(190, 330, 140, 170, Mat::Base);
    c.ellipse(820, 300, 120, 140, Mat::Base);
    c.polygon({Pt{80, 360}, Pt{300, 460}, Pt{660, 460}, Pt{780, 340}, Pt{930, 380}, Pt{860, 640},
               Pt{180, 640}, Pt{60, 480}},
              Mat::Base);
    // The strap spans exactly from the seat's lower edge at 640 to the top of the stirrup at 860,
    // so moving either means changing it too.
    c.line(Pt{480, 640}, Pt{480, 860}, 24, Mat::Accent);
    c.rect(390, 860, 570, 960, Mat::Iron);
    if (horn) {
        c.rect(790, 80, 870, 200, Mat::Accent);
    }
}

void drawOrb(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool claws = s.flag();
    c.polygon({Pt{300, 760}, Pt{724, 760}, Pt{840, 960}, Pt{184, 960}}, Mat::Accent);
    // The orb's lower edge at 800 dips 40 below the top of the stand, so it looks seated. The
    // claws come last to lie over it.
    c.ellipse(512, 440, 360, 360, Mat::Base);
    c.ellipse(400, 330, 110, 110, Mat::Base, Bright);
    if (claws) {
        c.line(Pt{260, 760}, Pt{180, 540}, 30, Mat::AccentDark);
        c.line(Pt{764, 760}, Pt{844, 540}, 30, Mat::AccentDark);
    }
}

void drawStar(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int inner = 170 + s.pick(3) * 25;
    // Directions at steps of 36 degrees, scaled by 1000, starting straight up and going clockwise
    // as v grows downwards.
    static const int dir[10][2] = {{0, -1000},   {588, -809}, {951, -309}, {951, 309},
                                   {588, 809},   {0, 1000},   {-588, 809}, {-951, 309},
                                   {-951, -309}, {-588, -809}};
    std::vector<Pt> points;
    for (int i = 0; i < 10; ++i) {
        // Even entries are the five tips, odd ones the notches between them. Entry 0 gives 512,
        // 60; entry 1 with inner 170 gives 512 + 99, 540 - 137, that is 611, 403.
        const int r = i % 2 == 0 ? 480 : inner;
        points.push_back(Pt{512 + dir[i][0] * r / 1000, 540 + dir[i][1] * r / 1000});
    }
    c.polygon(points, Mat::Base);
    c.ellipse(512, 540, inner / 2, inner / 2, Mat::Base, Light);
}

void drawHeart(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool crystal = s.flag();
    c.ellipse(300, 340, 230, 230, Mat::Base);
    c.ellipse(724, 340, 230, 230, Mat::Base);
    // The triangle's top edge at 420 is nearly as wide as the two lobes are at that height, so the
    // outline runs on smoothly into the point.
    c.polygon({Pt{90, 420}, Pt{934, 420}, Pt{512, 940}}, Mat::Base);
    c.ellipse(260, 290, 70, 70, Mat::Base, Bright);
    if (crystal) {
        c.line(Pt{512, 280}, Pt{512, 760}, 1, Mat::Base, Dark);
    }
}

void drawBalloon(Canvas &c, Style &s) {
    c.keepAspect(2, 3);
    const int sway = s.pick(3) * 60 - 60;
    // The string bends by sway to one side and then as far to the other, or hangs straight at 0.
    // It comes first so that the knot covers its upper end.
    c.polyline({Pt{512, 700}, Pt{512 + sway, 840}, Pt{512 - sway, 1000}}, 6, Mat::String, Mid);
    c.ellipse(512, 360, 380, 340, Mat::Base);
    c.polygon({Pt{460, 690}, Pt{564, 690}, Pt{512, 750}}, Mat::Base);
    c.ellipse(380, 220, 80, 110, Mat::Base, Bright);
}

} // namespace icon_art
