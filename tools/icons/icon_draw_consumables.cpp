/*
 * Draws potions, food, buckets, mushrooms and dyes from layered shapes. The two vessels share one
 * method: paint the glass, fill it completely with the base colour, then turn the part above the
 * liquid level back into glass. Later shapes cover earlier ones, and clears cut through everything
 * drawn so far.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawPotion(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const int level = 480 + s.pick(4) * 60;
    const bool tall = s.flag();
    const int neckTop = tall ? 120 : 200;
    c.rect(380, neckTop, 644, 440, Mat::Glass);
    c.rect(330, neckTop - 20, 694, neckTop + 70, Mat::Glass);
    c.rect(400, 20, 624, neckTop + 40, Mat::Accent);
    c.ellipse(512, 680, 440, 300, Mat::Glass);
    c.ellipse(512, 680, 440, 300, Mat::Base);
    // Empties the bulb down to the level. The bulb spans 380 to 980 and the level is 480, 540, 600
    // or 660, so some liquid is left in every variant.
    c.recolour(0, 0, 1024, level, Mat::Base, Mat::Glass);
    c.ellipse(330, 600, 50, 70, Mat::Glass, Bright);
}

void drawFood(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool leafLeft = s.flag();
    const int stem = 60 + s.pick(3) * 30;
    c.ellipse(512, 580, 420, 380, Mat::Base);
    // Notches the top of the fruit down to 260, where the stem starts. The stem comes afterwards,
    // or the notch would cut it.
    c.clearEllipse(512, 190, 90, 70);
    c.line(Pt{512, 260}, Pt{512 + stem, 60}, 26, Mat::Wood);
    if (leafLeft) {
        c.polygon({Pt{480, 180}, Pt{280, 60}, Pt{160, 120}, Pt{320, 220}}, Mat::Accent);
    } else {
        c.polygon({Pt{560, 170}, Pt{760, 50}, Pt{880, 110}, Pt{720, 220}}, Mat::Accent);
    }
    c.ellipse(330, 440, 70, 90, Mat::Base, Bright);
}

void drawBucket(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool full = s.flag();
    c.polyline({Pt{180, 420}, Pt{260, 120}, Pt{512, 50}, Pt{764, 120}, Pt{844, 420}}, 20, Mat::Iron,
               Mid);
    // Covers the lower ends of the handle, which reach 420, below the rim at 360.
    c.polygon({Pt{140, 360}, Pt{884, 360}, Pt{780, 960}, Pt{244, 960}}, Mat::Accent);
    c.ellipse(512, 380, 340, full ? 90 : 70, Mat::Base);
    c.rect(160, 560, 860, 620, Mat::AccentDark);
}

void drawMushroom(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spots = 2 + s.pick(3);
    c.rect(380, 480, 644, 940, Mat::Paper);
    c.ellipse(512, 480, 440, 330, Mat::Base);
    c.clearRect(0, 520, kBox, kBox);
    // The clear that flattens the cap also removes the stalk below 520, so that part is drawn
    // again.
    c.rect(380, 520, 644, 940, Mat::Paper);
    static const int spot[4][2] = {{330, 340}, {560, 230}, {720, 390}, {470, 430}};
    // spots is 2 to 4, and the table must hold at least as many positions.
    for (int i = 0; i < spots; ++i) {
        c.ellipse(spot[i][0], spot[i][1], 60, 50, Mat::Accent, Light);
    }
}

void drawDye(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int level = 460 + s.pick(3) * 60;
    c.rect(380, 160, 644, 380, Mat::Glass);
    c.rect(400, 60, 624, 220, Mat::Accent);
    c.ellipse(512, 660, 380, 320, Mat::Glass);
    c.ellipse(512, 660, 380, 320, Mat::Base);
    // Must follow the base fill, because it changes only base pixels. The level is 460, 520 or 580
    // in a bulb that spans 340 to 980.
    c.recolour(0, 0, kBox, level, Mat::Base, Mat::Glass);
}

} // namespace icon_art
