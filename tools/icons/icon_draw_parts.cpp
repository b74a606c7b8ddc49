#include "icon_drawings.h"

#include <algorithm>
#include <vector>

namespace icon_art {

void drawPartWing(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int fingers = 3 + s.pick(2);
    const bool membrane = s.flag();
    // The arm runs along the top; the skin hangs below it in scallops between the fingers.
    const Pt root{120, 820};
    const Pt elbow{420, 220};
    const Pt tip{960, 120};
    std::vector<Pt> skin{root, elbow, tip};
    for (int i = 0; i < fingers; ++i) {
        const int u = 960 - (i + 1) * 760 / (fingers + 1);
        skin.push_back(Pt{u + 120, 420 + i * 80});
        skin.push_back(Pt{u, 560 + i * 90});
    }
    skin.push_back(Pt{260, 900});
    c.polygon(skin, Mat::Base);
    c.polyline({root, elbow, tip}, 30, Mat::Accent);
    if (membrane) {
        for (int i = 0; i < fingers; ++i) {
            const int u = 960 - (i + 1) * 760 / (fingers + 1);
            c.line(elbow, Pt{u, 560 + i * 90}, 10, Mat::Accent);
        }
    } else {
        c.line(Pt{300, 700}, Pt{800, 300}, 1, Mat::Base, Light);
    }
}

void drawFang(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int curve = 60 + s.pick(3) * 50;
    const bool root = s.flag();
    c.polygon({Pt{240, 80}, Pt{780, 80}, Pt{760, 360}, Pt{640 + curve / 2, 640},
               Pt{512 + curve, 960}, Pt{380 + curve / 2, 620}, Pt{270, 360}},
              Mat::Base);
    c.polygon({Pt{240, 80}, Pt{400, 80}, Pt{420, 400}, Pt{512 + curve, 900}, Pt{330, 560}},
              Mat::Base, Light);
    c.rect(240, 80, 780, 200, root ? Mat::Accent : Mat::BaseDark);
}

void drawClaw(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int hook = s.pick(3) * 50;
    const bool pad = s.flag();
    // A thick crescent: the outer curve sweeps up and over to the tip, the inner one comes back.
    c.polygon({Pt{80, 940}, Pt{120, 620}, Pt{260, 340}, Pt{500, 150}, Pt{780, 80},
               Pt{980, 160 + hook}, Pt{760, 230}, Pt{580, 360}, Pt{470, 560}, Pt{460, 940}},
              Mat::Base);
    c.polygon({Pt{120, 620}, Pt{260, 340}, Pt{500, 150}, Pt{780, 80}, Pt{520, 260}, Pt{300, 560}},
              Mat::Base, Light);
    c.rect(60, 820, 500, 990, pad ? Mat::Accent : Mat::AccentDark);
}

void drawPelt(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool stripes = s.flag();
    const int tail = s.pick(3) * 60;
    c.polygon({Pt{200, 200}, Pt{60, 80}, Pt{330, 160}, Pt{512, 120}, Pt{694, 160}, Pt{964, 80},
               Pt{824, 200}, Pt{860, 520}, Pt{980, 900}, Pt{720, 760}, Pt{512, 820 + tail},
               Pt{304, 760}, Pt{44, 900}, Pt{164, 520}},
              Mat::Base);
    c.ellipse(512, 460, 220, 200, Mat::Base, Light);
    if (stripes) {
        for (int i = 0; i < 3; ++i) {
            c.line(Pt{340, 300 + i * 170}, Pt{684, 340 + i * 170}, 22, Mat::Accent);
        }
    } else {
        c.line(Pt{512, 180}, Pt{512, 760}, 1, Mat::BaseDark, Dark);
    }
}

void drawTail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tuft = s.flag();
    const int rings = s.pick(3);
    const Pt path[] = {{120, 880}, {300, 820}, {460, 700}, {560, 540},
                       {620, 380}, {720, 240}, {860, 160}, {940, 200}};
    for (int i = 0; i + 1 < 8; ++i) {
        c.line(path[i], path[i + 1], 90 - i * 10, Mat::Base);
    }
    for (int i = 0; i < rings; ++i) {
        const Pt p = path[2 + i * 2];
        c.ellipse(p.u, p.v, 60, 60, Mat::AccentDark);
    }
    if (tuft) {
        c.ellipse(900, 180, 110, 90, Mat::Accent);
    }
    c.ellipse(120, 880, 80, 80, Mat::BaseDark);
}

void drawShell(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int plates = 3 + s.pick(2);
    const bool spiral = s.flag();
    c.ellipse(512, 620, 460, 360, Mat::Base);
    c.clearRect(0, 700, 1024, 1024);
    c.rect(60, 680, 964, 760, Mat::Accent);
    if (spiral) {
        c.ellipse(512, 500, 240, 190, Mat::BaseDark);
        c.ellipse(512, 480, 130, 100, Mat::Base);
        c.ellipse(512, 470, 50, 40, Mat::BaseDark);
    } else {
        for (int i = 1; i < plates; ++i) {
            const int u = 60 + i * 904 / plates;
            c.line(Pt{u, 300}, Pt{u + (u - 512) / 3, 690}, 12, Mat::BaseDark);
        }
        c.line(Pt{200, 460}, Pt{824, 460}, 12, Mat::BaseDark);
    }
}

void drawEye(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool slit = s.flag();
    const bool veins = s.flag();
    c.ellipse(512, 512, 440, 440, Mat::Paper);
    c.ellipse(560, 540, 240, 240, Mat::Base);
    if (slit) {
        c.ellipse(560, 540, 50, 190, Mat::Iron, Outline);
    } else {
        c.ellipse(560, 540, 110, 110, Mat::Iron, Outline);
    }
    c.ellipse(470, 450, 60, 60, Mat::Paper, Bright);
    if (veins) {
        c.polyline({Pt{120, 520}, Pt{220, 480}, Pt{300, 540}}, 1, Mat::Accent, Mid);
        c.polyline({Pt{560, 900}, Pt{600, 820}, Pt{560, 780}}, 1, Mat::Accent, Mid);
    }
}

void drawSkull(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool horns = s.pick(3) == 0;
    const bool crack = s.flag();
    c.ellipse(512, 420, 400, 360, Mat::Base);
    c.rect(260, 600, 764, 900, Mat::Base);
    c.ellipse(360, 480, 100, 110, Mat::Iron, Outline);
    c.ellipse(664, 480, 100, 110, Mat::Iron, Outline);
    c.polygon({Pt{512, 600}, Pt{460, 700}, Pt{564, 700}}, Mat::Iron, Outline);
    for (int i = 0; i < 3; ++i) {
        c.line(Pt{390 + i * 120, 800}, Pt{390 + i * 120, 900}, 1, Mat::BaseDark, Dark);
    }
    if (horns) {
        c.polygon({Pt{180, 260}, Pt{40, 40}, Pt{300, 160}}, Mat::Accent);
        c.polygon({Pt{844, 260}, Pt{984, 40}, Pt{724, 160}}, Mat::Accent);
    }
    if (crack) {
        c.polyline({Pt{600, 100}, Pt{560, 220}, Pt{620, 300}}, 1, Mat::BaseDark, Dark);
    }
}

void drawScale(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int ridges = 2 + s.pick(3);
    c.polygon({Pt{160, 120}, Pt{864, 120}, Pt{940, 400}, Pt{820, 720}, Pt{512, 960}, Pt{204, 720},
               Pt{84, 400}},
              Mat::Base);
    for (int i = 0; i < ridges; ++i) {
        const int u = 300 + i * 424 / std::max(1, ridges - 1);
        c.line(Pt{u, 200}, Pt{512 + (u - 512) / 3, 820}, 1, Mat::BaseDark, Dark);
    }
    c.polygon({Pt{200, 160}, Pt{500, 160}, Pt{300, 460}}, Mat::Accent, Light);
}

void drawGel(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int drops = s.pick(3);
    c.ellipse(512, 640, 460, 280, Mat::Base);
    c.ellipse(512, 420, 300, 260, Mat::Base);
    c.ellipse(400, 340, 90, 70, Mat::Base, Bright);
    c.ellipse(600, 520, 120, 90, Mat::Accent);
    for (int i = 0; i < drops; ++i) {
        c.ellipse(120 + i * 780, 200, 60, 70, Mat::Base);
    }
}

void drawSilk(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int strands = 3 + s.pick(3);
    c.ellipse(512, 512, 420, 320, Mat::Base);
    for (int i = 0; i < strands; ++i) {
        const int v = 280 + i * 460 / strands;
        c.polyline({Pt{120, v + 60}, Pt{512, v - 40}, Pt{904, v + 60}}, 1, Mat::Base, Light);
    }
    c.polyline({Pt{840, 600}, Pt{960, 760}, Pt{900, 960}}, 8, Mat::Accent);
}

void drawVenom(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const bool second = s.flag();
    c.polygon({Pt{512, 40}, Pt{700, 420}, Pt{780, 620}, Pt{720, 820}, Pt{512, 930}, Pt{304, 820},
               Pt{244, 620}, Pt{324, 420}},
              Mat::Base);
    c.ellipse(420, 620, 60, 110, Mat::Base, Bright);
    c.ellipse(560, 760, 110, 70, Mat::Accent);
    if (second) {
        c.ellipse(880, 880, 90, 110, Mat::Base);
    }
}

} // namespace icon_art

// Parts that show the creature they come from: a crab's claw is a pincer, a mole's a digging
// paw; a scorpion's tail is a chain of segments, a rat's a thin ringed whip.
namespace icon_art {

namespace {

// A pixel lattice of scales on every pixel of the base material inside a rectangle.
void scalePattern(Canvas &c, int u0, int v0, int u1, int v1) {
    for (int y = c.py(v0); y <= c.py(v1); ++y) {
        for (int x = c.px(u0); x <= c.px(u1); ++x) {
            if (c.at(x, y) == Mat::Base && (x + 2 * y) % 5 == 0) {
                c.shadeAt(x, y, Dark);
            }
        }
    }
}

// A stroke along `path` whose half-width runs from `from` at the first point to `to` at the last.
void taper(Canvas &c, std::span<const Pt> path, int from, int to, Mat m) {
    const int n = static_cast<int>(path.size());
    for (int i = 0; i + 1 < n; ++i) {
        c.line(path[i], path[i + 1], from + (to - from) * i / std::max(1, n - 2), m);
    }
}

} // namespace

void drawPincer(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int open = s.pick(3) * 40;
    c.rect(60, 760, 300, 960, Mat::BaseDark);
    // The fixed finger below, the moving finger above, a gap between them.
    c.polygon({Pt{520, 720}, Pt{780, 560}, Pt{930, 420}, Pt{990, 470}, Pt{900, 640}, Pt{640, 820}},
              Mat::Base);
    c.polygon({Pt{380, 440}, Pt{600, 200 - open}, Pt{860, 90 - open}, Pt{960, 150 - open},
               Pt{780, 300 - open / 2}, Pt{600, 480}},
              Mat::Base);
    c.ellipse(400, 620, 300, 250, Mat::Base);
    c.ellipse(330, 540, 120, 90, Mat::Base, Light);
    for (const Pt tooth : {Pt{700, 590}, Pt{820, 500}}) {
        c.ellipse(tooth.u, tooth.v, 30, 30, Mat::Base, Light);
    }
    c.line(Pt{880, 110 - open}, Pt{950, 160 - open}, 1, Mat::BaseDark, Dark);
}

void drawCrabLeg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bend = s.pick(3) * 40;
    // Thick armoured segments, joint bands, spines, a sharp tip.
    c.line(Pt{90, 940}, Pt{340, 580 - bend}, 95, Mat::Base);
    c.line(Pt{340, 580 - bend}, Pt{700, 420}, 85, Mat::Base);
    c.polygon({Pt{650, 340}, Pt{760, 470}, Pt{980, 40}}, Mat::Base);
    for (const Pt joint : {Pt{340, 580 - bend}, Pt{700, 420}}) {
        c.ellipse(joint.u, joint.v, 80, 80, Mat::AccentDark);
    }
    for (int i = 1; i <= 3; ++i) {
        const int u = 340 + (700 - 340) * i / 4;
        const int v = 580 - bend + (420 - 580 + bend) * i / 4;
        c.polygon({Pt{u - 30, v - 60}, Pt{u + 20, v - 170}, Pt{u + 40, v - 60}}, Mat::Base);
    }
    c.line(Pt{120, 900}, Pt{320, 620 - bend}, 1, Mat::Base, Light);
}

void drawInsectLeg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int reach = s.pick(3) * 40;
    // A stout thigh, a thin spined shin, and a foot of small segments ending in a hook.
    c.line(Pt{80, 160}, Pt{540, 420}, 70, Mat::Base);
    c.line(Pt{540, 420}, Pt{720, 860 - reach}, 36, Mat::Base);
    for (int i = 0; i < 3; ++i) {
        const int v = 520 + i * 110 - reach * i / 3;
        const int u = 540 + (720 - 540) * (v - 420) / (440 - reach);
        c.line(Pt{u - 10, v}, Pt{u - 90, v + 40}, 1, Mat::BaseDark, Dark);
    }
    c.polyline({Pt{720, 860 - reach}, Pt{820, 900 - reach}, Pt{900, 930 - reach}}, 24, Mat::Base);
    c.polyline({Pt{900, 930 - reach}, Pt{980, 900 - reach}, Pt{990, 820 - reach}}, 1, Mat::BaseDark,
               Dark);
    c.ellipse(540, 420, 60, 60, Mat::BaseDark);
    c.ellipse(80, 160, 80, 80, Mat::AccentDark);
}

void drawSpiderLeg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int knee = 120 + s.pick(3) * 40;
    // Long and thin, the knee high above both ends, bristling with hairs.
    const Pt root{60, 960};
    const Pt top{400, knee};
    const Pt foot{980, 980};
    c.line(root, top, 42, Mat::Base);
    c.line(top, Pt{760, 520}, 34, Mat::Base);
    c.line(Pt{760, 520}, foot, 24, Mat::Base);
    for (int i = 1; i <= 4; ++i) {
        const int u = root.u + (top.u - root.u) * i / 5;
        const int v = root.v + (top.v - root.v) * i / 5;
        c.line(Pt{u, v}, Pt{u - 110, v - 50}, 1, Mat::BaseDark, Dark);
        const int u2 = top.u + (foot.u - top.u) * i / 5;
        const int v2 = top.v + (foot.v - top.v) * i / 5;
        c.line(Pt{u2, v2}, Pt{u2 + 60, v2 - 110}, 1, Mat::BaseDark, Dark);
    }
    c.ellipse(top.u, top.v, 60, 60, Mat::AccentDark);
    c.ellipse(760, 520, 45, 45, Mat::AccentDark);
}

void drawScythe(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spines = 3 + s.pick(2);
    // The praying arm: an upright upper arm, and a blade folded down from the elbow with a
    // row of spines along its inner edge.
    c.line(Pt{180, 960}, Pt{260, 180}, 80, Mat::Base);
    c.polygon({Pt{200, 120}, Pt{520, 140}, Pt{800, 320}, Pt{960, 620}, Pt{900, 640}, Pt{700, 420},
               Pt{420, 300}, Pt{230, 280}},
              Mat::Base);
    for (int i = 0; i < spines; ++i) {
        const int u = 360 + i * 520 / spines;
        const int v = 280 + (u - 360) * 380 / 560;
        c.polygon({Pt{u - 30, v}, Pt{u - 10, v + 130}, Pt{u + 40, v + 10}}, Mat::BaseDark);
    }
    c.line(Pt{260, 170}, Pt{800, 350}, 1, Mat::Base, Light);
}

void drawScalyFoot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spread = s.pick(3) * 30;
    // Five long thin toes spread from a small sole, each ending in a pale claw.
    const Pt sole{480, 680};
    const Pt tips[] = {
        {80, 420 + spread}, {220, 170}, {470, 80 - spread / 2}, {720, 160}, {900, 380 + spread}};
    for (const Pt tip : tips) {
        c.line(sole, tip, 45, Mat::Base);
        const int du = (tip.u - sole.u) / 8, dv = (tip.v - sole.v) / 8;
        c.polygon({Pt{tip.u - dv / 2, tip.v + du / 2}, Pt{tip.u + du, tip.v + dv},
                   Pt{tip.u + dv / 2, tip.v - du / 2}},
                  Mat::Paper);
    }
    c.line(sole, Pt{760, 990}, 120, Mat::Base);
    c.ellipse(sole.u, sole.v, 190, 160, Mat::Base);
    scalePattern(c, 300, 520, 900, 1024);
}

void drawDiggingPaw(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int tilt = s.pick(3) * 30;
    // A broad spade of a hand turned outwards, five long blunt claws for digging.
    for (int i = 0; i < 5; ++i) {
        const int u = 190 + i * 160;
        const int lift = (i == 0 || i == 4) ? 100 : 0;
        c.polygon({Pt{u - 65, 460}, Pt{u - 55 + tilt, 80 + lift}, Pt{u + 25 + tilt, 50 + lift},
                   Pt{u + 65, 460}},
                  Mat::Paper);
    }
    c.ellipse(512, 600, 420, 250, Mat::Base);
    c.rect(380, 700, 644, 1000, Mat::Base);
    for (int i = 0; i < 4; ++i) {
        const int u = 270 + i * 160;
        c.line(Pt{u, 420}, Pt{u, 560}, 1, Mat::Base, Dark);
    }
    c.ellipse(512, 660, 160, 90, Mat::Base, Light);
}

void drawTalon(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int grip = s.pick(3) * 40;
    // A bird's foot: a thin scaly shank, three toes forward, one back, black hooked claws.
    const Pt ankle{560, 560};
    c.line(Pt{620, 0}, ankle, 55, Mat::Base);
    for (int v = 80; v < 540; v += 90) {
        c.line(Pt{560, v}, Pt{660, v + 20}, 1, Mat::Base, Dark);
    }
    const Pt toes[] = {{120, 820}, {330, 930}, {620, 950}, {900, 640}};
    for (const Pt toe : toes) {
        c.line(ankle, toe, 40, Mat::Base);
        const int hookU = toe.u + (toe.u < ankle.u ? -60 : 60);
        c.polygon({Pt{toe.u - 40, toe.v - 30}, Pt{hookU, toe.v + 60 + grip},
                   Pt{toe.u + 40, toe.v + 30 - grip / 2}},
                  Mat::Iron);
    }
    c.ellipse(ankle.u, ankle.v, 80, 70, Mat::Base);
}

void drawHoof(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool dewclaw = s.flag();
    // A bristly leg ending in one broad hoof split by a cleft.
    c.polygon({Pt{400, 0}, Pt{640, 0}, Pt{680, 560}, Pt{360, 560}}, Mat::Base);
    for (int i = 0; i < 3; ++i) {
        c.line(Pt{440 + i * 80, 60}, Pt{420 + i * 90, 480}, 1, Mat::Base, Dark);
    }
    c.rect(330, 500, 710, 600, Mat::Accent);
    c.polygon({Pt{320, 580}, Pt{720, 580}, Pt{880, 940}, Pt{160, 940}}, Mat::BaseDark);
    c.clearPolygon({Pt{480, 960}, Pt{520, 700}, Pt{560, 960}});
    if (dewclaw) {
        c.ellipse(740, 560, 60, 80, Mat::BaseDark);
    }
    c.line(Pt{330, 620}, Pt{220, 900}, 1, Mat::BaseDark, Light);
}

void drawTusk(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int rise = s.pick(3) * 40;
    // A heavy tusk curving up from a broad ringed root to a blunt point.
    const Pt path[] = {{90, 780},  {300, 880}, {560, 840},
                       {760, 660}, {880, 400}, {900, 120 + rise}};
    taper(c, path, 140, 30, Mat::Base);
    c.line(Pt{300, 820}, Pt{800, 500}, 1, Mat::Base, Light);
    c.ellipse(90, 780, 130, 150, Mat::AccentDark);
    c.line(Pt{200, 700}, Pt{180, 950}, 1, Mat::Base, Dark);
}

void drawIncisor(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int curve = s.pick(3) * 40;
    // A gnawer's long front tooth: an even arc from a lump of gum to a square chisel edge.
    const Pt path[] = {
        {200, 160}, {560, 160}, {800, 360}, {860 - curve / 2, 640}, {780 - curve, 940}};
    for (int i = 0; i + 1 < 5; ++i) {
        c.line(path[i], path[i + 1], 110, Mat::Base);
    }
    c.polyline({Pt{520, 90}, Pt{740, 250}, Pt{820, 480}}, 1, Mat::Base, Light);
    c.clearRect(0, 960, 1024, 1024);
    c.ellipse(170, 170, 170, 150, Mat::Accent);
}

void drawSharkTooth(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int lean = s.pick(3) * 40 - 40;
    // A flat triangle with saw-toothed edges on a broad root.
    std::vector<Pt> edge{Pt{150, 780}};
    const Pt tip{512 + lean, 60};
    for (int i = 1; i < 6; ++i) {
        const int u = 150 + (tip.u - 150) * i / 6, v = 780 + (tip.v - 780) * i / 6;
        edge.push_back(Pt{u - 40, v});
        edge.push_back(Pt{u, v - 20});
    }
    edge.push_back(tip);
    for (int i = 5; i >= 1; --i) {
        const int u = 874 + (tip.u - 874) * i / 6, v = 780 + (tip.v - 780) * i / 6;
        edge.push_back(Pt{u + 40, v});
        edge.push_back(Pt{u, v + 20});
    }
    edge.push_back(Pt{874, 780});
    c.polygon(edge, Mat::Base);
    c.polygon({Pt{120, 760}, Pt{904, 760}, Pt{840, 960}, Pt{184, 960}}, Mat::Accent);
    c.line(Pt{tip.u, tip.v + 60}, Pt{400, 720}, 1, Mat::Base, Light);
}

void drawStinger(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool drop = s.flag();
    // The striped end of a wasp's body, tapering without a break into its dark sharp sting.
    c.polygon({Pt{560, 720}, Pt{720, 560}, Pt{1000, 1000}}, Mat::Iron);
    c.polygon({Pt{40, 300}, Pt{100, 110}, Pt{300, 40}, Pt{520, 180}, Pt{760, 620}, Pt{620, 760},
               Pt{180, 520}},
              Mat::Base);
    // Bands across the body, as a pixel pattern so they stay crisp.
    const int period = std::max(2, c.width() / 6);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.at(x, y) == Mat::Base && ((x + y) / period) % 2 == 1) {
                c.pixel(x, y, Mat::Accent);
            }
        }
    }
    if (drop) {
        c.ellipse(120, 980, 40, 34, Mat::Accent);
    }
}

void drawSerpentFang(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const bool drop = s.flag();
    // A long thin needle, hollow for the venom, curving back; a drop at its tip.
    c.polygon({Pt{300, 60}, Pt{720, 60}, Pt{700, 300}, Pt{620, 560}, Pt{520, 800}, Pt{460, 840},
               Pt{470, 600}, Pt{420, 320}},
              Mat::Base);
    c.line(Pt{540, 140}, Pt{500, 720}, 1, Mat::Base, Dark);
    c.rect(280, 40, 740, 150, Mat::AccentDark);
    if (drop) {
        c.ellipse(480, 940, 70, 80, Mat::Accent);
    }
}

void drawSpiderFang(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int hook = s.pick(3) * 40;
    // A pair of jaws: hairy stout bases, each with a black fang hooked in towards the other.
    c.ellipse(300, 300, 200, 260, Mat::Base);
    c.line(Pt{220, 120}, Pt{160, 40}, 1, Mat::BaseDark, Dark);
    c.line(Pt{380, 160}, Pt{440, 70}, 1, Mat::BaseDark, Dark);
    c.polygon({Pt{200, 500}, Pt{380, 500}, Pt{440, 760}, Pt{500 - hook / 2, 940}, Pt{360, 800}},
              Mat::Iron);
    c.mirrorLeftToRight();
}

void drawBeak(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int hook = s.pick(3) * 40;
    // A bird's bill pointing left: a hooked upper half over a shorter lower half.
    c.polygon(
        {Pt{960, 220}, Pt{960, 560}, Pt{300, 560}, Pt{60, 460 + hook}, Pt{110, 380}, Pt{420, 250}},
        Mat::Base);
    c.polygon({Pt{960, 560}, Pt{960, 800}, Pt{560, 720}, Pt{220, 600}, Pt{300, 560}},
              Mat::BaseDark);
    c.line(Pt{960, 560}, Pt{280, 560}, 1, Mat::Base, Outline);
    c.ellipse(760, 380, 45, 35, Mat::Iron, Outline);
    c.line(Pt{880, 280}, Pt{400, 330}, 1, Mat::Base, Light);
}

void drawBushyTail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool pale = s.flag();
    // A thick furry plume hanging from its root and curling up to a pale tip, tufted edges.
    c.polygon({Pt{80, 80},   Pt{200, 60},  Pt{330, 300}, Pt{420, 470}, Pt{560, 640}, Pt{740, 700},
               Pt{900, 620}, Pt{990, 700}, Pt{960, 840}, Pt{880, 900}, Pt{760, 960}, Pt{700, 900},
               Pt{600, 980}, Pt{540, 900}, Pt{420, 920}, Pt{400, 820}, Pt{280, 780}, Pt{300, 680},
               Pt{180, 600}, Pt{220, 500}, Pt{100, 380}, Pt{160, 300}},
              Mat::Base);
    c.polygon({Pt{760, 700}, Pt{900, 620}, Pt{990, 700}, Pt{960, 840}, Pt{880, 900}, Pt{760, 960},
               Pt{700, 880}},
              pale ? Mat::Paper : Mat::Accent);
    c.polyline({Pt{200, 200}, Pt{330, 500}, Pt{520, 760}, Pt{720, 820}}, 1, Mat::Base, Dark);
}

void drawScalyTail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bands = 3 + s.pick(2);
    // A long tail tapering to a point in one smooth curve, banded and scaled.
    const Pt path[] = {{100, 140}, {240, 360}, {340, 600}, {500, 800}, {720, 880}, {980, 820}};
    taper(c, path, 110, 15, Mat::Base);
    for (int i = 0; i < bands; ++i) {
        const Pt p = path[1 + i * 4 / bands];
        c.recolour(p.u - 60, p.v - 60, p.u + 60, p.v + 60, Mat::Base, Mat::BaseDark);
    }
    scalePattern(c, 0, 0, 1024, 1024);
    c.ellipse(100, 140, 110, 110, Mat::AccentDark);
}

void drawStingerTail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int curl = s.pick(3) * 40;
    // A chain of armoured segments arching up and over, ending in a bulb and a hooked sting.
    const Pt seg[] = {{140, 900}, {240, 700}, {330, 500}, {450, 320}, {620, 200}, {800, 220}};
    for (int i = 0; i < 6; ++i) {
        const int r = 120 - i * 8;
        c.ellipse(seg[i].u, seg[i].v, r, r, i % 2 == 0 ? Mat::Base : Mat::BaseDark);
    }
    c.ellipse(850, 380, 140, 130, Mat::Base);
    c.polygon({Pt{760, 440}, Pt{900, 480}, Pt{780, 760 + curl}, Pt{700, 880 + curl}, Pt{720, 700}},
              Mat::Iron);
}

void drawRatTail(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int wave = s.pick(3) * 40;
    // A thin bare tail in a long S, ringed along its length, a tuft of fur at its root.
    const Pt path[] = {{100, 120}, {340, 260}, {420, 500 + wave},
                       {300, 720}, {520, 900}, {960, 900}};
    taper(c, path, 38, 10, Mat::Base);
    for (int i = 1; i < 5; ++i) {
        c.ellipse(path[i].u, path[i].v, 20, 20, Mat::Base, Dark);
    }
    c.ellipse(100, 120, 100, 90, Mat::Accent);
}

void drawTentacle(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int wave = 80 + s.pick(3) * 40;
    // A soft tapering arm in waves, round suckers along its inner side.
    const Pt path[] = {{512, 40},         {512 + wave, 260},     {512 - wave, 480},
                       {512 + wave, 700}, {512 - wave / 2, 880}, {560, 990}};
    taper(c, path, 120, 20, Mat::Base);
    for (int i = 1; i < 5; ++i) {
        c.ellipse(path[i].u - 60, path[i].v + 30, 40, 40, Mat::Accent, Light);
    }
}

void drawTongue(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int sag = s.pick(3) * 40;
    // A long sticky tongue flicked out straight, a round sticky pad at its end.
    c.polyline({Pt{60, 900}, Pt{400, 600 + sag}, Pt{720, 320}}, 80, Mat::Base);
    c.ellipse(800, 240, 170, 160, Mat::Base);
    c.ellipse(760, 200, 60, 50, Mat::Base, Bright);
    c.polyline({Pt{80, 880}, Pt{400, 600 + sag}, Pt{700, 330}}, 1, Mat::Base, Dark);
    // The open jaws it shoots from, one above it and one below.
    c.polygon({Pt{0, 560}, Pt{200, 600}, Pt{330, 760}, Pt{0, 800}}, Mat::Accent);
    c.polygon({Pt{0, 900}, Pt{260, 900}, Pt{200, 1010}, Pt{0, 1024}}, Mat::Accent);
}

void drawWhisker(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int count = 3 + s.pick(2);
    // Long stiff bristles fanning out from a pad of skin.
    for (int i = 0; i < count; ++i) {
        const int v = 80 + i * 760 / count;
        c.polyline({Pt{160, 860}, Pt{520, (860 + v) / 2 - 60}, Pt{980, v}}, 1, Mat::Base, Light);
    }
    c.ellipse(160, 860, 130, 120, Mat::Accent);
    c.ellipse(130, 830, 30, 30, Mat::AccentDark);
}

void drawAntenna(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int barbs = 5 + s.pick(3);
    // A feathery feeler: a curved shaft with a comb of short barbs on both sides.
    const Pt root{120, 940};
    const Pt tip{900, 80};
    c.polyline({root, Pt{380, 480}, tip}, 20, Mat::BaseDark);
    for (int i = 1; i <= barbs; ++i) {
        const int t = i * 1024 / (barbs + 1);
        const Pt p =
            t < 512
                ? Pt{root.u + (380 - root.u) * t / 512, root.v + (480 - root.v) * t / 512}
                : Pt{380 + (tip.u - 380) * (t - 512) / 512, 480 + (tip.v - 480) * (t - 512) / 512};
        const int len = 170 - t / 10;
        c.line(p, Pt{p.u - len, p.v - len / 2}, 1, Mat::Base);
        c.line(p, Pt{p.u + len / 2, p.v + len / 3}, 1, Mat::Base);
    }
    c.ellipse(root.u, root.v, 60, 60, Mat::Accent);
}

void drawInsectWing(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int cells = 3 + s.pick(2);
    // A long clear wing, tinted, with a dark fore edge and veins running to its tip.
    c.polygon({Pt{80, 900}, Pt{300, 500}, Pt{620, 200}, Pt{900, 60}, Pt{980, 140}, Pt{800, 420},
               Pt{480, 760}, Pt{180, 960}},
              Mat::Sky);
    c.polyline({Pt{80, 900}, Pt{300, 500}, Pt{620, 200}, Pt{900, 60}}, 24, Mat::BaseDark);
    for (int i = 1; i <= cells; ++i) {
        const int t = i * 900 / (cells + 1);
        c.line(Pt{80 + t * 82 / 100, 900 - t * 84 / 100},
               Pt{180 + t * 80 / 100, 960 - t * 80 / 100}, 1, Mat::Sky, Dark);
    }
    c.line(Pt{120, 920}, Pt{930, 110}, 1, Mat::Sky, Dark);
}

void drawMothWing(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool eyespot = s.flag();
    // A broad soft wing, dusted, with a dark band and a ring on it.
    c.polygon({Pt{100, 880}, Pt{160, 380}, Pt{420, 120}, Pt{860, 60}, Pt{960, 240}, Pt{820, 600},
               Pt{480, 880}},
              Mat::Base);
    c.polyline({Pt{240, 800}, Pt{420, 420}, Pt{860, 180}}, 40, Mat::BaseDark);
    c.ellipse(600, 520, 120, 110, eyespot ? Mat::Accent : Mat::BaseDark);
    c.ellipse(600, 520, 50, 45, Mat::Paper, Light);
    c.line(Pt{100, 880}, Pt{820, 580}, 1, Mat::Base, Light);
}

void drawSlenderPincer(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int open = s.pick(3) * 40;
    // A jointed arm up to a narrow hand with two long thin fingers.
    c.line(Pt{60, 980}, Pt{200, 760}, 60, Mat::BaseDark);
    c.ellipse(200, 760, 70, 70, Mat::AccentDark);
    c.line(Pt{200, 760}, Pt{420, 600}, 70, Mat::Base);
    c.polygon({Pt{380, 520}, Pt{640, 300 - open}, Pt{940, 80 - open}, Pt{980, 120 - open},
               Pt{700, 400 - open / 2}, Pt{520, 620}},
              Mat::Base);
    c.polygon({Pt{500, 660}, Pt{760, 520}, Pt{990, 400}, Pt{990, 450}, Pt{780, 600}, Pt{540, 720}},
              Mat::Base);
    c.ellipse(480, 580, 170, 130, Mat::Base);
    c.line(Pt{420, 540}, Pt{880, 160 - open}, 1, Mat::Base, Light);
}

void drawPaw(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool fur = s.flag();
    // A furry foot from above: four toes with short dark claws round a broad pad.
    const Pt toes[] = {{200, 420}, {400, 260}, {624, 260}, {824, 420}};
    for (const Pt t : toes) {
        c.polygon(
            {Pt{t.u - 50, t.v - 60}, Pt{t.u + (t.u - 512) / 4, t.v - 220}, Pt{t.u + 50, t.v - 60}},
            Mat::Iron);
    }
    c.ellipse(512, 620, 360, 330, Mat::Base);
    c.rect(340, 800, 684, 1024, Mat::Base);
    for (const Pt t : toes) {
        c.ellipse(t.u, t.v + 40, 90, 100, Mat::Accent);
    }
    c.ellipse(512, 660, 180, 150, Mat::Accent);
    if (fur) {
        c.line(Pt{300, 900}, Pt{340, 1000}, 1, Mat::Base, Dark);
        c.line(Pt{720, 900}, Pt{680, 1000}, 1, Mat::Base, Dark);
    }
}

void drawFeatheredTalon(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int grip = s.pick(3) * 40;
    // An owl's leg is feathered down to the toes: a fluffy shank over bare toes and big hooks.
    const Pt ankle{520, 600};
    const Pt toes[] = {{150, 820}, {380, 930}, {680, 930}, {900, 700}};
    for (const Pt toe : toes) {
        c.line(ankle, toe, 36, Mat::AccentDark);
        const int hookU = toe.u + (toe.u < ankle.u ? -80 : 80);
        c.polygon({Pt{toe.u - 50, toe.v - 40}, Pt{hookU, toe.v + 80 + grip},
                   Pt{toe.u + 50, toe.v + 30 - grip / 2}},
                  Mat::Iron);
    }
    c.polygon({Pt{400, 0}, Pt{660, 0}, Pt{760, 420}, Pt{720, 660}, Pt{640, 600}, Pt{560, 700},
               Pt{480, 610}, Pt{390, 690}, Pt{320, 620}, Pt{300, 420}},
              Mat::Base);
    for (int v = 140; v < 560; v += 140) {
        c.polyline({Pt{380, v}, Pt{470, v + 60}, Pt{560, v}, Pt{650, v + 60}}, 1, Mat::Base, Dark);
    }
}

void drawRootedTooth(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spread = s.pick(3) * 40;
    // A tooth: a broad crown with cusps, a neck, and two roots tapering to points.
    c.polygon({Pt{140, 160}, Pt{300, 60}, Pt{512, 160}, Pt{724, 60}, Pt{884, 160}, Pt{900, 460},
               Pt{780, 560}, Pt{760 + spread, 960}, Pt{620, 940}, Pt{540, 640}, Pt{484, 640},
               Pt{404, 940}, Pt{264 - spread, 960}, Pt{244, 560}, Pt{124, 460}},
              Mat::Base);
    c.line(Pt{260, 200}, Pt{260, 460}, 1, Mat::Base, Light);
    c.line(Pt{180, 520}, Pt{844, 520}, 1, Mat::Base, Dark);
}

void drawPairedFangs(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int len = s.pick(3) * 40;
    // An open mouth: two long needle fangs hang from the upper lip over small teeth.
    c.ellipse(512, 560, 440, 300, Mat::Iron, Dark);
    c.polyline({Pt{60, 520}, Pt{300, 330}, Pt{512, 300}, Pt{724, 330}, Pt{964, 520}}, 70,
               Mat::Accent);
    c.polyline({Pt{100, 640}, Pt{300, 830}, Pt{512, 870}, Pt{724, 830}, Pt{924, 640}}, 70,
               Mat::Accent);
    for (const int u : {420, 512, 604}) {
        c.polygon({Pt{u - 40, 340}, Pt{u + 40, 340}, Pt{u, 440}}, Mat::Base);
    }
    for (const int u : {290, 734}) {
        c.polygon({Pt{u - 70, 350}, Pt{u + 70, 340}, Pt{u + 10, 660 + len}}, Mat::Base);
    }
}

void drawToothRow(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int teeth = 5 + s.pick(3);
    // A curved strip of jaw with a row of thin teeth all leaning back.
    c.polygon({Pt{40, 380}, Pt{500, 500}, Pt{980, 380}, Pt{980, 560}, Pt{500, 700}, Pt{40, 560}},
              Mat::Accent);
    for (int i = 0; i < teeth; ++i) {
        const int u = 100 + i * 840 / teeth;
        const int v = 420 + (u < 500 ? (u - 40) * 100 / 460 : (980 - u) * 100 / 480);
        c.polygon({Pt{u, v}, Pt{u + 70, v}, Pt{u + 90, v - 300}}, Mat::Base);
    }
}

void drawScorpionSting(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int curl = s.pick(3) * 40;
    // The end of a scorpion's tail: a swollen bulb and a curved hook of a point.
    c.rect(60, 60, 300, 260, Mat::BaseDark);
    c.ellipse(420, 420, 300, 260, Mat::Base);
    c.ellipse(340, 340, 100, 80, Mat::Base, Light);
    c.polygon({Pt{600, 560}, Pt{720, 400}, Pt{900, 600 + curl}, Pt{960, 900 + curl},
               Pt{840, 700 + curl}, Pt{700, 640}},
              Mat::Iron);
    c.line(Pt{200, 560}, Pt{560, 300}, 1, Mat::Base, Dark);
}

void drawLeafWing(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int veins = 4 + s.pick(2);
    // A long leaf-like wing: a midrib from root to tip and paired side veins.
    c.polygon({Pt{80, 940}, Pt{180, 600}, Pt{420, 300}, Pt{760, 100}, Pt{960, 60}, Pt{900, 280},
               Pt{680, 600}, Pt{360, 860}},
              Mat::Base);
    c.line(Pt{80, 940}, Pt{950, 70}, 1, Mat::BaseDark, Dark);
    for (int i = 1; i <= veins; ++i) {
        const int t = i * 870 / (veins + 1);
        const Pt p{80 + t, 940 - t};
        c.line(p, Pt{p.u - 40, p.v - 160}, 1, Mat::BaseDark, Dark);
        c.line(p, Pt{p.u + 160, p.v + 40}, 1, Mat::BaseDark, Dark);
    }
}

void drawMembrane(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int frills = 5 + s.pick(3);
    // A clear dome of membrane with a frilled rim and a few trailing threads.
    c.ellipse(512, 520, 440, 380, Mat::Sky);
    c.clearRect(0, 620, 1024, 1024);
    std::vector<Pt> rim{Pt{72, 600}};
    for (int i = 0; i < frills; ++i) {
        const int u = 72 + (i * 2 + 1) * 880 / (frills * 2);
        rim.push_back(Pt{u, 720});
        rim.push_back(Pt{72 + (i + 1) * 880 / frills, 600});
    }
    rim.push_back(Pt{952, 560});
    rim.push_back(Pt{72, 560});
    c.polygon(rim, Mat::Sky);
    c.ellipse(512, 380, 200, 160, Mat::Base, Light);
    for (const int u : {300, 512, 724}) {
        c.polyline({Pt{u, 720}, Pt{u - 40, 850}, Pt{u + 20, 990}}, 1, Mat::Sky, Dark);
    }
}

void drawVeil(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int tatters = 4 + s.pick(2);
    // A hood-like cloth hanging in folds, its hem torn into points.
    std::vector<Pt> cloth{Pt{300, 60}, Pt{724, 60}, Pt{900, 420}, Pt{960, 760}};
    for (int i = 0; i < tatters; ++i) {
        const int u = 960 - (i * 2 + 1) * 900 / (tatters * 2);
        cloth.push_back(Pt{u, 990 - (i % 2) * 80});
        cloth.push_back(Pt{960 - (i + 1) * 900 / tatters, 780});
    }
    cloth.push_back(Pt{120, 420});
    c.polygon(cloth, Mat::Base);
    c.ellipse(512, 300, 180, 160, Mat::BaseDark, Dark);
    for (const int u : {360, 512, 664}) {
        c.line(Pt{u, 480}, Pt{u + (u - 512) / 2, 880}, 1, Mat::Base, Light);
    }
}

void drawSharkFin(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int sweep = s.pick(3) * 40;
    // A tall fin swept back in a curve, standing on a strip of hide.
    c.polygon({Pt{80, 900}, Pt{300, 600}, Pt{520, 280}, Pt{760 + sweep, 40}, Pt{700 + sweep, 300},
               Pt{760, 600}, Pt{960, 900}},
              Mat::Base);
    c.rect(40, 860, 990, 980, Mat::Accent);
    c.line(Pt{280, 820}, Pt{660 + sweep, 160}, 1, Mat::Base, Light);
}

void drawRibbonFin(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const int wave = 40 + s.pick(3) * 30;
    // A long low fin in gentle waves, its soft rays fanning up from a strip of skin.
    std::vector<Pt> edge{Pt{20, 780}};
    for (int i = 0; i <= 6; ++i) {
        edge.push_back(Pt{60 + i * 150, 300 + (i % 2 == 0 ? -wave : wave)});
    }
    edge.push_back(Pt{1000, 780});
    c.polygon(edge, Mat::Base);
    for (int i = 0; i < 7; ++i) {
        c.line(Pt{100 + i * 140, 760}, Pt{80 + i * 150, 360}, 1, Mat::Base, Dark);
    }
    c.rect(0, 740, 1024, 940, Mat::Accent);
}

void drawEar(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int tip = s.pick(3) * 40;
    // A broad rounded ear rising to a point, its hollow ridged, a small flap at its foot.
    c.polygon({Pt{160, 980}, Pt{60, 700}, Pt{120, 420}, Pt{360, 140}, Pt{640 + tip, 20},
               Pt{820, 300}, Pt{940, 640}, Pt{860, 980}},
              Mat::Base);
    c.polygon(
        {Pt{300, 900}, Pt{240, 660}, Pt{360, 400}, Pt{600 + tip, 180}, Pt{720, 460}, Pt{740, 900}},
        Mat::Accent);
    for (int i = 0; i < 3; ++i) {
        c.line(Pt{330, 820 - i * 160}, Pt{680, 780 - i * 170}, 1, Mat::Accent, Dark);
    }
    c.polygon({Pt{240, 980}, Pt{300, 760}, Pt{420, 980}}, Mat::Base);
}

void drawSnout(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool whiskers = s.flag();
    // A tapering snout seen from the side, its fleshy tip and nostrils at the front.
    c.polygon({Pt{980, 160}, Pt{980, 860}, Pt{400, 760}, Pt{200, 640}, Pt{200, 400}, Pt{420, 260}},
              Mat::Base);
    c.ellipse(200, 520, 170, 190, Mat::Accent);
    c.ellipse(140, 460, 40, 50, Mat::AccentDark, Dark);
    c.ellipse(140, 600, 40, 50, Mat::AccentDark, Dark);
    if (whiskers) {
        c.line(Pt{420, 560}, Pt{300, 900}, 1, Mat::Base, Light);
    }
    c.line(Pt{500, 320}, Pt{960, 260}, 1, Mat::Base, Light);
}

void drawEyestalk(Canvas &c, Style &s) {
    c.keepAspect(2, 3);
    const int lean = s.pick(3) * 60 - 60;
    // A round eye on a long bending stalk rising from a knob.
    c.polyline({Pt{512, 980}, Pt{470, 700}, Pt{512 + lean, 420}}, 90, Mat::Base);
    c.ellipse(512, 960, 220, 90, Mat::Accent);
    c.ellipse(512 + lean, 250, 250, 220, Mat::Paper);
    c.ellipse(540 + lean, 260, 110, 110, Mat::Iron, Outline);
    c.ellipse(470 + lean, 200, 50, 40, Mat::Paper, Bright);
}

void drawCompoundEye(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool glint = s.flag();
    // A dome of many facets.
    c.ellipse(512, 512, 440, 420, Mat::Base);
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.at(x, y) == Mat::Base && (x % 3 == 0 || (y + (x / 3) * 2) % 3 == 0)) {
                c.shadeAt(x, y, Dark);
            }
        }
    }
    c.ellipse(380, 360, glint ? 110 : 80, glint ? 90 : 70, Mat::Base, Bright);
}

void drawHoneycomb(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool drip = s.flag();
    // A slab of wax cells, six-sided, some filled.
    c.polygon({Pt{160, 100}, Pt{860, 100}, Pt{980, 500}, Pt{860, 900}, Pt{160, 900}, Pt{40, 500}},
              Mat::Base);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int u = 250 + col * 260 + (row % 2) * 130;
            const int v = 240 + row * 260;
            if (u > 880) {
                continue;
            }
            c.polygon({Pt{u - 90, v - 50}, Pt{u, v - 100}, Pt{u + 90, v - 50}, Pt{u + 90, v + 50},
                       Pt{u, v + 100}, Pt{u - 90, v + 50}},
                      Mat::Accent);
        }
    }
    if (drip) {
        c.ellipse(700, 960, 60, 60, Mat::Accent);
    }
}

void drawSpiralShell(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int turns = 2 + s.pick(2);
    // A coiled shell with its mouth at the bottom right and the spiral winding in.
    c.ellipse(480, 500, 420, 400, Mat::Base);
    c.ellipse(820, 800, 170, 150, Mat::Accent);
    for (int i = 0; i < turns; ++i) {
        const int r = 320 - i * 300 / turns;
        c.ellipse(460 - i * 20, 480, r, r * 9 / 10, Mat::Base, i % 2 == 0 ? Dark : Mid);
        c.ellipse(460 - i * 20, 480, r - 50, r * 9 / 10 - 50, Mat::Base, i % 2 == 0 ? Mid : Light);
    }
    c.ellipse(400, 460, 50, 50, Mat::BaseDark);
}

} // namespace icon_art
