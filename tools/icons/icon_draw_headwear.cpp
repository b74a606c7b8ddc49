#include "icon_drawings.h"

#include <vector>

namespace icon_art {

// Headwear seen from the front, each by the outline that names it.

namespace {

// The arc of a headband seen from the front, from ear to ear.
void headband(Canvas &c, int v) {
    c.polyline({Pt{120, v + 260}, Pt{220, v + 60}, Pt{512, v}, Pt{804, v + 60}, Pt{904, v + 260}},
               40, Mat::BaseDark);
}

} // namespace

void drawTopHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int crown = 60 + s.pick(3) * 40;
    c.polygon({Pt{300, crown}, Pt{724, crown}, Pt{700, 780}, Pt{324, 780}}, Mat::Base);
    c.ellipse(512, crown, 212, 50, Mat::Base, Light);
    c.ellipse(512, 820, 470, 110, Mat::Base);
    c.rect(314, 620, 710, 720, Mat::Accent);
}

void drawStrawHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int weave = 3 + s.pick(2);
    c.ellipse(512, 640, 500, 200, Mat::Base);
    c.ellipse(512, 460, 250, 210, Mat::Base);
    for (int i = 1; i <= weave; ++i) {
        const int r = 260 + i * 220 / (weave + 1);
        c.ellipse(512, 660, r, r * 2 / 5, Mat::Base, Dark);
        c.ellipse(512, 660, r - 12, r * 2 / 5 - 10, Mat::Base);
    }
    c.ellipse(512, 650, 250, 70, Mat::Base);
    c.rect(262, 520, 762, 600, Mat::Accent);
}

void drawBowlerHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int dome = 300 + s.pick(3) * 20;
    c.ellipse(512, 640, dome, 420, Mat::Base);
    c.clearRect(0, 640, kBox, kBox);
    c.ellipse(512, 680, 420, 90, Mat::Base);
    c.ellipse(512, 660, 340, 50, Mat::Base, Dark);
    c.rect(512 - dome, 540, 512 + dome, 610, Mat::Accent);
    c.ellipse(400, 340, 60, 80, Mat::Base, Bright);
}

void drawSunHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tails = s.flag();
    // A floppy brim far wider than the crown, a ribbon round it.
    c.polygon({Pt{10, 640}, Pt{160, 480}, Pt{512, 430}, Pt{864, 480}, Pt{1014, 640}, Pt{880, 760},
               Pt{512, 800}, Pt{144, 760}},
              Mat::Base);
    c.ellipse(512, 470, 240, 230, Mat::Base);
    c.ellipse(512, 560, 240, 60, Mat::Base, Dark);
    c.rect(272, 470, 752, 550, Mat::Accent);
    if (tails) {
        c.polygon({Pt{700, 520}, Pt{820, 900}, Pt{740, 900}, Pt{660, 540}}, Mat::Accent);
    }
}

void drawBeret(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int tilt = s.pick(3) * 40;
    // A soft flat disc worn tilted, a stalk on top and a band beneath.
    c.ellipse(540, 470 + tilt / 2, 450, 230, Mat::Base);
    c.ellipse(420, 400, 180, 80, Mat::Base, Light);
    c.rect(300, 640, 724, 740, Mat::BaseDark);
    c.line(Pt{560, 250 + tilt / 2}, Pt{580, 160 + tilt / 2}, 26, Mat::Accent);
}

void drawFez(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int swing = s.pick(3) * 60;
    // A short flat-topped cone with a tassel hanging from the top.
    c.polygon({Pt{320, 200}, Pt{704, 200}, Pt{790, 880}, Pt{234, 880}}, Mat::Base);
    c.ellipse(512, 200, 192, 50, Mat::Base, Light);
    c.polyline({Pt{512, 200}, Pt{780, 220}, Pt{800 + swing / 2, 500}}, 14, Mat::Accent);
    c.polygon({Pt{760 + swing / 2, 480}, Pt{850 + swing / 2, 480}, Pt{880 + swing / 2, 700},
               Pt{730 + swing / 2, 700}},
              Mat::Accent);
}

void drawBandana(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int dots = 3 + s.pick(3);
    // A scarf tied over the head: a rounded cap of cloth with the knot's ends to one side.
    c.ellipse(480, 640, 400, 420, Mat::Base);
    c.clearRect(0, 700, kBox, kBox);
    c.rect(80, 640, 880, 720, Mat::BaseDark);
    c.polygon({Pt{840, 660}, Pt{1000, 760}, Pt{930, 900}, Pt{820, 720}}, Mat::Base);
    c.polygon({Pt{840, 680}, Pt{900, 960}, Pt{780, 960}, Pt{800, 720}}, Mat::Base);
    c.ellipse(860, 680, 60, 60, Mat::BaseDark);
    for (int i = 0; i < dots; ++i) {
        c.ellipse(220 + i * 520 / dots, 400 + (i % 2) * 140, 40, 40, Mat::Accent);
    }
}

void drawFlowerCrown(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int flowers = 3 + s.pick(2);
    // A green wreath seen from the front with big blossoms along it.
    c.ellipse(512, 560, 470, 260, Mat::Base);
    c.clearEllipse(512, 560, 380, 170);
    for (int i = 0; i < flowers; ++i) {
        const int u = 150 + i * 724 / (flowers - 1);
        const int dv = (u - 512) * (u - 512) / 1400;
        const int v = 760 - dv;
        c.ellipse(u, v, 140, 140, Mat::Accent);
        c.ellipse(u, v, 50, 50, Mat::Glow, Mid);
    }
}

void drawGoggles(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool rivets = s.flag();
    // Two round lenses in thick rims, joined by a bridge, on a strap.
    c.rect(20, 420, 1004, 600, Mat::Base);
    c.ellipse(290, 512, 230, 400, Mat::Iron);
    c.ellipse(734, 512, 230, 400, Mat::Iron);
    c.ellipse(290, 512, 160, 290, Mat::Accent);
    c.ellipse(734, 512, 160, 290, Mat::Accent);
    c.ellipse(240, 420, 50, 90, Mat::Accent, Bright);
    c.ellipse(684, 420, 50, 90, Mat::Accent, Bright);
    if (rivets) {
        c.ellipse(290, 140, 30, 50, Mat::Glow, Mid);
        c.ellipse(734, 140, 30, 50, Mat::Glow, Mid);
    }
}

void drawHeadband(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool stripe = s.flag();
    // A broad band across the forehead, tied at the side with two loose ends.
    c.polygon({Pt{60, 420}, Pt{512, 330}, Pt{964, 420}, Pt{964, 640}, Pt{512, 560}, Pt{60, 640}},
              Mat::Base);
    if (stripe) {
        c.polygon(
            {Pt{60, 510}, Pt{512, 420}, Pt{964, 510}, Pt{964, 550}, Pt{512, 470}, Pt{60, 550}},
            Mat::Accent);
    }
    c.ellipse(900, 540, 80, 90, Mat::BaseDark);
    c.polygon({Pt{880, 600}, Pt{980, 920}, Pt{900, 940}, Pt{840, 620}}, Mat::Base);
    c.polygon({Pt{900, 600}, Pt{780, 900}, Pt{720, 860}, Pt{860, 600}}, Mat::Base);
}

void drawTiara(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int points = 2 + s.pick(2);
    // A slim curved band rising to a tall point in the middle, with a jewel set in it.
    c.polyline({Pt{60, 860}, Pt{300, 740}, Pt{512, 710}, Pt{724, 740}, Pt{964, 860}}, 40,
               Mat::Base);
    c.polygon({Pt{360, 740}, Pt{512, 160}, Pt{664, 740}}, Mat::Base);
    for (int i = 1; i < points; ++i) {
        const int du = i * 300 / points;
        c.polygon({Pt{512 - du - 120, 760}, Pt{512 - du - 40, 440}, Pt{512 - du + 40, 740}},
                  Mat::Base);
        c.polygon({Pt{512 + du + 120, 760}, Pt{512 + du + 40, 440}, Pt{512 + du - 40, 740}},
                  Mat::Base);
    }
    c.ellipse(512, 520, 80, 110, Mat::Accent);
    c.ellipse(490, 490, 24, 30, Mat::Accent, Bright);
}

void drawWitchHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bend = s.pick(3) * 50;
    // A wide flat brim under a tall cone whose tip flops over to the side.
    c.ellipse(512, 840, 500, 120, Mat::Base);
    c.polygon(
        {Pt{280, 830}, Pt{744, 830}, Pt{600, 320}, Pt{820 + bend / 2, 120 + bend}, Pt{520, 260}},
        Mat::Base);
    c.rect(300, 700, 730, 790, Mat::Accent);
    c.rect(470, 690, 560, 800, Mat::Iron, Light);
}

void drawPartyHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int stripes = 2 + s.pick(2);
    // A tall striped cone without a brim, a pompom on its tip.
    c.polygon({Pt{512, 120}, Pt{780, 960}, Pt{244, 960}}, Mat::Base);
    for (int i = 1; i <= stripes; ++i) {
        const int v = 120 + i * 840 / (stripes + 1);
        const int half = (v - 120) * 268 / 840;
        c.polygon({Pt{512 - half, v - 50}, Pt{512 + half, v + 30}, Pt{512 + half + 10, v + 90},
                   Pt{512 - half - 10, v + 10}},
                  Mat::Accent);
    }
    c.ellipse(512, 110, 100, 100, Mat::Accent);
}

void drawBunnyEars(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int flop = s.pick(3) * 60;
    // Two long upright ears, pink inside, on a headband.
    headband(c, 720);
    c.ellipse(360, 400, 110, 340, Mat::Base);
    c.ellipse(360, 420, 50, 260, Mat::Accent);
    c.polygon({Pt{600, 740}, Pt{560, 300}, Pt{700 + flop, 60}, Pt{800 + flop, 120}, Pt{700, 740}},
              Mat::Base);
    c.polygon({Pt{620, 660}, Pt{610, 330}, Pt{720 + flop, 130}, Pt{660, 660}}, Mat::Accent);
}

void drawCatEars(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int lean = s.pick(3) * 40;
    // Two pointed ears standing apart on a headband, pink inside.
    c.polyline({Pt{60, 980}, Pt{200, 740}, Pt{512, 640}, Pt{824, 740}, Pt{964, 980}}, 50,
               Mat::BaseDark);
    c.polygon({Pt{110, 800}, Pt{170 - lean, 120}, Pt{430, 660}}, Mat::Base);
    c.polygon({Pt{594, 660}, Pt{854 + lean, 120}, Pt{914, 800}}, Mat::Base);
    c.polygon({Pt{200, 700}, Pt{210 - lean, 340}, Pt{350, 640}}, Mat::Accent);
    c.polygon({Pt{674, 640}, Pt{814 + lean, 340}, Pt{824, 700}}, Mat::Accent);
}

void drawAntlers(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int tines = 2 + s.pick(2);
    // Branching antlers rising from a headband.
    headband(c, 740);
    c.polyline({Pt{340, 760}, Pt{260, 480}, Pt{120, 200}}, 30, Mat::Base);
    for (int i = 0; i < tines; ++i) {
        const int v = 620 - i * 140;
        const int u = 310 - i * 60;
        c.line(Pt{u, v}, Pt{u + 150, v - 200}, 22, Mat::Base);
    }
    c.polyline({Pt{684, 760}, Pt{764, 480}, Pt{904, 200}}, 30, Mat::Base);
    for (int i = 0; i < tines; ++i) {
        const int v = 620 - i * 140;
        const int u = 714 + i * 60;
        c.line(Pt{u, v}, Pt{u - 150, v - 200}, 22, Mat::Base);
    }
}

void drawHalo(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int sparks = s.pick(3);
    // A glowing ring floating flat, seen from a little above, with sparkles.
    c.ellipse(512, 560, 470, 210, Mat::Base);
    c.clearEllipse(512, 560, 360, 120);
    c.ellipse(512, 400, 200, 20, Mat::Base, Bright);
    const Pt at[] = {{150, 220}, {860, 260}, {512, 120}};
    for (int i = 0; i <= sparks; ++i) {
        const Pt p = at[i];
        c.line(Pt{p.u - 60, p.v}, Pt{p.u + 60, p.v}, 12, Mat::Glow, Light);
        c.line(Pt{p.u, p.v - 60}, Pt{p.u, p.v + 60}, 12, Mat::Glow, Light);
    }
}

void drawMonocle(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int sway = s.pick(3) * 60;
    // A single round lens in a rim, its chain hanging in a loop.
    c.polyline({Pt{640, 640}, Pt{760 - sway, 880}, Pt{900, 960}, Pt{960, 760}}, 12, Mat::Accent);
    c.ellipse(420, 420, 350, 350, Mat::Base);
    c.ellipse(420, 420, 270, 270, Mat::Glass);
    c.line(Pt{300, 260}, Pt{420, 180}, 26, Mat::Glass, Bright);
    c.ellipse(700, 660, 50, 50, Mat::Base);
}

void drawEyepatch(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool stitched = s.flag();
    // A dark oval patch on a strap running across.
    c.line(Pt{20, 300}, Pt{1004, 520}, 20, Mat::BaseDark);
    c.polygon({Pt{250, 340}, Pt{650, 420}, Pt{700, 600}, Pt{560, 820}, Pt{340, 800}, Pt{220, 560}},
              Mat::Base);
    if (stitched) {
        c.line(Pt{320, 560}, Pt{600, 620}, 8, Mat::Accent, Mid);
    }
}

void drawMustache(Canvas &c, Style &s) {
    c.keepAspect(3, 2);
    const int curl = s.pick(3) * 50;
    // A handlebar moustache: two full lobes meeting in the middle, their tips curled up.
    c.polygon({Pt{512, 300}, Pt{380, 240}, Pt{220, 330}, Pt{120, 380}, Pt{40, 200 - curl},
               Pt{10, 420}, Pt{120, 680}, Pt{300, 780}, Pt{450, 720}, Pt{512, 600}},
              Mat::Base);
    c.line(Pt{280, 420}, Pt{460, 460}, 16, Mat::Base, Light);
    c.mirrorLeftToRight();
}

void drawCrown(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int points = 3 + s.pick(2) * 2;
    // A king's crown: a deep band of the base colour with even points, each tipped with a
    // ball, and stones set along the band.
    std::vector<Pt> outline{Pt{80, 900}, Pt{80, 300}};
    const int step = 864 / (points - 1);
    for (int i = 0; i < points - 1; ++i) {
        outline.push_back(Pt{80 + i * step + step / 2, 560});
        outline.push_back(Pt{80 + (i + 1) * step, 300});
    }
    outline.push_back(Pt{944, 900});
    c.polygon(outline, Mat::Base);
    for (int i = 0; i < points; ++i) {
        c.ellipse(80 + i * step, 250, 60, 60, Mat::Base, Light);
    }
    c.rect(80, 700, 944, 900, Mat::BaseDark);
    for (int i = 0; i < 3; ++i) {
        c.ellipse(262 + i * 250, 800, 60, 60, Mat::Accent);
    }
}

void drawCirclet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool wings = s.flag();
    // A slim metal band worn across the brow, a stone in a setting at its front.
    c.polyline({Pt{40, 820}, Pt{200, 560}, Pt{512, 470}, Pt{824, 560}, Pt{984, 820}}, 44,
               Mat::Base);
    if (wings) {
        c.polygon({Pt{300, 500}, Pt{200, 330}, Pt{420, 470}}, Mat::Base);
        c.polygon({Pt{724, 500}, Pt{824, 330}, Pt{604, 470}}, Mat::Base);
    }
    c.polygon({Pt{512, 290}, Pt{660, 480}, Pt{512, 660}, Pt{364, 480}}, Mat::Base);
    c.ellipse(512, 480, 90, 110, Mat::Accent);
    c.ellipse(490, 440, 26, 30, Mat::Accent, Bright);
}

} // namespace icon_art
