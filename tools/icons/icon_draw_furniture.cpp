/*
 * Draws furniture and workshop equipment, one function per icon. Each function fixes its
 * proportions on the Canvas, takes its options from the Style, and lays down shapes on a grid that
 * runs from 0 to 1024, with v growing downwards. Later shapes cover earlier ones, so the order of
 * statements is the order of depth: moving a line can hide a detail or expose a joint. The clear
 * calls erase what has been painted so far, so they must come before whatever is meant to survive
 * in that area. Mat selects the material, and an optional shade argument varies it.
 */
#include "icon_drawings.h"

#include <algorithm>

namespace icon_art {

void drawChair(Canvas &c, Style &s) {
    c.keepAspect(3, 4);
    const bool cushion = s.flag();
    c.rect(220, 60, 360, 600, Mat::Base);
    c.rect(220, 520, 820, 640, Mat::Base);
    // The legs start at v 620, 20 above the seat's lower edge at 640. That overlap keeps a gap
    // from opening where two shapes merely touch.
    c.rect(240, 620, 340, 980, Mat::BaseDark);
    c.rect(700, 620, 800, 980, Mat::BaseDark);
    if (cushion) {
        // Starts at u 360, exactly where the backrest ends, and reaches 20 below the seat's top
        // edge at 520, so the cushion rests on the seat without a gap.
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
        // The cloth begins 20 above the table top and ends at 560, which is 120 below its
        // underside at 440, so it reads as draped over the edge.
        c.rect(300, 280, 724, 560, Mat::Accent);
    }
}

void drawDoor(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const bool window = s.flag();
    c.rect(80, 20, 944, 1004, Mat::Base);
    c.rect(200, 120, 824, 440, Mat::Base, Dark);
    c.rect(200, 540, 824, 900, Mat::Base, Dark);
    // The handle spans v 470 to 530 and so fits in the strip between the upper panel, ending at
    // 440, and the lower one, starting at 540. Moving either panel means checking this strip.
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
    // Painted after the bands so that the seam between lid and body runs across them. The lock
    // comes last because it straddles the seam, from 340 to 560.
    c.rect(60, 400, 964, 450, Mat::AccentDark);
    c.rect(440, 340, 584, 560, Mat::Accent);
}

void drawBed(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool tall = s.flag();
    // Only the head end varies: its top edge is at v 100 or 220, and both are higher than the foot
    // end at 400, so the bed keeps its direction.
    c.rect(40, tall ? 100 : 220, 140, 960, Mat::Base);
    c.rect(884, 400, 984, 960, Mat::Base);
    c.rect(140, 520, 884, 740, Mat::Base);
    c.rect(140, 400, 884, 540, Mat::Accent);
    c.rect(150, 360, 360, 520, Mat::Paper);
}

void drawStation(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    // The two options come from successive calls on the style, vise first. Swapping these lines
    // would hand each option the other's value.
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
        // Extends the left end from u 200 out to 40. Without it the upper block stops at 200, and
        // the foot at u 160 is the leftmost part.
        c.polygon({Pt{200, 160}, Pt{40, 200}, Pt{200, 320}}, Mat::Base);
    }
    c.rect(160, 620, 840, 960, Mat::Accent);
}

void drawFurnace(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool chimney = s.flag();
    c.rect(80, 200, 944, 980, Mat::Stone);
    c.ellipse(512, 640, 230, 200, Mat::Glow);
    // Ellipse and rectangle form one arched mouth. The rectangle is as wide as the ellipse, 512
    // plus and minus 230, and starts at its centre row 640, so only the upper half of the curve
    // shows. Both end at v 840. A change to one shape needs the same change to the other.
    c.rect(282, 640, 742, 840, Mat::Glow);
    c.rect(300, 760, 724, 840, Mat::Flame);
    if (chimney) {
        c.rect(620, 40, 820, 200, Mat::Stone);
    }
    // Comes after the chimney, which ends at v 200, so that the band from 180 to 260 hides the
    // joint.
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
        // The option chooses between two braces, so one is drawn either way: a single diagonal, or
        // an upright board that exactly fills the space between the bands, v 230 to 850.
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
            // Width is 70, 95 or 120 and height 160, 190 or 220. Width, height and colour are
            // taken in separate statements, which fixes the order of the calls on the style. How
            // many calls a shelf makes depends on the widths drawn, from six books to nine.
            const int w = 70 + s.pick(3) * 25;
            const int h = 160 + s.pick(3) * 30;
            // The right edge is capped at 884, since a book may start just below 860. One starting
            // at 855 with width 70 would end at 925 and is cut to 29 wide. The colour index must
            // stay below the five entries of books.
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
    // End points for the second hand; the first is fixed pointing straight up. The pick of 4 must
    // match the length of this table, because it is used as the index with no check.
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
    // The neck's lower corners, at u 300 and 724, lie inside the body: at v 360 the ellipse spans
    // about 255 to 769. The two shapes therefore merge without showing a corner.
    c.rect(300, 120, 724, 360, Mat::Base);
    c.rect(240, 80, 784, 170, Mat::Accent);
    if (band) {
        c.rect(112, 560, 912, 640, Mat::Accent);
    }
}

void drawSofa(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool buttons = s.flag();
    // Seen from the front: a broad upholstered back, a rounded arm at each end standing
    // higher than the seat cushions between them.
    c.rect(140, 100, 884, 640, Mat::Base);
    c.rect(220, 170, 500, 560, Mat::Accent);
    c.rect(524, 170, 804, 560, Mat::Accent);
    // Each arm is an ellipse for the rounded top and a rectangle of the same width below its
    // centre row. The left one runs from 10 to 270 in both. The arms are painted over the back,
    // and the seat fills exactly the space between them, 270 to 754.
    c.ellipse(140, 400, 130, 120, Mat::Base);
    c.ellipse(884, 400, 130, 120, Mat::Base);
    c.rect(10, 400, 270, 860, Mat::Base);
    c.rect(754, 400, 1014, 860, Mat::Base);
    c.rect(270, 580, 754, 800, Mat::Accent, Light);
    c.line(Pt{512, 580}, Pt{512, 800}, 1, Mat::AccentDark, Dark);
    c.rect(270, 800, 754, 860, Mat::BaseDark);
    c.rect(60, 860, 160, 990, Mat::BaseDark);
    c.rect(864, 860, 964, 990, Mat::BaseDark);
    if (buttons) {
        // Each button is centred on its back cushion: u 360 is midway between 220 and 500, and 664
        // midway between 524 and 804.
        c.rect(340, 330, 380, 370, Mat::AccentDark);
        c.rect(644, 330, 684, 370, Mat::AccentDark);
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
    // Places eight dark keys at u 130, 240 and so on up to 900. The last ends at 940, still inside
    // the white strip that ends at 954. They cover only its upper half, to v 630, leaving the
    // white fronts visible.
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
        // Both mirrors are ellipses around the same centre; this one is wider than tall, the other
        // taller than wide. In each the glass is painted over a larger accent ellipse, which
        // leaves a frame 60 to 70 wide.
        c.ellipse(512, 250, 260, 230, Mat::Accent);
        c.ellipse(512, 250, 190, 170, Mat::Glass);
    } else {
        c.ellipse(512, 250, 220, 240, Mat::Accent);
        c.ellipse(512, 250, 160, 180, Mat::Glass);
    }
    c.line(Pt{420, 180}, Pt{500, 120}, 14, Mat::Glass, Bright);
    // The foot starts at v 470, above the bottom of either frame, 480 or 490, so it meets both
    // shapes. Its lower end disappears under the top board, which starts at 520.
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
    // The knobs sit 62 to either side of the centre line at 512, one on each door next to the gap.
    // The layout is mirrored about 512, so a shift on one side needs its counterpart on the other.
    c.ellipse(450, 520, 36, 40, Mat::Accent);
    c.ellipse(574, 520, 36, 40, Mat::Accent);
    if (mirror) {
        // The glass ends at v 440, clear of the knobs, which start at 480, and is centred on its
        // door: 320 is midway between 150 and 490.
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
    // Cuts the ellipse off above v 340, leaving a bowl. It wipes the full width, so the rim, water
    // and tap must be painted afterwards. The rim, from 300 to 400, then hides the straight cut.
    c.clearRect(0, 0, 1024, 340);
    c.rect(20, 300, 1004, 400, Mat::Base, Light);
    c.rect(80, 320, 944, 380, Mat::Glass);
    c.polyline({Pt{110, 300}, Pt{110, 120}, Pt{240, 120}, Pt{240, 200}}, 24, Mat::Iron);
    for (const int u : {200, 824}) {
        // The corner offsets are mirrored around u, which makes each foot symmetrical: it narrows
        // from 60 either side to 40, then spreads to 90 at the floor.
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
    // Painted after the tap, whose pipe ends at v 420, so the worktop from 400 down hides the
    // pipe's lower end.
    c.rect(60, 400, 964, 500, Mat::Base, Light);
    c.rect(200, 420, 824, 470, Mat::Glass);
    c.rect(120, 500, 904, 1000, Mat::Base);
    if (doors) {
        // Two doors with handles near the middle, or in the other branch one wide front with a bar
        // handle. Both fill the same area, u 180 to 844 and v 560 to 940, so the cabinet frame
        // needs no variant of its own.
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
    // The hoops are straight while the side slopes: between v 200 and 280 the left edge moves from
    // about u 129 to 93. Starting at 110 lies near the middle, so the hoop stands out slightly
    // above and falls short slightly below.
    c.rect(110, 200, 914, 280, Mat::Accent);
    c.rect(110, 744, 914, 824, Mat::Accent);
    c.rect(200, 40, 824, 100, Mat::Base, Light);
    if (bung) {
        c.ellipse(512, 512, 60, 60, Mat::AccentDark);
    }
}

void drawBench(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool slats = s.flag();
    // A long low seat with a back rail: longer and lower than a chair, no top like a table's.
    c.rect(80, 80, 180, 560, Mat::BaseDark);
    c.rect(844, 80, 944, 560, Mat::BaseDark);
    c.rect(80, 120, 944, 230, Mat::Base);
    if (slats) {
        c.rect(80, 300, 944, 380, Mat::Base);
    } else {
        // The back is filled either by one level rail or by three uprights, each 60 wide. The
        // uprights run from the top rail's lower edge at 230 down to the seat at 520.
        for (const int u : {300, 512, 724}) {
            c.rect(u - 30, 230, u + 30, 520, Mat::Base);
        }
    }
    c.rect(20, 520, 1004, 640, Mat::Base, Light);
    c.rect(100, 640, 200, 990, Mat::BaseDark);
    c.rect(824, 640, 924, 990, Mat::BaseDark);
    c.line(Pt{200, 860}, Pt{824, 860}, 20, Mat::BaseDark);
}

void drawWeaponRack(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool axe = s.flag();
    // A frame of two posts and two rails; a sword and a spear stand in it, points up.
    c.line(Pt{420, 60}, Pt{420, 900}, 24, Mat::Iron);
    c.polygon({Pt{380, 60}, Pt{420, 0}, Pt{460, 60}}, Mat::Iron);
    c.rect(360, 640, 480, 680, Mat::Accent);
    // Axe and spear share the place at u 640, so one of them stands beside the sword. Weapons come
    // before the frame: the rails then cross in front, and the lower rail, v 820 to 900, hides the
    // ends of the shafts.
    if (axe) {
        c.line(Pt{640, 160}, Pt{640, 900}, 24, Mat::Accent);
        c.polygon({Pt{640, 180}, Pt{820, 120}, Pt{840, 360}, Pt{640, 320}}, Mat::Iron);
    } else {
        c.line(Pt{640, 40}, Pt{640, 900}, 20, Mat::Accent);
        c.polygon({Pt{640, 0}, Pt{700, 140}, Pt{640, 200}, Pt{580, 140}}, Mat::Iron);
    }
    c.rect(60, 200, 160, 1000, Mat::Base);
    c.rect(864, 200, 964, 1000, Mat::Base);
    c.rect(60, 320, 964, 400, Mat::Base, Light);
    c.rect(60, 820, 964, 900, Mat::Base, Light);
}

void drawMailbox(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool letter = s.flag();
    // A box with a rounded lid on a post, its flag raised.
    c.rect(440, 560, 584, 1000, Mat::BaseDark);
    c.ellipse(512, 300, 400, 200, Mat::Base);
    // Begins at the ellipse's centre row with the same width, 112 to 912, so only the upper half
    // of the ellipse shows, as the lid.
    c.rect(112, 300, 912, 580, Mat::Base);
    c.ellipse(160, 420, 60, 120, Mat::Base, Dark);
    c.rect(780, 160, 830, 480, Mat::Accent);
    c.rect(830, 160, 980, 260, Mat::Accent);
    if (letter) {
        // Sticks out 52 beyond the box's left edge at u 112, which makes the letter visible in the
        // silhouette too.
        c.rect(60, 380, 260, 460, Mat::Paper);
    }
}

void drawSawmill(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool log = s.flag();
    // A big round saw blade standing up through the bench, a plank fed towards it.
    c.ellipse(560, 300, 280, 280, Mat::Iron);
    for (int i = 0; i < 8; ++i) {
        // Centres for the teeth, about 300 from the blade's centre at (560, 300): the diagonal
        // ones are offset 210 both ways, which gives 297. With the blade's radius at 280, each dot
        // of radius 40 projects about 60. The table length must match the loop bound.
        static const Pt kTeeth[8] = {{560, 0},   {770, 90},  {860, 300}, {770, 510},
                                     {350, 510}, {260, 300}, {350, 90},  {560, 600}};
        c.ellipse(kTeeth[i].u, kTeeth[i].v, 40, 40, Mat::Iron, Light);
    }
    c.ellipse(560, 300, 70, 70, Mat::Accent);
    if (log) {
        c.rect(40, 480, 420, 600, Mat::Wood);
        c.ellipse(40, 540, 40, 60, Mat::Wood, Light);
    } else {
        c.rect(40, 540, 420, 600, Mat::Wood);
    }
    // The bench is painted over the blade and hides the lower half of the bottom tooth, so the saw
    // seems to rise out of it. Both forms of the workpiece end at v 600, on this edge.
    c.rect(20, 600, 1004, 720, Mat::Base, Light);
    c.rect(80, 720, 200, 990, Mat::BaseDark);
    c.rect(824, 720, 944, 990, Mat::BaseDark);
    c.line(Pt{200, 880}, Pt{824, 880}, 20, Mat::BaseDark);
}

void drawLoom(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // The row where finished cloth begins: 420, 500 or 580. Threads, cloth, stripe and bar are all
    // placed from this one value, so they move together. The stripe, 80 lower, is at most at 660
    // and stays inside the cloth, which ends at 800.
    const int woven = 420 + s.pick(3) * 80;
    // An upright frame strung with threads, the cloth growing from the bottom beam.
    c.rect(80, 40, 180, 1000, Mat::Base);
    c.rect(844, 40, 944, 1000, Mat::Base);
    c.rect(80, 60, 944, 160, Mat::Base, Light);
    c.rect(80, 800, 944, 900, Mat::Base, Light);
    for (int u = 230; u < 820; u += 70) {
        c.line(Pt{u, 160}, Pt{u, woven}, 1, Mat::String, Light);
    }
    c.rect(200, woven, 824, 800, Mat::Accent);
    c.line(Pt{200, woven + 80}, Pt{824, woven + 80}, 1, Mat::AccentDark, Dark);
    // Lies just above the cloth, from 60 to 10 before its edge. It must follow the threads,
    // because it crosses over them.
    c.rect(160, woven - 60, 864, woven - 10, Mat::BaseDark);
}

void drawTinkerBench(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool spring = s.flag();
    // A large cog and a wrench on a bench: the workbench of machines.
    c.ellipse(330, 270, 200, 200, Mat::Iron);
    // Eight round teeth around the centre (330, 270): four at distance 230 and four offset 160
    // both ways, about 226. They are centred beyond the disc's radius of 200, so they overlap it
    // and still project. The bench later covers half of the lowest one.
    for (const Pt p : {Pt{330, 40}, Pt{330, 500}, Pt{100, 270}, Pt{560, 270}, Pt{170, 110},
                       Pt{490, 110}, Pt{170, 430}, Pt{490, 430}}) {
        c.ellipse(p.u, p.v, 50, 50, Mat::Iron);
    }
    c.ellipse(330, 270, 70, 70, Mat::Accent);
    c.line(Pt{640, 500}, Pt{880, 220}, 30, Mat::Iron, Light);
    c.ellipse(900, 190, 70, 70, Mat::Iron, Light);
    // Bites the open jaw out of the wrench head, up and to the right of its centre. It has to
    // follow the head, and anything painted here earlier would be erased as well.
    c.clearEllipse(930, 160, 40, 40);
    if (spring) {
        c.polyline({Pt{700, 200}, Pt{760, 240}, Pt{700, 280}, Pt{760, 320}, Pt{700, 360}}, 12,
                   Mat::Accent);
    }
    c.rect(20, 500, 1004, 620, Mat::Base, Light);
    c.rect(80, 620, 200, 990, Mat::BaseDark);
    c.rect(824, 620, 944, 990, Mat::BaseDark);
    c.rect(200, 620, 824, 760, Mat::Base);
}

void drawStonecutter(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool sparks = s.flag();
    // A grinding wheel on an iron arm cuts into a block of stone on the frame.
    c.rect(100, 560, 924, 660, Mat::Base, Light);
    c.rect(140, 660, 240, 1000, Mat::BaseDark);
    c.rect(784, 660, 884, 1000, Mat::BaseDark);
    c.rect(160, 360, 560, 560, Mat::Stone);
    c.line(Pt{160, 460}, Pt{560, 460}, 1, Mat::Stone, Dark);
    c.line(Pt{860, 560}, Pt{860, 120}, 30, Mat::Iron);
    c.line(Pt{860, 120}, Pt{640, 200}, 30, Mat::Iron);
    // The wheel goes over both the arm's end and the stone. Its edge reaches down to v 460, the
    // same height as the line across the block, so it appears to have cut in that far.
    c.ellipse(600, 260, 200, 200, Mat::Accent);
    c.ellipse(600, 260, 60, 60, Mat::Iron);
    if (sparks) {
        c.rect(420, 300, 460, 340, Mat::Glow);
        c.rect(360, 220, 400, 260, Mat::Glow);
    }
}

void drawJewelerBench(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tray = s.flag();
    // A gem under a magnifying glass on a jointed arm, on a small bench.
    c.polyline({Pt{840, 560}, Pt{840, 200}, Pt{560, 120}}, 22, Mat::Iron);
    // The arm ends about 141 from the lens centre, between the glass radius of 120 and the rim
    // radius of 170. The rim therefore hides the arm's tip and nothing shows through the glass.
    c.ellipse(460, 220, 170, 170, Mat::Accent);
    c.ellipse(460, 220, 120, 120, Mat::Glass);
    c.line(Pt{400, 160}, Pt{440, 130}, 12, Mat::Glass, Bright);
    c.polygon({Pt{380, 440}, Pt{540, 440}, Pt{580, 490}, Pt{460, 580}, Pt{340, 490}}, Mat::Gem);
    if (tray) {
        c.rect(600, 500, 780, 570, Mat::AccentDark);
    }
    c.rect(60, 580, 964, 700, Mat::Base, Light);
    c.rect(120, 700, 904, 820, Mat::Base);
    c.rect(460, 730, 564, 780, Mat::Accent);
    c.rect(120, 820, 220, 1000, Mat::BaseDark);
    c.rect(804, 820, 904, 1000, Mat::BaseDark);
}

void drawLectern(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool rune = s.flag();
    // A slanted desk on a pillar holding an open book that glows.
    c.polygon({Pt{80, 360}, Pt{944, 180}, Pt{944, 320}, Pt{80, 500}}, Mat::Base);
    c.polygon({Pt{140, 300}, Pt{512, 220}, Pt{512, 120}, Pt{140, 200}}, Mat::Paper);
    c.polygon({Pt{512, 220}, Pt{884, 140}, Pt{884, 40}, Pt{512, 120}}, Mat::Paper);
    c.line(Pt{512, 120}, Pt{512, 220}, 1, Mat::Iron, Dark);
    if (rune) {
        // The glow changes pages, not shape. Each centre follows its page's tilt: at u 700 the
        // right page spans v 80 to 180, hence 130, and at u 330 the left one spans about 159 to
        // 259, hence 210.
        c.ellipse(700, 130, 60, 40, Mat::Glow);
    } else {
        c.ellipse(330, 210, 60, 40, Mat::Glow);
    }
    c.rect(420, 420, 604, 900, Mat::Base);
    c.rect(440, 500, 584, 840, Mat::Accent);
    c.rect(240, 900, 784, 1000, Mat::Base, Light);
}

void drawPottersWheel(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tall = s.flag();
    // A clay pot turning on a flat wheel, a treadle stand beneath.
    if (tall) {
        c.polygon(
            {Pt{400, 160}, Pt{624, 160}, Pt{584, 260}, Pt{700, 420}, Pt{324, 420}, Pt{440, 260}},
            Mat::Accent);
    } else {
        c.ellipse(512, 330, 190, 120, Mat::Accent);
        c.rect(420, 180, 604, 260, Mat::Accent);
    }
    // Painted over the pot, whose foot ends at 420 or 450 depending on the option. The wheel's
    // upper edge is at v 400, so either pot appears to be set into it.
    c.ellipse(512, 470, 420, 70, Mat::Base, Light);
    c.rect(460, 520, 564, 880, Mat::BaseDark);
    c.ellipse(512, 900, 360, 80, Mat::Base);
}

void drawAlchemyTable(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool bubbles = s.flag();
    // A round flask, a tall tube and a retort on a table.
    c.ellipse(240, 360, 140, 140, Mat::Glass);
    // The contents are a smaller ellipse set 30 lower than the flask, which leaves more glass
    // showing above than below. Base colours only these contents; the table uses Wood, so it does
    // not follow the item's own material.
    c.ellipse(240, 390, 110, 100, Mat::Base);
    c.rect(200, 120, 280, 240, Mat::Glass);
    c.rect(440, 100, 520, 480, Mat::Glass);
    c.rect(450, 300, 510, 480, Mat::Gem);
    c.ellipse(760, 380, 130, 110, Mat::Glass);
    c.ellipse(760, 400, 100, 80, Mat::Accent);
    c.line(Pt{820, 300}, Pt{980, 160}, 20, Mat::Glass);
    if (bubbles) {
        c.ellipse(220, 170, 30, 30, Mat::Glass, Bright);
        c.ellipse(270, 80, 24, 24, Mat::Glass, Bright);
    }
    c.rect(20, 480, 1004, 600, Mat::Wood, Light);
    c.rect(80, 600, 200, 990, Mat::Wood, Dark);
    c.rect(824, 600, 944, 990, Mat::Wood, Dark);
}

void drawSewingTable(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool scissors = s.flag();
    // A spool of thread, a pin cushion and folded cloth on a table.
    c.rect(160, 160, 360, 200, Mat::Wood);
    c.rect(180, 200, 340, 440, Mat::Accent);
    c.rect(160, 440, 360, 480, Mat::Wood);
    c.line(Pt{340, 300}, Pt{480, 380}, 1, Mat::Accent, Mid);
    // The cushion precedes its two pins, which start at v 340, just inside its upper edge, so they
    // look stuck in.
    c.ellipse(560, 410, 110, 80, Mat::Gem);
    c.line(Pt{540, 340}, Pt{520, 260}, 1, Mat::Iron, Light);
    c.line(Pt{600, 340}, Pt{640, 270}, 1, Mat::Iron, Light);
    c.rect(700, 360, 960, 480, Mat::Base);
    c.rect(720, 300, 940, 360, Mat::Base, Light);
    if (scissors) {
        c.line(Pt{700, 250}, Pt{860, 150}, 10, Mat::Iron);
        c.line(Pt{700, 150}, Pt{860, 250}, 10, Mat::Iron);
    }
    c.rect(20, 480, 1004, 600, Mat::Wood, Light);
    c.rect(80, 600, 200, 990, Mat::Wood, Dark);
    c.rect(824, 600, 944, 990, Mat::Wood, Dark);
}

void drawDyeVat(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool drips = s.flag();
    // A wide wooden vat, hooped, brimming with dye, a paddle standing in it.
    c.line(Pt{700, 20}, Pt{560, 400}, 24, Mat::Wood);
    // Covers the lower end of the paddle, which reaches v 400, so that the paddle seems to stand
    // in the vat.
    c.polygon({Pt{60, 300}, Pt{964, 300}, Pt{880, 980}, Pt{144, 980}}, Mat::Wood);
    c.rect(60, 260, 964, 380, Mat::Base);
    c.ellipse(512, 300, 440, 60, Mat::Base, Light);
    // The vat narrows downwards, and the hoops follow: at v 540 its sides are at about u 90 and
    // 934, the ends of this hoop. The lower hoop is shorter for the same reason.
    c.rect(90, 480, 934, 540, Mat::Accent);
    c.rect(120, 800, 904, 860, Mat::Accent);
    if (drips) {
        // Drips start at the rim's lower edge, v 380. The first runs down over the upper hoop, the
        // second stops where that hoop begins.
        c.rect(200, 380, 250, 560, Mat::Base);
        c.rect(760, 380, 810, 480, Mat::Base);
    }
}

void drawCookingPot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool steam = s.flag();
    // An iron cauldron on three legs over a small fire, soup at the brim.
    c.ellipse(512, 470, 380, 320, Mat::Iron);
    // Removes the top of the ellipse so that a bowl remains; the rim at 230 to 310 covers the cut.
    // The steam rises through this cleared strip, so it must be painted later.
    c.clearRect(0, 0, 1024, 260);
    c.rect(100, 230, 924, 310, Mat::Iron, Light);
    c.ellipse(512, 280, 340, 40, Mat::Base);
    c.rect(200, 760, 260, 900, Mat::Iron);
    c.rect(764, 760, 824, 900, Mat::Iron);
    c.polygon({Pt{340, 1000}, Pt{420, 820}, Pt{512, 900}, Pt{600, 800}, Pt{684, 1000}}, Mat::Flame);
    if (steam) {
        c.polyline({Pt{420, 200}, Pt{380, 120}, Pt{430, 40}}, 18, Mat::Glass, Bright);
        c.polyline({Pt{620, 200}, Pt{660, 120}, Pt{610, 40}}, 18, Mat::Glass, Bright);
    }
}

void drawKiln(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool wood = s.flag();
    // A domed brick oven: no box like a furnace, an arched glowing mouth and a chimney.
    c.rect(640, 60, 780, 300, Mat::Base);
    c.ellipse(512, 620, 440, 480, Mat::Base);
    // The dome's ellipse reaches below the grid, to 1100, so its lower part is cut off at 940. The
    // plinth starts at 900 and hides the cut.
    c.clearRect(0, 940, 1024, 1024);
    c.rect(40, 900, 984, 1000, Mat::Accent);
    for (const int v : {360, 560, 760}) {
        c.line(Pt{120, v}, Pt{904, v}, 1, Mat::BaseDark, Dark);
    }
    // The mouth uses the same width for ellipse and rectangle, 312 to 712, and follows the brick
    // lines so that they do not run across the opening.
    c.ellipse(512, 760, 200, 180, Mat::Glow);
    c.rect(312, 760, 712, 900, Mat::Glow);
    c.rect(340, 820, 684, 900, Mat::Flame);
    if (wood) {
        c.rect(380, 860, 644, 900, Mat::Wood);
    }
}

void drawAltar(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool candles = s.flag();
    // A stone table on a stepped foot, a crystal of the item's colour glowing on it.
    c.polygon({Pt{512, 60}, Pt{660, 260}, Pt{512, 480}, Pt{364, 260}}, Mat::Base);
    c.line(Pt{512, 60}, Pt{512, 480}, 1, Mat::Base, Light);
    c.rect(100, 480, 924, 580, Mat::Stone, Light);
    c.rect(200, 580, 824, 860, Mat::Stone);
    c.rect(300, 640, 724, 800, Mat::Accent);
    c.rect(100, 860, 924, 1000, Mat::Stone, Dark);
    if (candles) {
        c.rect(140, 340, 200, 480, Mat::Paper);
        c.rect(824, 340, 884, 480, Mat::Paper);
        // Each flame is centred on its candle and ends at v 350, 10 below the candle's top, so the
        // two stay joined.
        c.ellipse(170, 300, 30, 50, Mat::Flame);
        c.ellipse(854, 300, 30, 50, Mat::Flame);
    }
}

void drawKeg(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool mug = s.flag();
    // A barrel on its side in a wooden cradle, a tap in its end.
    c.polygon({Pt{200, 120}, Pt{760, 120}, Pt{860, 240}, Pt{860, 600}, Pt{760, 720}, Pt{200, 720},
               Pt{100, 600}, Pt{100, 240}},
              Mat::Base);
    // The end face is as high as the body, v 120 to 720, and centred on its right edge, so half of
    // it bulges out.
    c.ellipse(860, 420, 100, 300, Mat::Base, Light);
    for (const int v : {300, 420, 540}) {
        c.line(Pt{140, v}, Pt{800, v}, 1, Mat::BaseDark, Dark);
    }
    c.rect(240, 120, 310, 720, Mat::Accent);
    c.rect(650, 120, 720, 720, Mat::Accent);
    c.rect(900, 460, 1000, 520, Mat::Iron);
    c.rect(950, 520, 1000, 600, Mat::Iron);
    // The cradle is painted last over the barrel and begins at v 700, 20 above its underside, so
    // the barrel sits in the supports.
    c.polygon({Pt{120, 1000}, Pt{200, 700}, Pt{300, 700}, Pt{260, 1000}}, Mat::Wood);
    c.polygon({Pt{760, 1000}, Pt{720, 700}, Pt{820, 700}, Pt{900, 1000}}, Mat::Wood);
    if (mug) {
        c.rect(880, 760, 1000, 960, Mat::Glass);
    }
}

} // namespace icon_art
