#include "icon_drawings.h"

#include <algorithm>

namespace icon_art {

void drawChair(Canvas &c, Style &s) {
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

void drawTable(Canvas &c, Style &s) {
    c.limitAspect(1, 1, 3, 1);
    const bool cloth = s.flag();
    c.rect(40, 300, 984, 440, Mat::Base);
    c.rect(130, 440, 250, 940, Mat::BaseDark);
    c.rect(774, 440, 894, 940, Mat::BaseDark);
    if (cloth) {
        c.rect(300, 280, 724, 560, Mat::Accent);
    }
}

void drawDoor(Canvas &c, Style &s) {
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

void drawChest(Canvas &c, Style &s) {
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

void drawBed(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool tall = s.flag();
    c.rect(40, tall ? 100 : 220, 140, 960, Mat::Base);
    c.rect(884, 400, 984, 960, Mat::Base);
    c.rect(140, 520, 884, 740, Mat::Base);
    c.rect(140, 400, 884, 540, Mat::Accent);
    c.rect(150, 360, 360, 520, Mat::Paper);
}

void drawStation(Canvas &c, Style &s) {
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

void drawAnvil(Canvas &c, Style &s) {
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

void drawFurnace(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool chimney = s.flag();
    c.rect(80, 200, 944, 980, Mat::Stone);
    c.ellipse(512, 640, 230, 200, Mat::Glow);
    c.rect(282, 640, 742, 840, Mat::Glow);
    c.rect(300, 760, 724, 840, Mat::Flame);
    if (chimney) {
        c.rect(620, 40, 820, 200, Mat::Stone);
    }
    c.rect(80, 180, 944, 260, Mat::Accent);
}

void drawCrate(Canvas &c, Style &s) {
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

void drawBookcase(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 1, 1);
    c.rect(60, 40, 964, 984, Mat::BaseDark);
    const Mat books[] = {Mat::Accent, Mat::Gem, Mat::Base, Mat::AccentDark, Mat::Paper};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int top = 100 + shelf * 300;
        int u = 140;
        while (u < 860) {
            const int w = 70 + s.pick(3) * 25;
            const int h = 160 + s.pick(3) * 30;
            c.rect(u, top + 250 - h, std::min(u + w, 884), top + 250, books[s.pick(5)]);
            u += w + 10;
        }
        c.rect(60, top + 250, 964, top + 300, Mat::Base);
    }
}

void drawClock(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 2, 3);
    const int hand = s.pick(4);
    c.rect(220, 40, 804, 980, Mat::Base);
    c.polygon({Pt{180, 120}, Pt{512, 0}, Pt{844, 120}}, Mat::Base);
    c.ellipse(512, 300, 220, 160, Mat::Paper);
    c.line(Pt{512, 300}, Pt{512, 190}, 1, Mat::Iron, Outline);
    static const Pt hands[4] = {{620, 300}, {400, 300}, {590, 370}, {430, 230}};
    c.line(Pt{512, 300}, hands[hand], 1, Mat::Iron, Outline);
    c.rect(380, 540, 644, 900, Mat::BaseDark);
    c.line(Pt{512, 540}, Pt{512, 780}, 12, Mat::Accent, Mid);
    c.ellipse(512, 800, 70, 70, Mat::Accent);
}

void drawPot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool band = s.flag();
    c.ellipse(512, 620, 400, 340, Mat::Base);
    c.rect(300, 120, 724, 360, Mat::Base);
    c.rect(240, 80, 784, 170, Mat::Accent);
    if (band) {
        c.rect(112, 560, 912, 640, Mat::Accent);
    }
}

void drawSofa(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool buttons = s.flag();
    // Seen from the front: a broad back, a rounded arm at each end, the seat between them.
    c.rect(140, 160, 884, 640, Mat::Base);
    c.ellipse(140, 430, 120, 110, Mat::Base);
    c.ellipse(884, 430, 120, 110, Mat::Base);
    c.rect(20, 430, 260, 860, Mat::Base);
    c.rect(764, 430, 1004, 860, Mat::Base);
    c.rect(260, 560, 764, 800, Mat::Accent);
    c.line(Pt{512, 560}, Pt{512, 800}, 1, Mat::AccentDark, Dark);
    c.rect(260, 800, 764, 860, Mat::BaseDark);
    c.rect(60, 860, 160, 990, Mat::BaseDark);
    c.rect(864, 860, 964, 990, Mat::BaseDark);
    if (buttons) {
        c.rect(360, 340, 400, 380, Mat::BaseDark);
        c.rect(624, 340, 664, 380, Mat::BaseDark);
    }
}

void drawPiano(Canvas &c, Style &s) {
    c.keepAspect(5, 4);
    const bool music = s.flag();
    // An upright piano: the tall case, the keyboard standing out in front, legs and pedals.
    c.rect(100, 40, 924, 560, Mat::Base);
    c.rect(60, 20, 964, 110, Mat::Base, Light);
    c.rect(40, 560, 984, 700, Mat::BaseDark);
    c.rect(70, 580, 954, 680, Mat::Paper);
    for (int u = 130; u < 930; u += 110) {
        c.rect(u, 580, u + 40, 630, Mat::Iron, Outline);
    }
    c.rect(160, 700, 864, 900, Mat::Base);
    c.rect(100, 700, 190, 990, Mat::BaseDark);
    c.rect(834, 700, 924, 990, Mat::BaseDark);
    c.rect(420, 900, 470, 960, Mat::Accent);
    c.rect(554, 900, 604, 960, Mat::Accent);
    if (music) {
        c.rect(380, 200, 644, 440, Mat::Paper);
        c.line(Pt{420, 280}, Pt{600, 280}, 1, Mat::Iron, Dark);
        c.line(Pt{420, 360}, Pt{600, 360}, 1, Mat::Iron, Dark);
    }
}

void drawDresser(Canvas &c, Style &s) {
    c.keepAspect(4, 5);
    const bool round = s.flag();
    // A dressing table: an oval mirror in an accent frame above a chest of drawers.
    if (round) {
        c.ellipse(512, 250, 260, 230, Mat::Accent);
        c.ellipse(512, 250, 190, 170, Mat::Glass);
    } else {
        c.ellipse(512, 250, 220, 240, Mat::Accent);
        c.ellipse(512, 250, 160, 180, Mat::Glass);
    }
    c.line(Pt{420, 180}, Pt{500, 120}, 14, Mat::Glass, Bright);
    c.rect(440, 470, 584, 540, Mat::Accent);
    c.rect(60, 520, 964, 600, Mat::Base, Light);
    c.rect(100, 600, 924, 920, Mat::Base);
    c.rect(150, 630, 874, 750, Mat::BaseDark);
    c.rect(150, 780, 874, 890, Mat::BaseDark);
    c.ellipse(512, 690, 40, 30, Mat::Accent);
    c.ellipse(512, 835, 40, 30, Mat::Accent);
    c.rect(110, 920, 200, 1000, Mat::BaseDark);
    c.rect(824, 920, 914, 1000, Mat::BaseDark);
}

void drawWardrobe(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 3, 4);
    const bool mirror = s.flag();
    // Two doors meeting in the middle under a cornice wider than the case, on short feet.
    c.rect(20, 20, 1004, 110, Mat::Base, Light);
    c.rect(80, 110, 944, 920, Mat::Base);
    c.rect(150, 170, 490, 860, Mat::Base, Dark);
    c.rect(534, 170, 874, 860, Mat::Base, Dark);
    c.line(Pt{512, 110}, Pt{512, 920}, 1, Mat::BaseDark, Outline);
    c.ellipse(450, 520, 36, 40, Mat::Accent);
    c.ellipse(574, 520, 36, 40, Mat::Accent);
    if (mirror) {
        c.rect(220, 240, 420, 440, Mat::Glass);
        c.rect(604, 240, 804, 440, Mat::Glass);
    }
    c.rect(100, 920, 220, 1000, Mat::BaseDark);
    c.rect(804, 920, 924, 1000, Mat::BaseDark);
}

void drawBathtub(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool foam = s.flag();
    // A deep tub with a rolled rim, brimming with water, on four clawed feet.
    c.ellipse(512, 420, 470, 420, Mat::Base);
    c.clearRect(0, 0, 1024, 340);
    c.rect(20, 300, 1004, 400, Mat::Base, Light);
    c.rect(80, 320, 944, 380, Mat::Glass);
    c.polyline({Pt{110, 300}, Pt{110, 120}, Pt{240, 120}, Pt{240, 200}}, 24, Mat::Iron);
    for (const int u : {200, 824}) {
        c.polygon({Pt{u - 60, 760}, Pt{u + 60, 760}, Pt{u + 40, 920}, Pt{u + 90, 990},
                   Pt{u - 90, 990}, Pt{u - 40, 920}},
                  Mat::Accent);
    }
    if (foam) {
        c.ellipse(600, 300, 120, 60, Mat::Glass, Bright);
        c.ellipse(760, 290, 80, 50, Mat::Glass, Bright);
    }
}

void drawSink(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool doors = s.flag();
    // A basin let into a cabinet, an iron tap arching over it.
    c.polyline({Pt{512, 420}, Pt{512, 160}, Pt{760, 160}, Pt{760, 300}}, 36, Mat::Iron);
    c.ellipse(420, 300, 50, 40, Mat::Iron);
    c.rect(60, 400, 964, 500, Mat::Base, Light);
    c.rect(200, 420, 824, 470, Mat::Glass);
    c.rect(120, 500, 904, 1000, Mat::Base);
    if (doors) {
        c.rect(180, 560, 492, 940, Mat::Base, Dark);
        c.rect(532, 560, 844, 940, Mat::Base, Dark);
        c.ellipse(440, 750, 30, 30, Mat::Accent);
        c.ellipse(584, 750, 30, 30, Mat::Accent);
    } else {
        c.rect(180, 560, 844, 940, Mat::Base, Dark);
        c.rect(400, 600, 624, 650, Mat::Accent);
    }
}

void drawBarrel(Canvas &c, Style &s) {
    c.keepAspect(4, 5);
    const bool bung = s.flag();
    // Staves that bulge at the waist, bound by hoops near each end.
    c.polygon({Pt{200, 40}, Pt{824, 40}, Pt{940, 300}, Pt{960, 512}, Pt{940, 724}, Pt{824, 984},
               Pt{200, 984}, Pt{84, 724}, Pt{64, 512}, Pt{84, 300}},
              Mat::Base);
    for (const int u : {330, 512, 694}) {
        c.line(Pt{u, 60}, Pt{u, 964}, 1, Mat::BaseDark, Dark);
    }
    c.rect(110, 200, 914, 280, Mat::Accent);
    c.rect(110, 744, 914, 824, Mat::Accent);
    c.rect(200, 40, 824, 100, Mat::Base, Light);
    if (bung) {
        c.ellipse(512, 512, 60, 60, Mat::AccentDark);
    }
}

} // namespace icon_art
