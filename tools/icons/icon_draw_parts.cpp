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
