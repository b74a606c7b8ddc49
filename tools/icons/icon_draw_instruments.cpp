#include "icon_drawings.h"

#include <vector>

namespace icon_art {

namespace {

// Strings from the head of a neck down to the bridge.
void strings(Canvas &c, int top, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        const int u = 512 + (i * 2 - (count - 1)) * 14;
        c.line(Pt{u, top}, Pt{u, bottom}, 1, Mat::String, Light);
    }
}

} // namespace

void drawHarp(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int count = 5 + s.pick(2);
    // The pillar in front, the curving neck on top, the sound box slanting back to the base.
    c.line(Pt{210, 980}, Pt{880, 300}, 70, Mat::BaseDark);
    for (int i = 0; i < count; ++i) {
        const int u = 300 + i * 540 / count;
        const int neck = 200 + (u - 300) * (u - 300) / 1800 - (u - 300) / 5;
        c.line(Pt{u, neck}, Pt{u, 980 - (u - 210)}, 1, Mat::String, Light);
    }
    c.polyline({Pt{180, 120}, Pt{420, 220}, Pt{620, 150}, Pt{780, 170}, Pt{900, 300}}, 42,
               Mat::Base);
    c.line(Pt{180, 100}, Pt{200, 980}, 48, Mat::Base);
    c.ellipse(180, 90, 70, 70, Mat::Accent);
    c.rect(120, 940, 400, 1010, Mat::Accent);
}

void drawLute(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool rosette = s.flag();
    // A deep pear-shaped bowl, a neck and the peg box bent sharply back from its head.
    c.line(Pt{540, 110}, Pt{260, 250}, 56, Mat::AccentDark);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(470 - i * 90, 100 + i * 45, 30, 30, Mat::Iron);
    }
    c.rect(474, 110, 574, 460, Mat::Accent);
    c.polygon({Pt{440, 400}, Pt{610, 400}, Pt{900, 700}, Pt{150, 700}}, Mat::Base);
    c.ellipse(524, 720, 380, 280, Mat::Base);
    c.ellipse(524, 640, 100, 100, Mat::BaseDark, Outline);
    if (rosette) {
        c.ellipse(524, 640, 40, 40, Mat::Accent);
    }
    c.rect(410, 850, 638, 900, Mat::AccentDark);
    strings(c, 120, 870, 3);
}

void drawGuitar(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int pegs = 2 + s.pick(2);
    // A waisted body of two bouts, a long slim neck and a flat head with pegs.
    c.rect(450, 10, 574, 150, Mat::AccentDark);
    for (int i = 0; i < pegs; ++i) {
        c.ellipse(420, 40 + i * 45, 26, 20, Mat::Iron);
        c.ellipse(604, 40 + i * 45, 26, 20, Mat::Iron);
    }
    c.rect(484, 140, 540, 500, Mat::Accent);
    c.ellipse(512, 520, 230, 160, Mat::Base);
    c.ellipse(512, 800, 340, 210, Mat::Base);
    c.clearEllipse(230, 650, 70, 50);
    c.clearEllipse(794, 650, 70, 50);
    c.ellipse(512, 610, 80, 70, Mat::Iron, Outline);
    c.rect(412, 860, 612, 900, Mat::AccentDark);
    strings(c, 30, 880, 3);
}

void drawBanjo(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int hooks = 6 + s.pick(3) * 2;
    // A round drum of a body with a pale head, and a long slim neck.
    c.rect(470, 20, 554, 120, Mat::AccentDark);
    c.rect(486, 100, 538, 450, Mat::Accent);
    c.ellipse(512, 700, 300, 300, Mat::Base);
    c.ellipse(512, 700, 240, 240, Mat::Paper);
    for (int i = 0; i < hooks; ++i) {
        // Hooks round the rim, as points of a circle from a table of eighths.
        static const int dir[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                      {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
        const int k = i * 8 / hooks;
        c.ellipse(512 + dir[k][0] * 270 / 1000, 700 + dir[k][1] * 270 / 1000, 18, 18, Mat::Iron);
    }
    c.rect(440, 800, 584, 840, Mat::AccentDark);
    strings(c, 40, 820, 3);
}

void drawViolin(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bow = s.pick(3) * 40;
    // A small waisted body with f-holes, a scroll on top, and its bow alongside.
    c.ellipse(400, 90, 60, 70, Mat::AccentDark);
    c.rect(370, 120, 430, 400, Mat::AccentDark);
    c.ellipse(400, 470, 190, 140, Mat::Base);
    c.ellipse(400, 760, 240, 190, Mat::Base);
    c.clearEllipse(170, 610, 70, 60);
    c.clearEllipse(630, 610, 70, 60);
    c.line(Pt{310, 560}, Pt{320, 700}, 8, Mat::Base, Outline);
    c.line(Pt{490, 560}, Pt{480, 700}, 8, Mat::Base, Outline);
    c.rect(340, 780, 460, 810, Mat::AccentDark);
    for (int i = -1; i <= 1; ++i) {
        c.line(Pt{400 + i * 14, 130}, Pt{400 + i * 14, 790}, 1, Mat::String, Light);
    }
    c.line(Pt{860 - bow, 980}, Pt{900, 40}, 14, Mat::Wood);
    c.line(Pt{800 - bow, 960}, Pt{860, 60}, 6, Mat::String, Light);
    c.rect(820 - bow, 900, 900 - bow, 990, Mat::Accent);
}

void drawDrum(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int zigs = 3 + s.pick(2);
    // A drum from the side, laced between its hoops, with two crossed sticks above.
    c.line(Pt{200, 60}, Pt{600, 380}, 20, Mat::Wood);
    c.line(Pt{824, 60}, Pt{424, 380}, 20, Mat::Wood);
    c.ellipse(200, 60, 44, 44, Mat::Wood, Light);
    c.ellipse(824, 60, 44, 44, Mat::Wood, Light);
    c.rect(150, 460, 874, 880, Mat::Base);
    c.ellipse(512, 880, 362, 100, Mat::Base);
    c.ellipse(512, 460, 362, 110, Mat::Accent);
    c.ellipse(512, 460, 320, 80, Mat::Paper);
    c.rect(150, 820, 874, 880, Mat::Accent);
    std::vector<Pt> lace;
    for (int i = 0; i <= zigs * 2; ++i) {
        lace.push_back(Pt{170 + i * 684 / (zigs * 2), i % 2 == 0 ? 560 : 800});
    }
    for (std::size_t i = 0; i + 1 < lace.size(); ++i) {
        c.line(lace[i], lace[i + 1], 10, Mat::String);
    }
}

void drawTambourine(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool ribbon = s.flag();
    // A deep hoop with a stretched head, face on, with pairs of jingles set in slots of the rim.
    if (ribbon) {
        c.polyline({Pt{512, 900}, Pt{430, 990}, Pt{560, 1010}}, 24, Mat::Accent);
    }
    c.ellipse(512, 490, 470, 470, Mat::Base);
    c.ellipse(512, 490, 300, 300, Mat::Paper);
    static const int dir[5][2] = {{0, -1000}, {951, -309}, {588, 809}, {-588, 809}, {-951, -309}};
    for (const auto &d : dir) {
        const int u = 512 + d[0] * 385 / 1000;
        const int v = 490 + d[1] * 385 / 1000;
        c.ellipse(u, v, 95, 95, Mat::Iron, Outline);
        c.ellipse(u, v, 70, 70, Mat::Glow, Light);
    }
}

void drawFlute(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int holes = 4 + s.pick(3);
    // A slim tube lying across, the lip hole near its capped head and a row of finger holes.
    c.line(diag(60, 0), diag(970, 0), 64, Mat::Base);
    c.line(diag(40, 0), diag(120, 0), 76, Mat::Accent);
    c.line(diag(900, 0), diag(990, 0), 76, Mat::Accent);
    const Pt lip = diag(800, 0);
    c.ellipse(lip.u, lip.v, 40, 40, Mat::Iron, Outline);
    for (int i = 0; i < holes; ++i) {
        const Pt k = diag(200 + i * 480 / holes, 0);
        c.ellipse(k.u, k.v, 30, 30, Mat::Iron, Outline);
    }
}

void drawOcarina(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool fifth = s.flag();
    // A rounded clay body with a short mouthpiece and finger holes on top.
    c.polygon({Pt{720, 360}, Pt{1000, 300}, Pt{1000, 480}, Pt{760, 560}}, Mat::Base);
    c.ellipse(460, 560, 420, 300, Mat::Base);
    c.rect(940, 330, 990, 450, Mat::BaseDark, Dark);
    c.rect(640, 420, 740, 470, Mat::Iron, Outline);
    const Pt holes[] = {{260, 450}, {380, 400}, {500, 400}, {250, 650}, {620, 440}};
    for (int i = 0; i < (fifth ? 5 : 4); ++i) {
        c.ellipse(holes[i].u, holes[i].v, 34, 30, Mat::Iron, Outline);
    }
    c.line(Pt{220, 340}, Pt{520, 300}, 10, Mat::Accent);
}

void drawAccordion(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int folds = 5 + s.pick(3);
    // Pleated bellows between two boards: keys on the right board, buttons on the left.
    c.rect(300, 200, 724, 860, Mat::Accent);
    for (int i = 1; i < folds; ++i) {
        const int u = 300 + i * 424 / folds;
        c.line(Pt{u, 210}, Pt{u, 850}, 8, Mat::AccentDark, Dark);
    }
    c.rect(300, 160, 724, 220, Mat::Iron);
    c.rect(300, 840, 724, 900, Mat::Iron);
    c.rect(60, 120, 320, 940, Mat::Base);
    c.rect(704, 120, 964, 940, Mat::Base);
    for (int i = 0; i < 5; ++i) {
        c.rect(760, 200 + i * 140, 920, 300 + i * 140, Mat::Paper);
        c.rect(760, 270 + i * 140, 860, 320 + i * 140, Mat::Iron, Outline);
    }
    for (int i = 0; i < 4; ++i) {
        c.ellipse(150 + (i % 2) * 90, 300 + i * 130, 34, 34, Mat::Paper);
    }
}

void drawBagpipe(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tartan = s.flag();
    // A plump bag with three drones over the shoulder, a blowpipe and a chanter below.
    c.line(Pt{360, 440}, Pt{120, 60}, 26, Mat::Wood);
    c.line(Pt{440, 420}, Pt{330, 40}, 26, Mat::Wood);
    c.line(Pt{520, 420}, Pt{560, 90}, 26, Mat::Wood);
    for (const Pt tip : {Pt{120, 60}, Pt{330, 40}, Pt{560, 90}}) {
        c.ellipse(tip.u, tip.v, 50, 40, Mat::Accent);
    }
    c.line(Pt{700, 500}, Pt{950, 330}, 18, Mat::Wood);
    c.line(Pt{560, 860}, Pt{720, 1000}, 26, Mat::Wood);
    c.ellipse(480, 640, 330, 270, Mat::Base);
    if (tartan) {
        c.line(Pt{300, 420}, Pt{300, 860}, 16, Mat::Accent, Mid);
        c.line(Pt{560, 380}, Pt{560, 900}, 16, Mat::Accent, Mid);
        c.line(Pt{160, 560}, Pt{800, 560}, 16, Mat::Accent, Mid);
        c.line(Pt{160, 760}, Pt{800, 760}, 16, Mat::Accent, Mid);
    } else {
        c.line(Pt{200, 480}, Pt{720, 860}, 16, Mat::Accent, Mid);
        c.line(Pt{200, 800}, Pt{720, 420}, 16, Mat::Accent, Mid);
    }
}

void drawMusicNote(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool beamed = s.flag();
    // A note as written: a slanted oval head on a stem, with its flag, or two beamed.
    if (beamed) {
        c.ellipse(270, 800, 170, 120, Mat::Base);
        c.ellipse(750, 720, 170, 120, Mat::Base);
        c.rect(380, 180, 440, 800, Mat::Base);
        c.rect(860, 100, 920, 720, Mat::Base);
        c.polygon({Pt{380, 180}, Pt{920, 100}, Pt{920, 240}, Pt{380, 320}}, Mat::Base);
        return;
    }
    c.ellipse(400, 790, 220, 160, Mat::Base);
    c.rect(560, 90, 624, 790, Mat::Base);
    c.polygon({Pt{600, 90}, Pt{680, 90}, Pt{900, 330}, Pt{860, 560}, Pt{800, 380}, Pt{600, 300}},
              Mat::Base);
    c.ellipse(340, 740, 60, 40, Mat::Base, Bright);
}

} // namespace icon_art
