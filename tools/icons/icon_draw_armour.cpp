/*
 * Draws worn equipment, from helmets and boots to rings and belts, as layered shapes in box
 * coordinates. Each function reads its variations from the style, lays down the main body, then
 * adds trim, shadows and highlights over it. Some shapes are made by cutting: an ellipse is drawn,
 * part of it is cleared, and further parts are added afterwards. Those clears remove whatever is
 * already there, so their place in the sequence matters as much as their coordinates.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawHelmet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int crest = s.pick(3);
    c.ellipse(512, 540, 400, 430, Mat::Base);
    // Cuts the dome off at 780. This has to come before the cheek pieces, which reach down to 900
    // and would otherwise be shortened.
    c.clearRect(0, 780, kBox, kBox);
    c.rect(112, 480, 300, 900, Mat::Base);
    c.rect(724, 480, 912, 900, Mat::Base);
    // Opens the face between the two cheek pieces, whose inner edges are at 300 and 724.
    c.clearRect(300, 640, 724, kBox);
    c.rect(300, 500, 724, 580, Mat::Iron, Outline);
    c.rect(112, 400, 912, 460, Mat::Accent);
    // A crest of 0 matches neither branch and leaves the helmet bare.
    if (crest == 1) {
        c.rect(440, 20, 584, 200, Mat::Accent);
    } else if (crest == 2) {
        c.polygon({Pt{512, 130}, Pt{700, 10}, Pt{900, 30}, Pt{700, 150}}, Mat::Gem);
    }
}

void drawChestplate(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool belt = s.flag();
    const int collar = s.pick(3);
    c.polygon({Pt{100, 140}, Pt{360, 90}, Pt{420, 170}, Pt{604, 170}, Pt{664, 90}, Pt{924, 140},
               Pt{960, 430}, Pt{840, 450}, Pt{820, 920}, Pt{204, 920}, Pt{184, 450}, Pt{64, 430}},
              Mat::Base);
    c.line(Pt{512, 260}, Pt{512, 700}, 1, Mat::Base, Dark);
    // The lit patch starts at the plate's shoulder corner (100, 140) and stays within its outline,
    // so no highlight spills onto the background.
    c.rect(100, 140, 300, 400, Mat::Base, Light);
    if (belt) {
        c.rect(204, 760, 820, 860, Mat::Accent);
    }
    if (collar > 0) {
        // Collar 1 brings the point down to 340 and collar 2 to 380; 0 draws no collar.
        c.polygon({Pt{400, 170}, Pt{624, 170}, Pt{512, 300 + collar * 40}}, Mat::Accent);
    }
}

void drawGreaves(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool pads = s.flag();
    c.polygon({Pt{180, 230}, Pt{490, 230}, Pt{470, 960}, Pt{210, 960}}, Mat::Base);
    // Mirrors the left leg about the centre line at 512: 1024 - 490 = 534 and 1024 - 180 = 844.
    // Change both legs together to keep them even.
    c.polygon({Pt{534, 230}, Pt{844, 230}, Pt{814, 960}, Pt{554, 960}}, Mat::Base);
    // Reaches down to 250, past the tops of the legs at 230, and so joins them at the waist.
    c.rect(160, 70, 864, 250, Mat::Accent);
    if (pads) {
        c.ellipse(340, 560, 110, 90, Mat::BaseDark);
        c.ellipse(684, 560, 110, 90, Mat::BaseDark);
    }
}

void drawBoots(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool cuff = s.flag();
    c.rect(240, 120, 600, 700, Mat::Base);
    // The foot starts at 600 while the shaft runs on to 700, so the two merge into one shape.
    c.polygon({Pt{240, 600}, Pt{600, 580}, Pt{860, 700}, Pt{920, 880}, Pt{240, 880}}, Mat::Base);
    c.rect(200, 860, 940, 970, Mat::AccentDark);
    if (cuff) {
        c.rect(200, 80, 640, 230, Mat::Accent);
    }
}

void drawRing(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int band = 100 + s.pick(3) * 30;
    c.ellipse(512, 600, 370, 360, Mat::Base);
    // A wider band shrinks the hole, from 270 by 260 at band 100 to 210 by 200 at band 160. Even
    // the largest hole has its top at 340, below the setting's lower edge at 330.
    c.clearEllipse(512, 600, 370 - band, 360 - band);
    // The stone is the accent: a ring named for its gem shows that gem.
    c.rect(380, 250, 644, 330, Mat::BaseDark);
    c.ellipse(512, 200, 150, 140, Mat::Accent);
    c.ellipse(470, 160, 40, 36, Mat::Accent, Bright);
}

void drawAmulet(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int shape = s.pick(2);
    c.polyline({Pt{150, 60}, Pt{512, 560}, Pt{874, 60}}, 14, Mat::Accent, Mid);
    // The stone is the base colour in a setting of the accent, so a pendant named for a gem
    // shows that gem.
    if (shape == 0) {
        // Covers the chain's lowest point at 560, so the pendant appears to hang in front of it.
        c.ellipse(512, 710, 250, 250, Mat::Accent);
        c.ellipse(512, 710, 170, 170, Mat::Base);
    } else {
        c.polygon({Pt{512, 440}, Pt{780, 700}, Pt{512, 980}, Pt{244, 700}}, Mat::Accent);
        c.polygon({Pt{512, 530}, Pt{690, 700}, Pt{512, 890}, Pt{334, 700}}, Mat::Base);
    }
    c.ellipse(460, 650, 50, 50, Mat::Base, Bright);
}

void drawWings(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 2, 1);
    const int spread = s.pick(3) * 30;
    const int feathers = 3 + s.pick(2);
    c.polygon({Pt{500, 280}, Pt{380, 110}, Pt{180, 50 + spread}, Pt{40, 150}, Pt{60, 420},
               Pt{160, 700}, Pt{330, 900}, Pt{470, 760}},
              Mat::Base);
    // Scalloped trailing edge: one lobe per feather tip.
    for (int i = 0; i < feathers; ++i) {
        // Spaces the lobes evenly from (80, 480) to (330, 860); three feathers give u of 80, 205
        // and 330. There are at least three feathers, so the divisor is never zero.
        const int u = 80 + (330 - 80) * i / (feathers - 1);
        const int v = 480 + (860 - 480) * i / (feathers - 1);
        c.ellipse(u + 40, v, 80, 90, Mat::Base);
    }
    // Repeats the lobe positions so that each crease runs towards a feather; keep both formulas
    // the same. Starting at 1 leaves the first lobe without a crease.
    for (int i = 1; i < feathers; ++i) {
        const int u = 80 + (330 - 80) * i / (feathers - 1);
        const int v = 480 + (860 - 480) * i / (feathers - 1);
        c.line(Pt{430, 420}, Pt{u - 10, v - 60}, 1, Mat::Base, Dark);
    }
    c.polygon({Pt{500, 280}, Pt{380, 110}, Pt{180, 50 + spread}, Pt{100, 120}, Pt{300, 300},
               Pt{480, 400}},
              Mat::Base, Light);
    c.rect(460, 260, 512, 760, Mat::Accent);
    // Only the left wing is drawn above, up to the middle at 512. Mirroring comes last so that the
    // right wing gets every layer.
    c.mirrorLeftToRight();
}

void drawShield(Canvas &c, Style &s) {
    c.keepAspect(7, 8);
    const int design = s.pick(3);
    c.polygon({Pt{80, 80}, Pt{944, 80}, Pt{944, 460}, Pt{820, 760}, Pt{512, 970}, Pt{204, 760},
               Pt{80, 460}},
              Mat::Base);
    if (design == 0) {
        // Stops at 900, where the shield still spans about 410 to 614, so the stripe does not
        // stick out past the tapering edge.
        c.rect(440, 80, 584, 900, Mat::Accent);
    } else if (design == 1) {
        c.rect(440, 80, 584, 900, Mat::Accent);
        c.rect(80, 340, 944, 460, Mat::Accent);
        c.clearRect(0, 0, 1, 1);
    } else {
        // Recolours only base pixels in the upper left quarter, so the background around the
        // shield stays as it is.
        c.recolour(0, 80, 512, 460, Mat::Base, Mat::Accent);
    }
    c.ellipse(512, 400, 110, 110, Mat::AccentDark);
}

void drawGlove(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spikes = s.flag();
    c.rect(260, 640, 760, 980, Mat::Accent);
    c.polygon({Pt{220, 400}, Pt{800, 400}, Pt{800, 700}, Pt{220, 700}}, Mat::Base);
    for (int f = 0; f < 4; ++f) {
        const int u = 260 + f * 140;
        // Fingers start at 260, 400, 540 and 680 and are 120 wide, which leaves gaps of 20. The
        // two outer ones begin 80 lower, and all run past the palm's top at 400 to join it.
        c.rect(u, 120 + (f == 0 || f == 3 ? 80 : 0), u + 120, 440, Mat::Base);
    }
    c.line(Pt{220, 560}, Pt{80, 380}, 60, Mat::Base);
    if (spikes) {
        c.rect(260, 420, 760, 480, Mat::Gem);
    }
}

void drawCloak(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool hood = s.flag();
    c.polygon({Pt{380, 100}, Pt{644, 100}, Pt{800, 260}, Pt{900, 900}, Pt{720, 960}, Pt{512, 900},
               Pt{304, 960}, Pt{124, 900}, Pt{224, 260}},
              Mat::Base);
    c.line(Pt{440, 260}, Pt{340, 880}, 1, Mat::Base, Dark);
    c.line(Pt{584, 260}, Pt{690, 880}, 1, Mat::Base, Dark);
    if (hood) {
        c.ellipse(512, 110, 190, 110, Mat::BaseDark);
    }
    // Hides the lower part of the hood, which reaches down to 220, and gives the clasp a band to
    // sit on.
    c.rect(330, 150, 694, 240, Mat::Accent);
    c.ellipse(512, 195, 55, 55, Mat::Gem);
}

void drawHat(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int style = s.pick(3);
    if (style == 0) { // pointed hat
        c.polygon({Pt{512, 40}, Pt{700, 720}, Pt{324, 720}}, Mat::Base);
        c.ellipse(512, 760, 460, 130, Mat::Base);
        c.rect(324, 620, 700, 700, Mat::Accent);
    } else if (style == 1) { // top hat
        c.rect(280, 120, 744, 700, Mat::Base);
        c.ellipse(512, 760, 460, 120, Mat::Base);
        c.rect(280, 560, 744, 660, Mat::Accent);
    } else { // cap with a feather
        c.ellipse(512, 620, 380, 320, Mat::Base);
        // Keeps only the upper part of the ellipse as the crown. The brim spans 590 to 770, so it
        // has to be drawn after this cut.
        c.clearRect(0, 640, kBox, kBox);
        c.ellipse(512, 680, 470, 90, Mat::Base);
        c.polyline({Pt{700, 400}, Pt{860, 160}, Pt{940, 60}}, 40, Mat::Accent);
    }
}

void drawMask(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool horns = s.flag();
    c.ellipse(512, 520, 380, 440, Mat::Base);
    c.ellipse(360, 440, 90, 60, Mat::Iron, Outline);
    c.ellipse(664, 440, 90, 60, Mat::Iron, Outline);
    c.rect(400, 720, 624, 760, Mat::Base, Dark);
    if (horns) {
        c.polygon({Pt{220, 260}, Pt{80, 40}, Pt{330, 170}}, Mat::Accent);
        // Mirrors the left horn about 512, so a change to one horn needs the same change in the
        // other.
        c.polygon({Pt{804, 260}, Pt{944, 40}, Pt{694, 170}}, Mat::Accent);
    } else {
        c.rect(240, 560, 784, 610, Mat::Accent);
    }
}

void drawBand(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int band = 110 + s.pick(3) * 30;
    // A plain band seen tilted: its broad polished front and the inside of its far side.
    c.ellipse(512, 560, 420, 330, Mat::Base);
    // Centred on the top edge of the hole that is cut next, so the cut takes its lower part and
    // leaves a dark sliver as the inside of the far side. With band at 110 that edge is at 280.
    c.ellipse(512, 500 - (330 - band), 420 - band, 50, Mat::BaseDark, Dark);
    // The hole's centre is 60 above the band's, which makes the front thicker than the back: 170
    // against 50 when band is 110.
    c.clearEllipse(512, 500, 420 - band, 330 - band);
    c.line(Pt{240, 760}, Pt{420, 840}, 14, Mat::Accent, Light);
}

void drawBracer(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int laces = 2 + s.pick(2);
    // A forearm guard lying across: a tube widening from wrist to elbow, both ends open,
    // laced along the top.
    c.polygon({Pt{90, 330}, Pt{900, 190}, Pt{900, 834}, Pt{90, 694}}, Mat::Base);
    // The end ellipses match the tube's ends: 182 is half of 694 - 330, and 322 is half of 834 -
    // 190.
    c.ellipse(90, 512, 70, 182, Mat::BaseDark);
    c.ellipse(900, 512, 110, 322, Mat::BaseDark);
    c.ellipse(910, 512, 60, 250, Mat::BaseDark, Outline);
    for (int i = 0; i < laces; ++i) {
        // Two laces start at 220 and 490, three at 220, 400 and 580. Each is a cross 160 wide.
        const int u = 220 + i * 540 / laces;
        c.line(Pt{u, 400}, Pt{u + 160, 620}, 24, Mat::Accent);
        c.line(Pt{u + 160, 400}, Pt{u, 620}, 24, Mat::Accent);
    }
    c.line(Pt{160, 360}, Pt{820, 250}, 12, Mat::Base, Light);
}

void drawBelt(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int holes = 2 + s.pick(2);
    // A belt as worn, seen from the front: a strap curving across, a square buckle in the
    // middle, the pierced tail end hanging past it.
    c.polygon({Pt{10, 380}, Pt{512, 460}, Pt{1014, 380}, Pt{1014, 620}, Pt{512, 700}, Pt{10, 620}},
              Mat::Base);
    c.polygon({Pt{560, 600}, Pt{760, 600}, Pt{800, 860}, Pt{700, 940}, Pt{600, 860}}, Mat::Base);
    for (int i = 0; i < holes; ++i) {
        c.ellipse(680, 700 + i * 80, 22, 22, Mat::BaseDark, Outline);
    }
    c.rect(340, 330, 684, 760, Mat::Accent);
    // Fills the buckle's opening with the strap's material, so the belt seems to pass behind the
    // frame.
    c.rect(430, 430, 594, 660, Mat::Base);
    c.line(Pt{400, 545}, Pt{560, 545}, 20, Mat::Accent, Light);
}

} // namespace icon_art
