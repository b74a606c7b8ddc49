/*
 * Draws ammunition and thrown weapons as layers of simple shapes in box coordinates, with v
 * growing downwards. Each function takes its variations from the style first, then paints from
 * back to front, so a later shape hides what it overlaps. Reordering the canvas calls therefore
 * changes the picture even when the coordinates stay the same.
 */
#include "icon_drawings.h"

#include <vector>

namespace icon_art {

void drawArrow(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int head = 150 + s.pick(3) * 25;
    const bool barbs = s.flag();
    c.line(Pt{120, 900}, Pt{820, 200}, 16, Mat::Wood);
    // A larger head grows backwards from a fixed tip at (964, 60). With head at 150 the rear
    // corners are (664, 210) and (814, 360), and the triangle covers the shaft's end at (820,
    // 200).
    c.polygon({Pt{964, 60}, Pt{964 - head * 2, 60 + head}, Pt{964 - head, 60 + head * 2}},
              Mat::Base);
    if (barbs) {
        c.line(Pt{964 - head * 2, 60 + head}, Pt{964 - head * 2 - 40, 60 + head + 80}, 14,
               Mat::Base);
    }
    c.polygon({Pt{80, 700}, Pt{300, 700}, Pt{180, 820}}, Mat::Accent);
    c.polygon({Pt{320, 940}, Pt{320, 720}, Pt{200, 840}}, Mat::Accent);
}

void drawBullet(Canvas &c, Style &s) {
    c.keepAspect(3, 2);
    const bool pointed = s.flag();
    c.rect(60, 200, 540, 820, Mat::Accent);
    c.rect(40, 180, 140, 840, Mat::AccentDark);
    if (pointed) {
        // Both bullet shapes start at 520, inside the case that ends at 540, so no gap opens
        // between them.
        c.polygon({Pt{520, 200}, Pt{760, 240}, Pt{970, 510}, Pt{760, 780}, Pt{520, 820}},
                  Mat::Base);
    } else {
        c.rect(520, 200, 700, 820, Mat::Base);
        c.ellipse(700, 510, 260, 310, Mat::Base);
    }
}

void drawThrown(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int points = 4 + s.pick(2) * 2; // 4 or 6 blades
    const int inner = 130 + s.pick(3) * 30;
    std::vector<Pt> star;
    static const int dir8[8][2] = {{0, -1000}, {707, -707}, {1000, 0},  {707, 707},
                                   {0, 1000},  {-707, 707}, {-1000, 0}, {-707, -707}};
    static const int dir12[12][2] = {{0, -1000},  {500, -866}, {866, -500},  {1000, 0},
                                     {866, 500},  {500, 866},  {0, 1000},    {-500, 866},
                                     {-866, 500}, {-1000, 0},  {-866, -500}, {-500, -866}};
    // Even steps place a blade tip at radius 470 and odd steps a notch at the inner radius. The
    // tables hold directions in thousandths, one per corner, so each needs exactly points * 2
    // entries. With 4 blades and inner at 130, step 1 gives 512 + 707 * 130 / 1000 = 603 across
    // and 421 down.
    for (int i = 0; i < points * 2; ++i) {
        const int *d = points == 4 ? dir8[i] : dir12[i];
        const int rr = i % 2 == 0 ? 470 : inner;
        star.push_back(Pt{512 + d[0] * rr / 1000, 512 + d[1] * rr / 1000});
    }
    c.polygon(star, Mat::Base);
    c.ellipse(512, 512, inner * 2 / 3, inner * 2 / 3, Mat::Accent);
    // Cut last, so that the hole goes through both the hub and the star.
    c.clearEllipse(512, 512, inner / 4, inner / 4);
}

void drawBomb(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool spark = s.flag();
    c.ellipse(470, 600, 380, 380, Mat::Base);
    c.rect(380, 160, 560, 260, Mat::Iron);
    c.polyline({Pt{470, 170}, Pt{560, 80}, Pt{700, 90}}, 16, Mat::Accent, Mid);
    if (spark) {
        // The spark's left edge, 780 - 80, meets the fuse's end at 700.
        c.ellipse(780, 80, 80, 80, Mat::Flame);
    }
    c.ellipse(330, 470, 70, 70, Mat::Base, Bright);
}

void drawBolt(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const int head = 150 + s.pick(3) * 25;
    const bool collar = s.flag();
    // A crossbow bolt: shorter and stouter than an arrow, a squat head, stiff square vanes.
    c.line(diag(200, 0), diag(760, 0), 38, Mat::Wood);
    c.polygon({diag(700, -head), diag(980, 0), diag(700, head)}, Mat::Base);
    if (collar) {
        // Painted after the head, because the collar lies on top of the head's rear edge.
        c.line(diag(700, 0), diag(730, 0), 60, Mat::Base, Dark);
    }
    c.polygon({diag(160, -30), diag(160, -150), diag(360, -150), diag(360, -30)}, Mat::Accent);
    c.polygon({diag(160, 30), diag(160, 150), diag(360, 150), diag(360, 30)}, Mat::Accent);
}

void drawDart(Canvas &c, Style &s) {
    c.limitAspect(1, 2, 2, 1);
    const bool rings = s.flag();
    // A throwing dart: a needle point, a fat barrel of the base colour and a flight of
    // four accent fins at the tail.
    c.line(diag(760, 0), diag(990, 0), 10, Mat::Iron);
    c.line(diag(420, 0), diag(780, 0), 64, Mat::Base);
    if (rings) {
        c.line(diag(520, 0), diag(540, 0), 70, Mat::Base, Dark);
        c.line(diag(640, 0), diag(660, 0), 70, Mat::Base, Dark);
    }
    c.line(diag(200, 0), diag(440, 0), 16, Mat::Wood);
    // The last corner, at 140, lies further in than the two tail corners at 60 and so notches the
    // back of the flight.
    c.polygon({diag(60, -200), diag(340, -40), diag(340, 40), diag(60, 200), diag(140, 0)},
              Mat::Accent);
}

} // namespace icon_art
