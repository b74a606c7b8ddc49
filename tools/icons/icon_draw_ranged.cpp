/*
 * Paints icons of weapons that shoot or launch, each as a stack of filled shapes and lines. The
 * variant choices are taken from Style before the first shape is painted, and later shapes then
 * cover earlier ones, so the order of the drawing calls is part of the picture. Coordinates are
 * box units with v growing downwards. The long gun and the blunderbuss share one helper and differ
 * only by its flag, while the crossbow and the blowpipe are laid out along a slanted axis through
 * diag.
 */
#include "icon_drawings.h"

namespace icon_art {

namespace {

// Side view pointing right: a long barrel over a wooden stock that runs back to the butt.
// A flared gun widens its muzzle into a bell.
void longGun(Canvas &c, Style &s, bool flared) {
    c.keepAspect(2, 1);
    const int muzzle = 930 + s.pick(2) * 40;
    const bool strap = s.flag();
    // The && stops early, so a flared gun does not call pick here and asks Style for one value
    // fewer than a plain gun.
    const bool bayonet = !flared && s.pick(3) == 0;
    c.polygon({Pt{20, 560}, Pt{240, 440}, Pt{700, 470}, Pt{700, 600}, Pt{300, 610}, Pt{60, 900},
               Pt{10, 860}},
              Mat::Accent);
    // A flared barrel stops 120 short of the muzzle while the bell starts 140 short of it, so the
    // two overlap by 20 and leave no gap. With the muzzle at 930 the barrel ends at 810 and the
    // bell begins at 790.
    c.rect(260, 380, muzzle - (flared ? 120 : 0), 470, Mat::Base);
    c.rect(260, 380, muzzle - (flared ? 120 : 0), 405, Mat::Base, Light);
    if (flared) {
        c.polygon({Pt{muzzle - 140, 400}, Pt{muzzle, 290}, Pt{muzzle, 560}, Pt{muzzle - 140, 460}},
                  Mat::Base);
    }
    c.rect(330, 460, 420, 560, Mat::BaseDark);
    c.polyline({Pt{400, 600}, Pt{430, 700}, Pt{520, 700}, Pt{520, 600}}, 14, Mat::BaseDark);
    c.rect(muzzle - 90, 330, muzzle - 50, 380, Mat::BaseDark);
    if (strap) {
        c.polyline({Pt{180, 560}, Pt{420, 760}, Pt{640, 600}}, 10, Mat::AccentDark, Mid);
    }
    if (bayonet) {
        // The tip stays at 1020 whatever the muzzle, so the blade shows 110 units at muzzle 930
        // and only 70 at 970, without running out of the box.
        c.polygon({Pt{muzzle - 20, 470}, Pt{1020, 480}, Pt{muzzle - 20, 510}}, Mat::Iron);
    }
}

} // namespace

void drawCrossbow(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int span = 300 + s.pick(3) * 40;
    // The bow, string, bolt and magazine are placed relative to front, so they shift together when
    // it changes.
    const int front = 680 + s.pick(2) * 40;
    const bool magazine = s.pick(3) == 0;
    c.line(diag(60, 0), diag(front + 150, 0), 44, Mat::Accent);
    c.line(diag(60, 0), diag(240, 0), 66, Mat::AccentDark);
    // Both halves of the string run from a bow tip to one shared point behind the bow, where the
    // bolt also starts. They are painted before the bow so that its tips cover their ends.
    c.line(diag(front - 150, -span), diag(front - 290, 0), 8, Mat::String, Mid);
    c.line(diag(front - 150, span), diag(front - 290, 0), 8, Mat::String, Mid);
    c.polyline({diag(front - 150, -span), diag(front - 20, -span / 2), diag(front, 0),
                diag(front - 20, span / 2), diag(front - 150, span)},
               34, Mat::Base);
    c.line(diag(front - 290, 0), diag(front + 200, 0), 14, Mat::Iron);
    c.line(diag(360, 30), diag(330, 130), 20, Mat::BaseDark);
    if (magazine) {
        c.polygon({diag(front - 260, -70), diag(front - 120, -70), diag(front - 120, -150),
                   diag(front - 260, -150)},
                  Mat::BaseDark);
    }
}

void drawSlingshot(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int spread = 210 + s.pick(3) * 30;
    const bool wrapped = s.flag();
    c.line(Pt{512, 990}, Pt{512, 560}, 62, Mat::Base);
    c.polyline({Pt{512, 600}, Pt{512 - spread, 380}, Pt{512 - spread - 30, 110}}, 54, Mat::Base);
    c.polyline({Pt{512, 600}, Pt{512 + spread, 380}, Pt{512 + spread + 30, 110}}, 54, Mat::Base);
    // The band's ends use the same spread + 30 as the prongs, so it stays attached at each spread.
    // Its flat bottom from 430 to 594 is hidden by the pouch painted next.
    c.polyline({Pt{512 - spread - 30, 170}, Pt{430, 470}, Pt{594, 470}, Pt{512 + spread + 30, 170}},
               14, Mat::Accent);
    c.ellipse(512, 480, 110, 60, Mat::AccentDark);
    if (wrapped) {
        c.rect(450, 720, 574, 880, Mat::AccentDark);
    }
}

void drawBlowpipe(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int bands = 2 + s.pick(3);
    const bool dart = s.flag();
    c.line(diag(30, 0), diag(960, 0), 26, Mat::Base);
    c.line(diag(30, -14), diag(960, -14), 8, Mat::Base, Light);
    for (int i = 0; i < bands; ++i) {
        // Multiplying before dividing keeps the spacing even: three bands land at 200, 406 and
        // 613, four at 200, 355, 510 and 665.
        const int t = 200 + i * 620 / bands;
        c.line(diag(t, -40), diag(t, 40), 24, Mat::Accent);
    }
    c.line(diag(30, 0), diag(90, 0), 40, Mat::AccentDark);
    if (dart) {
        c.polygon({diag(820, 90), diag(900, 60), diag(870, 140)}, Mat::Gem);
        c.line(diag(700, 110), diag(860, 100), 6, Mat::Iron, Mid);
    }
}

void drawLongGun(Canvas &c, Style &s) {
    longGun(c, s, false);
}

void drawBlunderbuss(Canvas &c, Style &s) {
    longGun(c, s, true);
}

void drawLauncher(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const int tube = 170 + s.pick(3) * 20;
    const bool rocket = s.flag();
    const bool sight = s.flag();
    // The tube reaches further above 512 than below it, which leaves room for the grips. At tube
    // 170 it runs from 342 to 597.
    c.rect(60, 512 - tube, 900, 512 + tube / 2, Mat::Base);
    c.rect(60, 512 - tube, 900, 512 - tube + 50, Mat::Base, Light);
    c.rect(20, 512 - tube - 40, 120, 512 + tube / 2 + 40, Mat::BaseDark);
    c.rect(860, 512 - tube - 40, 960, 512 + tube / 2 + 40, Mat::BaseDark);
    c.rect(300, 512 + tube / 2, 380, 880, Mat::Accent);
    c.rect(540, 512 + tube / 2, 610, 780, Mat::Accent);
    if (rocket) {
        // The nose's tip lies midway between the tube's edges: half the sum of -tube and tube / 2
        // is -tube / 4.
        c.polygon(
            {Pt{960, 512 - tube + 40}, Pt{1020, 512 - tube / 4}, Pt{960, 512 + tube / 2 - 40}},
            Mat::Gem);
    }
    if (sight) {
        c.rect(420, 512 - tube - 130, 600, 512 - tube, Mat::AccentDark);
    }
}

} // namespace icon_art
