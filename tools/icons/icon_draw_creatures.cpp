#include "icon_drawings.h"

#include <vector>

namespace icon_art {

void drawFish(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int tail = s.pick(3) * 40;
    c.ellipse(440, 512, 380, 260 + tail / 2, Mat::Base);
    c.polygon({Pt{760, 512}, Pt{980, 260 - tail}, Pt{940, 512}, Pt{980, 764 + tail}}, Mat::Accent);
    c.polygon({Pt{360, 280}, Pt{520, 160}, Pt{600, 300}}, Mat::Accent);
    c.line(Pt{640, 300}, Pt{640, 724}, 1, Mat::Base, Dark);
    c.ellipse(230, 440, 60, 60, Mat::Paper, Light);
    c.pixel(c.px(240), c.py(450), Mat::Iron, Outline, true);
}

void drawCritter(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spots = s.flag();
    c.line(Pt{300, 500}, Pt{120, 420}, 1, Mat::AccentDark, Mid);
    c.line(Pt{300, 640}, Pt{110, 700}, 1, Mat::AccentDark, Mid);
    c.line(Pt{320, 800}, Pt{160, 940}, 1, Mat::AccentDark, Mid);
    c.line(Pt{440, 200}, Pt{300, 40}, 1, Mat::AccentDark, Mid);
    c.mirrorLeftToRight();
    c.ellipse(512, 620, 280, 320, Mat::Base);
    c.ellipse(512, 250, 150, 120, Mat::BaseDark);
    c.line(Pt{512, 330}, Pt{512, 930}, 1, Mat::Base, Dark);
    if (spots) {
        c.ellipse(400, 560, 50, 50, Mat::Accent);
        c.ellipse(624, 720, 50, 50, Mat::Accent);
    }
}

namespace {

// A fish seen from the side, facing left, in box units: the snout, the deepest point and the
// root of the tail along the body, its half-depth there, the tail fin's length and half-spread,
// and the back fin's span.
struct SideFish {
    int noseU, peakU, tailU;
    int cv, half, rootHalf;
    int finEndU, finHalf;
    int backFin0, backFin1, backFinRise;
    bool roundTail;
    int eyeR;
};

// Darkens one spot of the body (never fins or the background), at least its centre pixel.
void darkSpot(Canvas &c, int u, int v, int r) {
    c.recolour(u - r, v - r, u + r, v + r, Mat::Base, Mat::BaseDark);
    const int x = c.px(u), y = c.py(v);
    if (c.at(x, y) == Mat::Base) {
        c.pixel(x, y, Mat::BaseDark);
    }
}

// The species' marks on a body that spans `u0`..`u1` around the line `cv`, `half` deep.
void bodyMarks(Canvas &c, Style &s, int u0, int u1, int cv, int half) {
    const int len = u1 - u0;
    if (s.has(kMarkBelly)) {
        c.recolour(u0, cv + half / 4, u1, cv + half + 40, Mat::Base, Mat::Sky);
    }
    if (s.has(kMarkScales)) {
        // A lattice of scale rows, a pixel pattern so that it stays crisp at every size.
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) {
                if (c.at(x, y) == Mat::Base && x > c.px(u0 + len / 4) && (x + 2 * y) % 4 == 0) {
                    c.shadeAt(x, y, Dark);
                }
            }
        }
    }
    if (s.has(kMarkBars)) {
        for (int i = 1; i <= 4; ++i) {
            const int u = u0 + len * (2 * i + 1) / 11;
            c.recolour(u - 35, cv - half, u + 35, cv + half, Mat::Base, Mat::BaseDark);
            c.recolour(u - 35, cv - half, u + 35, cv + half, Mat::Sky, Mat::BaseDark);
        }
    }
    if (s.has(kMarkStripe)) {
        c.recolour(u0 + len / 5, cv - 55, u1, cv + 55, Mat::Base, Mat::BaseDark);
        c.recolour(u0 + len / 5, cv - 55, u1, cv + 55, Mat::Sky, Mat::BaseDark);
        for (int u = u0 + len / 5; u < u1; u += 20) {
            if (c.at(c.px(u), c.py(cv)) == Mat::Base) {
                c.pixel(c.px(u), c.py(cv), Mat::BaseDark);
            }
        }
    }
    if (s.has(kMarkSpots)) {
        const int at[][2] = {{45, -45}, {60, 10}, {75, -40}, {52, 40}, {85, 5}, {68, -70}};
        for (const auto &p : at) {
            darkSpot(c, u0 + len * p[0] / 100, cv + half * p[1] / 100, 35);
        }
    }
}

void drawSideFish(Canvas &c, Style &s, const SideFish &f) {
    const int len = f.tailU - f.noseU;
    const int flick = s.pick(3) * 30;
    // Fins behind the body: back fin, belly fin and tail.
    if (s.has(kMarkSpinyFin)) {
        std::vector<Pt> fin{Pt{f.backFin0, f.cv - f.half + 40}};
        const int spines = 5;
        for (int i = 0; i < spines; ++i) {
            const int u = f.backFin0 + (f.backFin1 - f.backFin0) * (2 * i + 1) / (2 * spines);
            fin.push_back(Pt{u - 20, f.cv - f.half - f.backFinRise - 40});
            fin.push_back(Pt{u + 40, f.cv - f.half - f.backFinRise / 3});
        }
        fin.push_back(Pt{f.backFin1, f.cv - f.half + 60});
        c.polygon(fin, Mat::Accent);
    } else {
        c.polygon({Pt{f.backFin0, f.cv - f.half + 60},
                   Pt{f.backFin0 + (f.backFin1 - f.backFin0) / 3, f.cv - f.half - f.backFinRise},
                   Pt{f.backFin1, f.cv - f.half / 2}},
                  Mat::Accent);
    }
    c.polygon({Pt{f.peakU + len / 8, f.cv + f.half - 40},
               Pt{f.peakU + len / 4, f.cv + f.half + 110},
               Pt{f.peakU + len / 3, f.cv + f.half - 60}},
              Mat::Accent);
    if (f.roundTail) {
        c.polygon({Pt{f.tailU - 20, f.cv - f.rootHalf}, Pt{f.finEndU - 90, f.cv - f.finHalf},
                   Pt{f.finEndU, f.cv - f.finHalf / 2}, Pt{f.finEndU, f.cv + f.finHalf / 2},
                   Pt{f.finEndU - 90, f.cv + f.finHalf}, Pt{f.tailU - 20, f.cv + f.rootHalf}},
                  Mat::Accent);
    } else if (s.has(kMarkForkedTail)) {
        c.polygon({Pt{f.tailU - 20, f.cv}, Pt{f.finEndU, f.cv - f.finHalf - flick},
                   Pt{f.tailU + (f.finEndU - f.tailU) * 2 / 5, f.cv},
                   Pt{f.finEndU, f.cv + f.finHalf + flick}},
                  Mat::Accent);
    } else {
        c.polygon({Pt{f.tailU - 20, f.cv}, Pt{f.finEndU, f.cv - f.finHalf - flick},
                   Pt{f.finEndU - 60, f.cv}, Pt{f.finEndU, f.cv + f.finHalf + flick}},
                  Mat::Accent);
    }
    // The body: a rounded front and a taper to the tail's root.
    c.ellipse(f.peakU, f.cv, f.peakU - f.noseU, f.half, Mat::Base);
    c.polygon({Pt{f.peakU, f.cv - f.half}, Pt{f.tailU, f.cv - f.rootHalf},
               Pt{f.tailU, f.cv + f.rootHalf}, Pt{f.peakU, f.cv + f.half}},
              Mat::Base);
    c.ellipse(f.peakU + (f.tailU - f.peakU) / 4, f.cv, (f.tailU - f.peakU) * 3 / 4, f.half * 3 / 4,
              Mat::Base);
    if (s.has(kMarkHookedJaw)) {
        c.polygon({Pt{f.noseU + len / 6, f.cv + f.half / 3}, Pt{f.noseU - 40, f.cv + 20},
                   Pt{f.noseU - 10, f.cv - f.half / 4}, Pt{f.noseU + 40, f.cv}},
                  Mat::Base);
    }
    bodyMarks(c, s, f.noseU, f.tailU, f.cv, f.half);
    // Gill line, eye and mouth.
    const int gillU = f.noseU + len / 4;
    c.line(Pt{gillU, f.cv - f.half / 2}, Pt{gillU - 20, f.cv + f.half / 2}, 1, Mat::Base, Dark);
    const int eyeU = f.noseU + len / 9 + f.eyeR / 2;
    const int eyeV = f.cv - f.half / 4;
    c.ellipse(eyeU, eyeV, f.eyeR, f.eyeR, Mat::Paper, Light);
    c.pixel(c.px(eyeU), c.py(eyeV), Mat::Iron, Outline, true);
    if (s.has(kMarkWhiskers)) {
        c.polyline({Pt{f.noseU + 30, f.cv + f.half / 5}, Pt{f.noseU + 120, f.cv + f.half + 60},
                    Pt{f.noseU + 300, f.cv + f.half + 190}},
                   1, Mat::AccentDark, Dark);
        c.polyline({Pt{f.noseU + 20, f.cv - f.half / 6}, Pt{f.noseU - 10, f.cv - f.half - 40},
                    Pt{f.noseU + 100, f.cv - f.half - 160}},
                   1, Mat::AccentDark, Dark);
    }
    if (s.has(kMarkBarbels)) {
        c.line(Pt{f.noseU + 50, f.cv + f.half / 4}, Pt{f.noseU + 20, f.cv + f.half / 4 + 150}, 1,
               Mat::AccentDark, Dark);
    }
}

} // namespace

void drawSlimFish(Canvas &c, Style &s) {
    c.keepAspect(16, 9);
    drawSideFish(c, s, {60, 400, 800, 520, 210, 55, 990, 210, 360, 580, 110, false, 55});
}

void drawDeepFish(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    drawSideFish(c, s, {90, 420, 760, 520, 320, 70, 980, 240, 260, 660, 120, false, 70});
}

void drawLongFish(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    // A long snout like a duck's bill, the back fin far back by the tail.
    drawSideFish(c, s, {20, 470, 840, 520, 170, 60, 990, 200, 640, 790, 130, false, 45});
}

void drawBroadFish(Canvas &c, Style &s) {
    c.keepAspect(16, 9);
    // A big flat head and wide mouth over a tapering body and a round tail.
    c.ellipse(260, 560, 230, 200, Mat::Base);
    drawSideFish(c, s, {40, 300, 790, 540, 240, 70, 980, 190, 420, 700, 90, true, 45});
    c.line(Pt{50, 600}, Pt{210, 620}, 1, Mat::Base, Outline);
}

void drawSmallFish(Canvas &c, Style &s) {
    c.keepAspect(16, 9);
    // A little fish with a large eye; it leaves room around it so it looks small beside others.
    drawSideFish(c, s, {160, 400, 760, 520, 180, 50, 930, 170, 380, 560, 90, false, 70});
}

void drawFlatFish(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    // Seen from above: a flat body, blunt at the head and pointed towards the tail, fringed by
    // one long thin fin, both eyes on the upper side.
    const int flick = s.pick(3) * 30;
    c.polygon({Pt{760, 512}, Pt{990, 360 - flick}, Pt{950, 512}, Pt{990, 664 + flick}},
              Mat::Accent);
    const std::vector<Pt> body{Pt{60, 470},  Pt{140, 280}, Pt{330, 160}, Pt{560, 190},
                               Pt{760, 360}, Pt{820, 512}, Pt{760, 664}, Pt{560, 834},
                               Pt{330, 864}, Pt{140, 744}, Pt{60, 560}};
    std::vector<Pt> fringe;
    for (const Pt p : body) {
        fringe.push_back(Pt{450 + (p.u - 450) * 110 / 100, 512 + (p.v - 512) * 116 / 100});
    }
    c.polygon(fringe, Mat::BaseDark);
    c.polygon(body, Mat::Base);
    bodyMarks(c, s, 60, 820, 512, 300);
    for (const Pt eye : {Pt{200, 400}, Pt{270, 320}}) {
        c.ellipse(eye.u, eye.v, 45, 45, Mat::Paper, Light);
        c.pixel(c.px(eye.u), c.py(eye.v), Mat::Iron, Outline, true);
    }
    c.line(Pt{90, 540}, Pt{170, 580}, 1, Mat::Base, Dark);
    for (int i = 0; i < 4; ++i) {
        c.line(Pt{300 + i * 120, 180 + i * 10}, Pt{300 + i * 120, 100 + i * 20}, 1, Mat::BaseDark,
               Dark);
    }
}

void drawEelFish(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    // A long body in waves, a fin ribbon along its back, tapering to a point.
    const int wave = 60 + s.pick(3) * 30;
    const Pt path[] = {{110, 500},        {260, 500 + wave}, {440, 500 - wave},
                       {620, 500 + wave}, {800, 500 - wave}, {970, 500}};
    for (int i = 0; i + 1 < 6; ++i) {
        c.line(Pt{path[i].u, path[i].v - 90 + i * 10},
               Pt{path[i + 1].u, path[i + 1].v - 80 + i * 10}, 30, Mat::Accent);
    }
    for (int i = 0; i + 1 < 6; ++i) {
        c.line(path[i], path[i + 1], 150 - i * 20, Mat::Base);
    }
    c.ellipse(110, 510, 120, 150, Mat::Base);
    bodyMarks(c, s, 60, 900, 500, 120);
    c.ellipse(90, 460, 40, 40, Mat::Paper, Light);
    c.pixel(c.px(90), c.py(460), Mat::Iron, Outline, true);
    if (s.has(kMarkBarbels) || s.has(kMarkWhiskers)) {
        c.line(Pt{20, 540}, Pt{0, 680}, 1, Mat::AccentDark, Dark);
        c.line(Pt{60, 560}, Pt{70, 700}, 1, Mat::AccentDark, Dark);
    }
}

// Bugs, each by its own body plan.

void drawButterfly(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // An eyespot on the fore wing or a spot on the hind wing: both at once crowd a small wing.
    const bool foreSpot = s.flag();
    // Left wings, then mirrored: a broad fore wing and a rounded hind wing.
    c.polygon({Pt{500, 440}, Pt{330, 160}, Pt{120, 110}, Pt{50, 250}, Pt{130, 460}, Pt{500, 520}},
              Mat::Base);
    c.polygon({Pt{500, 520}, Pt{220, 540}, Pt{140, 720}, Pt{260, 900}, Pt{430, 840}, Pt{500, 640}},
              Mat::Base);
    c.polyline({Pt{60, 260}, Pt{130, 120}, Pt{330, 160}}, 16, Mat::Accent);
    if (foreSpot) {
        c.ellipse(250, 310, 70, 70, Mat::Accent);
        c.ellipse(250, 310, 30, 30, Mat::Paper, Light);
    } else {
        c.ellipse(280, 740, 50, 50, Mat::Accent);
    }
    c.polyline({Pt{490, 280}, Pt{420, 120}, Pt{360, 50}}, 1, Mat::AccentDark, Mid);
    c.ellipse(360, 50, 40, 40, Mat::AccentDark);
    c.mirrorLeftToRight();
    c.ellipse(512, 560, 45, 300, Mat::AccentDark);
    c.ellipse(512, 270, 60, 60, Mat::AccentDark);
}

void drawDragonfly(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int tilt = s.pick(3) * 30;
    // Two pairs of long clear wings straight out from the thorax, a long thin tail.
    c.polygon({Pt{500, 300}, Pt{260, 220 - tilt}, Pt{40, 230 - tilt}, Pt{30, 300 - tilt},
               Pt{260, 350}, Pt{500, 360}},
              Mat::Sky);
    c.polygon({Pt{500, 400}, Pt{260, 420}, Pt{60, 500 + tilt}, Pt{80, 560 + tilt}, Pt{300, 500},
               Pt{500, 450}},
              Mat::Sky);
    c.line(Pt{480, 320}, Pt{80, 270 - tilt}, 1, Mat::Sky, Dark);
    c.line(Pt{480, 420}, Pt{100, 520 + tilt}, 1, Mat::Sky, Dark);
    c.mirrorLeftToRight();
    c.line(Pt{512, 420}, Pt{512, 990}, 40, Mat::Base);
    c.ellipse(512, 370, 70, 110, Mat::Base);
    c.ellipse(450, 220, 70, 70, Mat::Accent);
    c.ellipse(574, 220, 70, 70, Mat::Accent);
    for (int v = 560; v < 960; v += 110) {
        c.line(Pt{470, v}, Pt{554, v}, 1, Mat::Base, Dark);
    }
}

void drawLadybird(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spots = 2 + s.pick(2);
    // Short legs, a round domed shell split down the middle, black spots, a dark head.
    for (int i = 0; i < 3; ++i) {
        c.line(Pt{300, 420 + i * 190}, Pt{120, 380 + i * 230}, 1, Mat::Accent, Mid);
    }
    c.line(Pt{440, 200}, Pt{360, 80}, 1, Mat::Accent, Mid);
    c.mirrorLeftToRight();
    c.ellipse(512, 240, 170, 120, Mat::Accent);
    c.ellipse(512, 580, 360, 380, Mat::Base);
    c.ellipse(420, 440, 120, 90, Mat::Base, Light);
    c.line(Pt{512, 250}, Pt{512, 950}, 1, Mat::Accent, Outline);
    const int at[][2] = {{340, 470}, {330, 720}, {440, 860}};
    for (int i = 0; i < spots; ++i) {
        c.ellipse(at[i][0], at[i][1], 65, 65, Mat::Accent);
        c.ellipse(1024 - at[i][0], at[i][1], 65, 65, Mat::Accent);
    }
    c.ellipse(420, 200, 40, 35, Mat::Paper, Light);
    c.ellipse(604, 200, 40, 35, Mat::Paper, Light);
}

void drawGrasshopper(Canvas &c, Style &s) {
    c.keepAspect(3, 2);
    const bool raised = s.flag();
    // Side view, facing left: long antennae, a long body under folded wings, and the great
    // bent hind leg it jumps with.
    c.polyline({Pt{190, 380}, Pt{120, 180}, Pt{20, 60}}, 1, Mat::Accent, Mid);
    c.polyline({Pt{230, 370}, Pt{240, 160}, Pt{170, 40}}, 1, Mat::Accent, Mid);
    c.line(Pt{300, 620}, Pt{250, 880}, 1, Mat::Accent, Mid);
    c.line(Pt{420, 630}, Pt{420, 900}, 1, Mat::Accent, Mid);
    c.ellipse(580, 560, 360, 120, Mat::Base);
    c.polygon({Pt{330, 460}, Pt{960, 470}, Pt{990, 540}, Pt{400, 560}}, Mat::BaseDark);
    c.ellipse(240, 520, 120, 140, Mat::Base);
    c.ellipse(200, 470, 35, 40, Mat::Iron, Outline);
    // Hind leg: a thick thigh up to the knee, a thin shin down to the foot.
    const Pt knee{raised ? 760 : 820, raised ? 180 : 240};
    c.line(Pt{560, 600}, knee, 70, Mat::Base);
    c.line(Pt{600, 560}, Pt{knee.u - 20, knee.v + 60}, 1, Mat::Base, Dark);
    c.polyline({knee, Pt{920, 900}, Pt{990, 920}}, 20, Mat::Accent);
}

} // namespace icon_art
