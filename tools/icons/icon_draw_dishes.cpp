/*
 * Paints one food or ingredient per function, from a Canvas to draw on and a Style that supplies
 * the variations. The Style is read first; its answers set how many repeated parts appear, bend an
 * outline or switch a detail on. Shapes are then laid from back to front on a grid about 1024
 * units wide, so dishes and stalks come before or after the food according to what should hide
 * what. No function depends on another or keeps anything between calls.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawBowl(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool steam = s.flag();
    const int garnish = s.pick(3);
    c.polygon({Pt{80, 480}, Pt{944, 480}, Pt{820, 800}, Pt{640, 880}, Pt{384, 880}, Pt{204, 800}},
              Mat::Paper);
    c.rect(80, 560, 944, 620, Mat::Accent);
    c.rect(360, 880, 664, 950, Mat::Paper, Dark);
    // The surface is as wide as the mouth of the bowl, 512 - 432 = 80 to 512 + 432 = 944, and
    // covers its straight upper edge. The garnish has to follow it, or it would be hidden.
    c.ellipse(512, 480, 432, 110, Mat::Base);
    for (int i = 0; i < garnish; ++i) {
        c.ellipse(360 + i * 200, 470, 50, 30, Mat::AccentDark);
    }
    if (steam) {
        c.polyline({Pt{400, 360}, Pt{360, 240}, Pt{420, 120}}, 10, Mat::String, Light);
        c.polyline({Pt{620, 360}, Pt{580, 220}, Pt{640, 80}}, 10, Mat::String, Light);
    }
}

void drawRoast(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool herbs = s.flag();
    c.ellipse(512, 780, 480, 150, Mat::Paper);
    c.ellipse(470, 580, 320, 250, Mat::Base);
    c.ellipse(400, 480, 170, 110, Mat::Base, Light);
    // The bone starts inside the meat, so no gap shows at the joint, and two overlapping discs
    // make its knuckle.
    c.line(Pt{740, 460}, Pt{900, 260}, 50, Mat::String);
    c.ellipse(920, 220, 60, 60, Mat::String);
    c.ellipse(870, 180, 50, 50, Mat::String);
    c.line(Pt{300, 640}, Pt{620, 640}, 1, Mat::BaseDark, Dark);
    if (herbs) {
        c.ellipse(220, 760, 60, 36, Mat::Accent);
        c.ellipse(760, 800, 60, 36, Mat::Accent);
    }
}

void drawFriedEgg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // Pulls two corners of the white inward by 0, 30 or 60 units. Even at 60 they sit at (300,
    // 240) and (940, 420), still well outside the yolk.
    const int wobble = s.pick(3) * 30;
    c.polygon({Pt{120, 420}, Pt{300, 180 + wobble}, Pt{560, 140}, Pt{820, 220},
               Pt{940, 480 - wobble}, Pt{860, 760}, Pt{600, 900}, Pt{300, 860}, Pt{110, 680}},
              Mat::Paper);
    c.ellipse(500, 500, 200, 190, Mat::Base);
    c.ellipse(440, 440, 60, 50, Mat::Base, Bright);
}

void drawPie(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int strips = 2 + s.pick(2);
    const bool glazed = s.flag();
    c.polygon({Pt{60, 560}, Pt{964, 560}, Pt{880, 880}, Pt{144, 880}}, Mat::Wood);
    c.ellipse(512, 520, 460, 220, Mat::Base);
    c.ellipse(512, 510, 370, 160, Mat::Accent);
    // A lattice of crust over the filling.
    for (int i = 0; i < strips; ++i) {
        // Spaces the crossings evenly between 200 and 824 without using either end: 408 and 616
        // for two strips, 356, 512 and 668 for three. Each pair of lines crosses at v 510, the
        // centre line of the filling.
        const int u = 200 + (i + 1) * 624 / (strips + 1);
        c.line(Pt{u - 90, 380}, Pt{u + 90, 640}, 26, Mat::Base);
        c.line(Pt{u + 90, 380}, Pt{u - 90, 640}, 26, Mat::Base);
    }
    if (glazed) {
        c.ellipse(330, 420, 50, 24, Mat::Base, Bright);
    }
}

void drawBread(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int cuts = 2 + s.pick(3);
    c.ellipse(512, 560, 470, 300, Mat::Base);
    c.rect(60, 560, 964, 840, Mat::Base, Dark);
    c.ellipse(512, 480, 400, 180, Mat::Base, Light);
    for (int i = 0; i < cuts; ++i) {
        // Dividing by the number of cuts keeps them all on the crust: two start at 260 and 520,
        // four at 260, 390, 520 and 650. Each slants 120 to the right, so the last of four ends at
        // 770.
        const int u = 260 + i * 520 / cuts;
        c.line(Pt{u, 360}, Pt{u + 120, 600}, 16, Mat::Accent);
    }
}

void drawRiceBall(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool sesame = s.flag();
    c.polygon({Pt{512, 80}, Pt{940, 820}, Pt{880, 920}, Pt{144, 920}, Pt{84, 820}}, Mat::Base);
    // The wrap runs 20 units below the rice, which ends at 920, so it seems to fold under the
    // ball.
    c.rect(300, 640, 724, 940, Mat::Accent);
    if (sesame) {
        c.pixel(c.px(420), c.py(420), Mat::AccentDark, Mid, true);
        c.pixel(c.px(600), c.py(480), Mat::AccentDark, Mid, true);
    }
}

void drawLeaves(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // The count is also used as an index limit for tips, which holds three points, so it must not
    // go above 3.
    const int count = 2 + s.pick(2);
    // Broad leaves fanning up from the end of a short twig, each with its midrib.
    const Pt stem{420, 700};
    const Pt tips[3] = {Pt{120, 240}, Pt{880, 200}, Pt{560, 60}};
    c.line(Pt{200, 980}, stem, 24, Mat::Accent);
    for (int i = 0; i < count; ++i) {
        const Pt t = tips[i];
        const Pt m{(t.u + stem.u) / 2, (t.v + stem.v) / 2};
        // (du, dv) is at right angles to the line from stem to tip and two fifths of its length,
        // which makes every leaf four fifths as wide as it is long. For the tip (120, 240) the
        // middle is (270, 470) and the offset (-184, 120), giving side corners at (86, 590) and
        // (454, 350).
        const int du = (t.v - stem.v) * 2 / 5;
        const int dv = (stem.u - t.u) * 2 / 5;
        c.polygon({stem, Pt{m.u + du, m.v + dv}, t, Pt{m.u - du, m.v - dv}}, Mat::Base);
        c.line(stem, t, 1, Mat::BaseDark, Dark);
    }
}

void drawCarrot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int fronds = 2 + s.pick(2);
    // A root tapering down to the lower left, its leafy top to the upper right.
    const Pt top[3] = {Pt{940, 60}, Pt{980, 300}, Pt{700, 40}};
    // The fronds come before the root so that it covers their thick lower ends. Their number must
    // stay within the three entries of top.
    for (int i = 0; i < fronds; ++i) {
        c.line(Pt{700, 320}, top[i], 40, Mat::Accent);
    }
    c.polygon({Pt{560, 200}, Pt{820, 460}, Pt{140, 940}, Pt{100, 900}}, Mat::Base);
    c.line(Pt{440, 460}, Pt{520, 540}, 1, Mat::BaseDark, Dark);
    c.line(Pt{300, 640}, Pt{360, 700}, 1, Mat::BaseDark, Dark);
    c.line(Pt{600, 300}, Pt{360, 660}, 1, Mat::Base, Light);
}

void drawCheeseWedge(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const int holes = 2 + s.pick(2);
    // The cut face in front, the rind along the top and back.
    c.polygon({Pt{60, 420}, Pt{940, 180}, Pt{940, 820}, Pt{60, 900}}, Mat::Base);
    // The rind shares the upper edge of the cut face and follows it 100 units lower, so both slope
    // alike. The holes start well below it.
    c.polygon({Pt{60, 420}, Pt{940, 180}, Pt{940, 280}, Pt{60, 520}}, Mat::Accent);
    const Pt spots[4] = {Pt{300, 680}, Pt{620, 560}, Pt{780, 720}, Pt{480, 800}};
    for (int i = 0; i < holes; ++i) {
        c.ellipse(spots[i].u, spots[i].v, 70, 56, Mat::BaseDark, Dark);
    }
}

void drawCornCob(Canvas &c, Style &s) {
    c.keepAspect(2, 3);
    const bool open = s.flag();
    c.ellipse(512, 440, 260, 420, Mat::Base);
    // Rows of kernels.
    for (int v = 160; v < 820; v += 180) {
        c.line(Pt{300, v}, Pt{724, v}, 1, Mat::BaseDark, Dark);
    }
    c.line(Pt{512, 60}, Pt{512, 840}, 1, Mat::BaseDark, Dark);
    // Husks folded back from the foot.
    c.polygon({Pt{512, 980}, Pt{120, 520}, Pt{300, 600}, Pt{440, 860}}, Mat::Accent);
    c.polygon({Pt{512, 980}, Pt{904, 520}, Pt{724, 600}, Pt{584, 860}}, Mat::Accent);
    // A closed cob gets a third husk in front, painted over the lower kernels and between the two
    // side husks.
    if (!open) {
        c.polygon({Pt{512, 980}, Pt{380, 640}, Pt{512, 700}, Pt{644, 640}}, Mat::AccentDark);
    }
}

void drawChili(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int bend = s.pick(3) * 60;
    c.polygon({Pt{700, 180}, Pt{880, 300}, Pt{700, 620 + bend}, Pt{360, 900}, Pt{140, 960},
               Pt{420, 760}, Pt{600, 420}},
              Mat::Base);
    c.line(Pt{660, 300}, Pt{520, 620}, 1, Mat::Base, Bright);
    c.line(Pt{780, 220}, Pt{900, 60}, 30, Mat::Accent);
    // The cap is last because it hides both the blunt top of the pod and the lower end of the
    // stalk.
    c.ellipse(780, 240, 120, 70, Mat::Accent);
}

void drawCocoaPod(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int beans = 2 + s.pick(2);
    c.ellipse(512, 520, 300, 440, Mat::Base);
    // The grooves fall at 340, 512 and 684; the comparison has to include 684 or the right one
    // would be lost.
    for (int u = 340; u <= 684; u += 172) {
        c.line(Pt{u, 160}, Pt{u, 880}, 1, Mat::BaseDark, Dark);
    }
    c.line(Pt{512, 80}, Pt{512, 10}, 30, Mat::Accent);
    // Beans spilled beside the pod.
    for (int i = 0; i < beans; ++i) {
        // Beans are 300 apart and 220 wide, leaving 80 between them. A third one is centred at 800
        // and ends at 910, while a fourth would run off the grid.
        c.ellipse(200 + i * 300, 900, 110, 70, Mat::Accent);
        c.line(Pt{140 + i * 300, 900}, Pt{260 + i * 300, 900}, 1, Mat::AccentDark, Dark);
    }
}

} // namespace icon_art
