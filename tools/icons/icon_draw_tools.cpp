#include "icon_drawings.h"

#include <vector>

namespace icon_art {

void drawSextant(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int arm = 330 + s.pick(3) * 90;
    // A sixth of a circle hanging from its centre: two radii and the graduated arc.
    const Pt apex{512, 110};
    c.line(apex, Pt{190, 820}, 34, Mat::Base);
    c.line(apex, Pt{834, 820}, 34, Mat::Base);
    c.polyline({Pt{170, 800}, Pt{340, 900}, Pt{512, 930}, Pt{684, 900}, Pt{854, 800}}, 52,
               Mat::Base);
    c.polyline({Pt{230, 840}, Pt{360, 900}, Pt{512, 920}, Pt{664, 900}, Pt{794, 840}}, 10,
               Mat::Base, Light);
    c.line(Pt{300, 430}, Pt{724, 430}, 26, Mat::Base);
    // The telescope across the frame and the swinging index arm with its mirror.
    c.rect(250, 330, 780, 410, Mat::Iron);
    c.rect(730, 310, 800, 430, Mat::Iron, Dark);
    c.line(apex, Pt{arm, 900}, 22, Mat::Accent);
    c.rect(450, 70, 574, 190, Mat::Glass);
    c.ellipse(apex.u, apex.v + 30, 40, 40, Mat::AccentDark);
}

void drawPedometer(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int needle = s.pick(3);
    // An upright case with a belt clip on top, a dial and the print of a foot beneath it.
    c.rect(400, 40, 624, 200, Mat::Iron);
    c.clearRect(450, 90, 574, 200);
    c.polygon({Pt{290, 180}, Pt{734, 180}, Pt{820, 300}, Pt{820, 860}, Pt{734, 980}, Pt{290, 980},
               Pt{204, 860}, Pt{204, 300}},
              Mat::Base);
    c.ellipse(512, 410, 230, 170, Mat::Paper);
    c.ellipse(512, 430, 30, 30, Mat::Iron);
    const Pt tips[] = {{400, 330}, {512, 280}, {630, 330}};
    c.line(Pt{512, 430}, tips[needle], 12, Mat::Iron);
    c.ellipse(500, 830, 70, 100, Mat::Accent);
    c.ellipse(560, 690, 32, 32, Mat::Accent);
    c.ellipse(460, 684, 28, 28, Mat::Accent);
}

void drawRadio(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool knobs = s.flag();
    c.line(Pt{820, 320}, Pt{980, 30}, 10, Mat::Iron);
    c.ellipse(980, 30, 26, 26, Mat::Iron);
    c.polyline({Pt{240, 330}, Pt{300, 140}, Pt{724, 140}, Pt{784, 330}}, 30, Mat::Accent);
    c.rect(60, 300, 964, 960, Mat::Base);
    // The speaker behind its grille, the tuning window and its knobs.
    c.ellipse(320, 640, 200, 230, Mat::AccentDark);
    for (int v = 480; v <= 800; v += 80) {
        c.line(Pt{160, v}, Pt{480, v}, 14, Mat::Accent, Light);
    }
    c.rect(580, 420, 900, 580, Mat::Paper);
    c.line(Pt{700, 430}, Pt{700, 570}, 8, Mat::Iron, Dark);
    c.ellipse(650, 770, 70, 70, Mat::Iron);
    if (knobs) {
        c.ellipse(830, 770, 70, 70, Mat::Iron);
    } else {
        c.rect(780, 720, 900, 820, Mat::Iron);
    }
}

void drawWireCutter(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spread = s.pick(3) * 40;
    // Pliers: two fat grips spreading down from the pivot, short iron jaws meeting above it.
    c.polygon({Pt{440, 520}, Pt{300, 700}, Pt{150 - spread, 990}, Pt{330 - spread, 1000},
               Pt{450, 760}, Pt{530, 560}},
              Mat::Base);
    c.polygon({Pt{584, 520}, Pt{724, 700}, Pt{874 + spread, 990}, Pt{694 + spread, 1000},
               Pt{574, 760}, Pt{494, 560}},
              Mat::Base);
    c.polygon({Pt{380, 560}, Pt{330, 300}, Pt{420, 80}, Pt{520, 60}, Pt{540, 540}}, Mat::Iron);
    c.polygon({Pt{644, 560}, Pt{694, 300}, Pt{604, 80}, Pt{504, 60}, Pt{484, 540}}, Mat::Iron);
    c.line(Pt{512, 90}, Pt{512, 420}, 6, Mat::Iron, Outline);
    c.ellipse(512, 500, 80, 80, Mat::Accent);
    c.ellipse(512, 500, 30, 30, Mat::Accent, Light);
}

void drawBugNet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int sag = s.pick(3) * 40;
    // A long handle, a hoop and the mesh bag hanging from it.
    c.line(Pt{60, 980}, Pt{470, 560}, 30, Mat::Accent);
    c.polygon({Pt{420, 330}, Pt{960, 330}, Pt{800 + sag, 760 + sag}, Pt{640, 700}}, Mat::String);
    for (int i = 1; i <= 3; ++i) {
        c.line(Pt{420 + i * 135, 330}, Pt{640 + i * 55 + sag * i / 4, 720 + sag * i / 4}, 4,
               Mat::String, Dark);
    }
    c.line(Pt{500, 480}, Pt{900, 480}, 4, Mat::String, Dark);
    c.line(Pt{570, 620}, Pt{840, 620}, 4, Mat::String, Dark);
    c.ellipse(690, 330, 300, 110, Mat::Base);
    c.clearEllipse(690, 330, 240, 60);
    c.ellipse(690, 330, 240, 60, Mat::String, Light);
}

void drawConch(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool canal = s.flag();
    // A spiral shell: whorls shrinking toward the spire at the top left, banded, and the wide
    // opening of the body whorl at the bottom right.
    static const int whorls[4][4] = {
        {600, 600, 360, 330}, {360, 370, 220, 190}, {210, 220, 130, 110}, {110, 110, 70, 60}};
    for (int i = 0; i < 4; ++i) {
        const int *w = whorls[i];
        c.ellipse(w[0], w[1], w[2], w[3], i % 2 == 0 ? Mat::Base : Mat::BaseDark);
    }
    if (canal) {
        c.polygon({Pt{640, 880}, Pt{780, 1010}, Pt{860, 860}}, Mat::Base);
    }
    c.ellipse(680, 680, 220, 250, Mat::Accent, Light);
    c.ellipse(700, 700, 130, 170, Mat::AccentDark, Dark);
}

} // namespace icon_art
