#include "icon_drawings.h"

namespace icon_art {

void drawBanner(Canvas &c, Style &s) {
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

void drawMusicBox(Canvas &c, Style &s) {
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

void drawTrophy(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool handles = s.flag();
    if (handles) {
        c.ellipse(230, 300, 140, 140, Mat::Base);
        c.ellipse(794, 300, 140, 140, Mat::Base);
        c.clearEllipse(230, 300, 70, 70);
        c.clearEllipse(794, 300, 70, 70);
    }
    c.polygon({Pt{240, 100}, Pt{784, 100}, Pt{720, 460}, Pt{560, 580}, Pt{464, 580}, Pt{304, 460}},
              Mat::Base);
    c.rect(450, 560, 574, 760, Mat::Base);
    c.rect(260, 760, 764, 960, Mat::Accent);
}

void drawStatue(Canvas &c, Style &s) {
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

void drawPainting(Canvas &c, Style &s) {
    const int hill = s.pick(3);
    c.rect(40, 80, 984, 944, Mat::Accent);
    c.rect(150, 190, 874, 834, Mat::Base);
    c.polygon({Pt{150, 834}, Pt{150, 600 - hill * 60}, Pt{500, 520}, Pt{874, 650}, Pt{874, 834}},
              Mat::BaseDark);
    c.ellipse(700, 360, 80, 80, Mat::Glow);
}

void drawTombstone(Canvas &c, Style &s) {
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

void drawMapScrap(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool marked = s.flag();
    const int bend = s.pick(3) * 60;
    // A torn scrap of parchment: one straight edge, the others ragged.
    c.polygon({Pt{60, 80}, Pt{940, 80}, Pt{900, 260}, Pt{960, 420}, Pt{880, 600}, Pt{940, 760},
               Pt{860, 940}, Pt{640, 880}, Pt{480, 960}, Pt{300, 880}, Pt{120, 940}, Pt{60, 700}},
              Mat::Paper);
    c.polygon({Pt{160, 220}, Pt{420, 160 + bend}, Pt{620, 300}, Pt{560, 520}, Pt{700, 700},
               Pt{420, 780}, Pt{220, 620}, Pt{260, 420}},
              Mat::Base);
    c.polyline({Pt{140, 860}, Pt{300, 700}, Pt{480, 640}, Pt{720, 380}}, 1, Mat::AccentDark, Mid);
    if (marked) {
        c.line(Pt{680, 300}, Pt{800, 420}, 16, Mat::Accent);
        c.line(Pt{800, 300}, Pt{680, 420}, 16, Mat::Accent);
    }
}

void drawTotem(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 2, 3);
    const int faces = 2 + s.pick(2);
    const bool beak = s.flag();
    // A carved pole of stacked faces under a pair of spread wings.
    const int top = 260;
    const int step = (900 - top) / faces;
    c.rect(120, 900, 904, 1000, Mat::Accent);
    for (int i = 0; i < faces; ++i) {
        const int v = top + i * step;
        c.rect(260, v, 764, v + step - 20, i % 2 == 0 ? Mat::Base : Mat::BaseDark);
        c.rect(340, v + step / 4, 460, v + step / 4 + 50, Mat::Iron, Outline);
        c.rect(564, v + step / 4, 684, v + step / 4 + 50, Mat::Iron, Outline);
        c.rect(400, v + step * 3 / 5, 624, v + step * 3 / 5 + 40, Mat::Accent);
    }
    c.polygon({Pt{512, top}, Pt{40, 80}, Pt{120, top + 40}}, Mat::Base);
    c.polygon({Pt{512, top}, Pt{984, 80}, Pt{904, top + 40}}, Mat::Base);
    c.ellipse(512, 170, 150, 130, Mat::Base);
    if (beak) {
        c.polygon({Pt{440, 200}, Pt{512, 330}, Pt{584, 200}}, Mat::Accent);
    }
}

void drawBirdCage(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool swing = s.flag();
    // A domed cage of thin bars hanging from a ring, a bird perched inside.
    c.ellipse(512, 60, 70, 60, Mat::Base);
    c.clearEllipse(512, 60, 30, 25);
    c.ellipse(512, 420, 400, 300, Mat::Base);
    c.clearEllipse(512, 420, 360, 260);
    c.clearRect(0, 420, 1024, 1024);
    for (const int u : {112, 272, 432, 592, 752, 912}) {
        c.line(Pt{u, 420}, Pt{u, 880}, 10, Mat::Base);
    }
    c.line(Pt{512, 120}, Pt{512, 420}, 10, Mat::Base);
    c.rect(60, 860, 964, 960, Mat::Base, Light);
    c.rect(112, 410, 912, 440, Mat::Base);
    // The bird: a round body, a head with a beak, on a perch.
    const int perch = swing ? 640 : 700;
    c.line(Pt{272, perch}, Pt{752, perch}, 12, Mat::BaseDark);
    c.ellipse(500, perch - 110, 120, 100, Mat::Accent);
    c.ellipse(400, perch - 220, 70, 65, Mat::Accent);
    c.polygon({Pt{330, perch - 240}, Pt{260, perch - 210}, Pt{336, perch - 190}}, Mat::Flame);
    c.polygon({Pt{600, perch - 140}, Pt{740, perch - 60}, Pt{610, perch - 60}}, Mat::AccentDark);
}

void drawObelisk(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 1, 2);
    const bool glyphs = s.flag();
    // A tall pillar narrowing to a pointed cap, on two steps.
    c.polygon({Pt{330, 170}, Pt{694, 170}, Pt{760, 860}, Pt{264, 860}}, Mat::Base);
    c.polygon({Pt{512, 10}, Pt{694, 170}, Pt{330, 170}}, Mat::Base, Light);
    c.polygon({Pt{512, 170}, Pt{694, 170}, Pt{760, 860}, Pt{512, 860}}, Mat::BaseDark);
    c.rect(180, 860, 844, 930, Mat::Accent);
    c.rect(100, 930, 924, 1000, Mat::AccentDark);
    if (glyphs) {
        for (const int v : {320, 480, 640}) {
            c.rect(400, v, 470, v + 60, Mat::BaseDark, Dark);
        }
    } else {
        c.line(Pt{430, 300}, Pt{430, 760}, 1, Mat::BaseDark, Dark);
    }
}

void drawScarecrow(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool patch = s.flag();
    // A pole and a cross-bar in a shirt, straw at the cuffs, a sack head under a wide hat.
    c.line(Pt{512, 300}, Pt{512, 1000}, 30, Mat::Wood);
    c.line(Pt{80, 420}, Pt{944, 420}, 24, Mat::Wood);
    c.polygon({Pt{140, 360}, Pt{884, 360}, Pt{884, 480}, Pt{700, 480}, Pt{680, 760}, Pt{344, 760},
               Pt{324, 480}, Pt{140, 480}},
              Mat::Accent);
    for (const int u : {60, 964}) {
        const int d = u < 512 ? -1 : 1;
        c.polygon({Pt{u - d * 80, 380}, Pt{u + d * 40, 330}, Pt{u + d * 60, 420},
                   Pt{u + d * 40, 510}, Pt{u - d * 80, 460}},
                  Mat::Glow);
    }
    c.ellipse(512, 250, 130, 120, Mat::Paper);
    c.rect(460, 220, 490, 250, Mat::Iron, Outline);
    c.rect(534, 220, 564, 250, Mat::Iron, Outline);
    c.rect(230, 120, 794, 160, Mat::Base);
    c.polygon({Pt{380, 130}, Pt{420, 20}, Pt{604, 20}, Pt{644, 130}}, Mat::Base);
    if (patch) {
        c.rect(560, 560, 640, 640, Mat::AccentDark);
    }
}

} // namespace icon_art
