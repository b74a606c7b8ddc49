#include "icon_drawings.h"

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

} // namespace icon_art
