/*
 * Paints things that burn or glow as flat icons, built from filled shapes. Each function first
 * settles its proportions, then makes one choice from the Style, then paints from back to front,
 * so the order of its calls is part of the picture. Nothing is kept between calls; v grows
 * downward and u 512 is the middle column.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawTorch(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    // The flame's foot lies at flame + 40, so at 420, 450 or 480, within the collar's 380 to 500.
    // That leaves no gap between them.
    const int flame = 380 + s.pick(3) * 30;
    c.rect(420, 420, 604, 980, Mat::Wood);
    c.rect(380, 380, 644, 500, Mat::Accent);
    c.polygon({Pt{512, 20}, Pt{720, 240}, Pt{700, flame + 40}, Pt{324, flame + 40}, Pt{304, 240}},
              Mat::Flame);
    c.ellipse(512, 300, 100, 110, Mat::Base, Bright);
}

void drawCandle(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    const bool drip = s.flag();
    c.rect(300, 420, 724, 900, Mat::Base);
    c.rect(160, 880, 864, 990, Mat::Accent);
    // The flame, painted next, reaches down to 410 and hides all but the last stretch of the wick.
    c.line(Pt{512, 330}, Pt{512, 420}, 12, Mat::Iron, Mid);
    c.ellipse(512, 210, 170, 200, Mat::Flame);
    c.ellipse(512, 250, 70, 100, Mat::Glow, Mid);
    if (drip) {
        c.rect(300, 420, 400, 600, Mat::Base, Light);
    }
}

void drawLamp(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 3, 4);
    // Both the shade's lower edge and the top of the stem, so they meet at any height. The glow
    // reaches 30 below it.
    const int head = 260 + s.pick(3) * 30;
    c.rect(450, head, 574, 940, Mat::Base);
    c.rect(280, 920, 744, 1000, Mat::Base);
    c.polygon({Pt{320, 60}, Pt{704, 60}, Pt{800, head}, Pt{224, head}}, Mat::Accent);
    c.ellipse(512, head - 40, 160, 70, Mat::Glow);
}

void drawLantern(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const bool tall = s.flag();
    c.ellipse(512, 120, 130, 100, Mat::Base);
    c.clearEllipse(512, 120, 60, 45);
    c.polygon({Pt{300, 220}, Pt{724, 220}, Pt{820, 330}, Pt{204, 330}}, Mat::Base);
    // The glass runs 20 past the top of the base (880 against 860, or 800 against 780), which
    // hides the seam. The choices on tall must move together.
    c.rect(260, 330, 764, tall ? 880 : 800, Mat::Glow);
    c.rect(460, 330, 564, tall ? 880 : 800, Mat::Base);
    c.rect(204, tall ? 860 : 780, 820, tall ? 960 : 880, Mat::Base);
    c.ellipse(512, 560, 90, 140, Mat::Flame, Bright);
}

void drawChandelier(Canvas &c, Style &s) {
    c.limitAspect(1, 1, 2, 1);
    const int arms = 2 + s.pick(2);
    c.line(Pt{512, 0}, Pt{512, 500}, 12, Mat::Iron, Mid);
    c.ellipse(512, 560, 150, 110, Mat::Base);
    c.polyline({Pt{80, 420}, Pt{200, 640}, Pt{512, 680}, Pt{824, 640}, Pt{944, 420}}, 30,
               Mat::Base);
    for (int i = 0; i < arms; ++i) {
        // Spreads the candles from one tip of the curved arm to the other: 80 and 944 for two, 80,
        // 512 and 944 for three. Fewer than two would divide by zero.
        const int u = 80 + (944 - 80) * i / (arms - 1);
        c.rect(u - 40, 280, u + 40, 420, Mat::Paper);
        c.ellipse(u, 200, 50, 80, Mat::Flame);
    }
}

void drawCandelabra(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool five = s.flag();
    // Several candles on arms curving up from one stem, standing on a broad foot: a candle
    // alone is a single stick of wax.
    const int candles = five ? 5 : 3;
    c.rect(470, 520, 554, 900, Mat::Base);
    c.polygon({Pt{300, 990}, Pt{724, 990}, Pt{620, 880}, Pt{404, 880}}, Mat::Base);
    c.polyline({Pt{100, 380}, Pt{150, 560}, Pt{512, 620}, Pt{874, 560}, Pt{924, 380}}, 30,
               Mat::Base);
    if (five) {
        c.polyline({Pt{300, 380}, Pt{330, 560}}, 24, Mat::Base);
        c.polyline({Pt{724, 380}, Pt{694, 560}}, 24, Mat::Base);
    }
    for (int i = 0; i < candles; ++i) {
        const int u = 100 + (924 - 100) * i / (candles - 1);
        // Both counts are odd, so the middle candle lands on exactly 512 (100 + 824 * 2 / 4, or
        // 100 + 824 / 2) and stands 60 taller. Moving the end positions unevenly would break this
        // test.
        const int top = u == 512 ? 180 : 240;
        c.rect(u - 50, top, u + 50, 400, Mat::Paper);
        c.rect(u - 70, 380, u + 70, 420, Mat::Accent);
        c.ellipse(u, top - 80, 45, 80, Mat::Flame);
    }
}

void drawCampfire(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool stones = s.flag();
    // Logs crossed on the ground under a broad flame: a fire laid, not carried like a torch.
    c.polygon({Pt{512, 40}, Pt{700, 300}, Pt{760, 640}, Pt{264, 640}, Pt{324, 300}}, Mat::Flame);
    c.polygon({Pt{512, 260}, Pt{620, 460}, Pt{600, 640}, Pt{424, 640}, Pt{404, 460}}, Mat::Base,
              Bright);
    // The logs come after the flames so that they cross in front of the fire's foot at 640.
    c.line(Pt{160, 900}, Pt{860, 640}, 60, Mat::Wood);
    c.line(Pt{164, 640}, Pt{864, 900}, 60, Mat::Wood, Light);
    if (stones) {
        for (const int u : {60, 240, 784, 964}) {
            c.ellipse(u, 930, 80, 70, Mat::Accent);
        }
    } else {
        c.rect(40, 940, 984, 1000, Mat::Accent);
    }
}

} // namespace icon_art
