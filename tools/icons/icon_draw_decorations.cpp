/*
 * Paints one ornament, monument or garden object per function, built from flat shapes on a grid
 * 1024 units across, with v growing downward. A function reads its choices from the Style before
 * it paints, and those choices add, swap or shift a few shapes while the rest stays fixed.
 * Painting runs from back to front: a later shape covers an earlier one, and a clear call cuts
 * through what has been painted up to then. The order of calls is therefore part of each picture.
 * The functions share no state and do not call each other; the Canvas and the Style are all they
 * work with.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawBanner(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int tail = s.pick(3);
    c.rect(40, 20, 984, 100, Mat::Accent);
    // The bottom edge depends on where its middle point lies. At 800, above the corners at 980, it
    // cuts a swallowtail notch; in the next branch 990 lies below the corners at 860 and makes a
    // point. Any other pick leaves a straight hem at 960.
    if (tail == 0) {
        c.polygon({Pt{120, 100}, Pt{904, 100}, Pt{904, 980}, Pt{512, 800}, Pt{120, 980}},
                  Mat::Base);
    } else if (tail == 1) {
        c.polygon({Pt{120, 100}, Pt{904, 100}, Pt{904, 860}, Pt{512, 990}, Pt{120, 860}},
                  Mat::Base);
    } else {
        c.rect(120, 100, 904, 960, Mat::Base);
    }
    c.polygon({Pt{512, 260}, Pt{720, 440}, Pt{512, 620}, Pt{304, 440}}, Mat::AccentDark);
}

void drawMusicBox(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool crank = s.flag();
    c.rect(100, 300, 864, 920, Mat::Base);
    c.rect(100, 300, 864, 400, Mat::BaseDark);
    c.ellipse(420, 700, 80, 70, Mat::Accent);
    // The stem stands at u 490, just inside the right edge of the note head (420 + 80 = 500), so
    // the two join without a gap. The next line hangs the flag from the top of the stem.
    c.line(Pt{490, 700}, Pt{490, 480}, 12, Mat::Accent, Mid);
    c.line(Pt{490, 480}, Pt{620, 540}, 12, Mat::Accent, Mid);
    if (crank) {
        c.polyline({Pt{864, 600}, Pt{960, 600}, Pt{960, 460}}, 22, Mat::Iron);
    }
}

void drawTrophy(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool handles = s.flag();
    if (handles) {
        // Each handle is a disc with a smaller disc cleared from it, leaving a ring 70 units
        // thick. This has to come before the cup: the left hole reaches u 300, while the side of
        // the cup at that height is near 276, so clearing later would bite into the cup.
        c.ellipse(230, 300, 140, 140, Mat::Base);
        c.ellipse(794, 300, 140, 140, Mat::Base);
        c.clearEllipse(230, 300, 70, 70);
        c.clearEllipse(794, 300, 70, 70);
    }
    c.polygon({Pt{240, 100}, Pt{784, 100}, Pt{720, 460}, Pt{560, 580}, Pt{464, 580}, Pt{304, 460}},
              Mat::Base);
    // The stem starts at 560, 20 units above the bottom of the cup at 580, so the overlap hides
    // the seam.
    c.rect(450, 560, 574, 760, Mat::Base);
    c.rect(260, 760, 764, 960, Mat::Accent);
}

void drawStatue(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int pose = s.pick(3);
    c.rect(140, 860, 884, 990, Mat::Accent);
    c.rect(220, 800, 804, 870, Mat::AccentDark);
    c.ellipse(512, 150, 110, 100, Mat::Base);
    c.polygon({Pt{360, 270}, Pt{664, 270}, Pt{640, 560}, Pt{384, 560}}, Mat::Base);
    // The legs start at 540, inside the torso that ends at 560, and stop where the upper step of
    // the plinth begins at 800. The 24 units between them, 500 to 524, are what makes them read as
    // two legs.
    c.rect(384, 540, 500, 800, Mat::Base);
    c.rect(524, 540, 640, 800, Mat::Base);
    if (pose == 0) {
        c.line(Pt{370, 300}, Pt{220, 110}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{720, 560}, 45, Mat::Base);
    } else if (pose == 1) {
        c.line(Pt{370, 300}, Pt{300, 560}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{724, 560}, 45, Mat::Base);
    } else {
        // This pose raises the right-hand arm to (800, 120), where it meets the staff drawn at u
        // 820. The staff belongs to this arm, so moving one means moving the other.
        c.line(Pt{370, 300}, Pt{240, 420}, 45, Mat::Base);
        c.line(Pt{654, 300}, Pt{800, 120}, 45, Mat::Base);
        c.line(Pt{820, 60}, Pt{820, 700}, 20, Mat::AccentDark);
    }
}

void drawPainting(Canvas &c, Style &s) {
    const int hill = s.pick(3);
    c.rect(40, 80, 984, 944, Mat::Accent);
    c.rect(150, 190, 874, 834, Mat::Base);
    // Only the left end of the ridge moves, by 60 units a step: 600, 540 or 480 for picks 0, 1 and
    // 2. The next point stays at 520, so the first two slopes rise from the left edge and the last
    // one falls. The bottom corners sit on the lower edge of the picture at 834.
    c.polygon({Pt{150, 834}, Pt{150, 600 - hill * 60}, Pt{500, 520}, Pt{874, 650}, Pt{874, 834}},
              Mat::BaseDark);
    c.ellipse(700, 360, 80, 80, Mat::Glow);
}

void drawTombstone(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int shape = s.pick(3);
    if (shape == 0) {
        // The half width of 330 matches the slab, since 512 - 330 = 182 and 512 + 330 = 842. The
        // slab begins at the centre line of the ellipse, 380, where the curve is widest, so the
        // round top runs smoothly into straight sides.
        c.ellipse(512, 380, 330, 300, Mat::Base);
        c.rect(182, 380, 842, 900, Mat::Base);
    } else if (shape == 1) {
        c.rect(420, 60, 604, 900, Mat::Base);
        c.rect(200, 240, 824, 420, Mat::Base);
    } else {
        c.polygon({Pt{512, 60}, Pt{842, 300}, Pt{842, 900}, Pt{182, 900}, Pt{182, 300}}, Mat::Base);
    }
    c.rect(80, 880, 944, 980, Mat::Accent);
    c.rect(380, 500, 644, 540, Mat::Base, Dark);
}

void drawMapScrap(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool marked = s.flag();
    // Pushes one corner of the inner shape's upper edge down from 160 to 220 or 280. At 280 it
    // lies slightly below the straight line between its neighbours, so the bulge turns into a
    // shallow dent.
    const int bend = s.pick(3) * 60;
    // A torn scrap of parchment: one straight edge, the others ragged.
    c.polygon({Pt{60, 80}, Pt{940, 80}, Pt{900, 260}, Pt{960, 420}, Pt{880, 600}, Pt{940, 760},
               Pt{860, 940}, Pt{640, 880}, Pt{480, 960}, Pt{300, 880}, Pt{120, 940}, Pt{60, 700}},
              Mat::Paper);
    c.polygon({Pt{160, 220}, Pt{420, 160 + bend}, Pt{620, 300}, Pt{560, 520}, Pt{700, 700},
               Pt{420, 780}, Pt{220, 620}, Pt{260, 420}},
              Mat::Base);
    c.polyline({Pt{140, 860}, Pt{300, 700}, Pt{480, 640}, Pt{720, 380}}, 1, Mat::AccentDark, Mid);
    if (marked) {
        // The two strokes cross at (740, 360), 20 units from the end of the path at (720, 380), so
        // the cross marks where the route leads.
        c.line(Pt{680, 300}, Pt{800, 420}, 16, Mat::Accent);
        c.line(Pt{800, 300}, Pt{680, 420}, 16, Mat::Accent);
    }
}

void drawTotem(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 2, 3);
    const int faces = 2 + s.pick(2);
    const bool beak = s.flag();
    // A carved pole of stacked faces under a pair of spread wings.
    const int top = 260;
    // Shares the height between top and the base among the faces: 640 / 2 = 320, or 640 / 3 = 213
    // with the remainder dropped. Three faces thus fall 1 unit short of 900, which is lost in the
    // 20-unit gap left below each block.
    const int step = (900 - top) / faces;
    c.rect(120, 900, 904, 1000, Mat::Accent);
    for (int i = 0; i < faces; ++i) {
        const int v = top + i * step;
        c.rect(260, v, 764, v + step - 20, i % 2 == 0 ? Mat::Base : Mat::BaseDark);
        // Eyes and mouth are placed by fractions of the step, so they fit either face count. With
        // a step of 213 the eyes span 53 to 103 below v and the mouth 127 to 167, while the block
        // ends at 193. The fixed heights of 50 and 40 would start to crowd a much smaller step.
        c.rect(340, v + step / 4, 460, v + step / 4 + 50, Mat::Iron, Outline);
        c.rect(564, v + step / 4, 684, v + step / 4 + 50, Mat::Iron, Outline);
        c.rect(400, v + step * 3 / 5, 624, v + step * 3 / 5 + 40, Mat::Accent);
    }
    // The wings and the head come after the faces and lie over the top block. The head ends at
    // 300, just above the highest eyes, which start at 313 when there are three faces.
    c.polygon({Pt{512, top}, Pt{40, 80}, Pt{120, top + 40}}, Mat::Base);
    c.polygon({Pt{512, top}, Pt{984, 80}, Pt{904, top + 40}}, Mat::Base);
    c.ellipse(512, 170, 150, 130, Mat::Base);
    if (beak) {
        c.polygon({Pt{440, 200}, Pt{512, 330}, Pt{584, 200}}, Mat::Accent);
    }
}

void drawBirdCage(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool swing = s.flag();
    // A domed cage of thin bars hanging from a ring, a bird perched inside.
    c.ellipse(512, 60, 70, 60, Mat::Base);
    c.clearEllipse(512, 60, 30, 25);
    // The dome is an ellipse hollowed to a rim 40 units thick, with everything from 420 down wiped
    // to leave the upper half. That wipe spans the full width, so the bars, floor and bird must
    // all be painted after it.
    c.ellipse(512, 420, 400, 300, Mat::Base);
    c.clearEllipse(512, 420, 360, 260);
    c.clearRect(0, 420, 1024, 1024);
    // The bars are 160 apart, and the outer two, at 112 and 912, stand under the ends of the dome
    // (512 - 400 and 512 + 400).
    for (const int u : {112, 272, 432, 592, 752, 912}) {
        c.line(Pt{u, 420}, Pt{u, 880}, 10, Mat::Base);
    }
    c.line(Pt{512, 120}, Pt{512, 420}, 10, Mat::Base);
    c.rect(60, 860, 964, 960, Mat::Base, Light);
    c.rect(112, 410, 912, 440, Mat::Base);
    // The bird: a round body, a head with a beak, on a perch.
    const int perch = swing ? 640 : 700;
    c.line(Pt{272, perch}, Pt{752, perch}, 12, Mat::BaseDark);
    c.ellipse(500, perch - 110, 120, 100, Mat::Accent);
    c.ellipse(400, perch - 220, 70, 65, Mat::Accent);
    c.polygon({Pt{330, perch - 240}, Pt{260, perch - 210}, Pt{336, perch - 190}}, Mat::Flame);
    c.polygon({Pt{600, perch - 140}, Pt{740, perch - 60}, Pt{610, perch - 60}}, Mat::AccentDark);
}

void drawObelisk(Canvas &c, Style &s) {
    c.limitAspect(1, 4, 1, 2);
    const bool glyphs = s.flag();
    // A tall pillar narrowing to a pointed cap, on two steps.
    c.polygon({Pt{330, 170}, Pt{694, 170}, Pt{760, 860}, Pt{264, 860}}, Mat::Base);
    c.polygon({Pt{512, 10}, Pt{694, 170}, Pt{330, 170}}, Mat::Base, Light);
    // Repaints the right half of the pillar in the darker material, reusing its right-hand corners
    // so the outline stays the same. The glyphs or the groove below lie left of u 512, on the half
    // that stays light.
    c.polygon({Pt{512, 170}, Pt{694, 170}, Pt{760, 860}, Pt{512, 860}}, Mat::BaseDark);
    c.rect(180, 860, 844, 930, Mat::Accent);
    c.rect(100, 930, 924, 1000, Mat::AccentDark);
    if (glyphs) {
        for (const int v : {320, 480, 640}) {
            c.rect(400, v, 470, v + 60, Mat::BaseDark, Dark);
        }
    } else {
        c.line(Pt{430, 300}, Pt{430, 760}, 1, Mat::BaseDark, Dark);
    }
}

void drawScarecrow(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool patch = s.flag();
    // A pole and a cross-bar in a shirt, straw at the cuffs, a sack head under a wide hat.
    c.line(Pt{512, 300}, Pt{512, 1000}, 30, Mat::Wood);
    c.line(Pt{80, 420}, Pt{944, 420}, 24, Mat::Wood);
    c.polygon({Pt{140, 360}, Pt{884, 360}, Pt{884, 480}, Pt{700, 480}, Pt{680, 760}, Pt{344, 760},
               Pt{324, 480}, Pt{140, 480}},
              Mat::Accent);
    for (const int u : {60, 964}) {
        // Mirrors one straw shape for both cuffs. For u = 60, d is -1 and the inner points land on
        // 140; for u = 964, d is 1 and they land on 884, exactly the ends of the sleeves. The
        // outermost points reach 0 and 1024, so the straw has no room to grow wider.
        const int d = u < 512 ? -1 : 1;
        c.polygon({Pt{u - d * 80, 380}, Pt{u + d * 40, 330}, Pt{u + d * 60, 420},
                   Pt{u + d * 40, 510}, Pt{u - d * 80, 460}},
                  Mat::Glow);
    }
    // The head covers the top of the pole and part of the collar. The eyes and then the hat
    // follow, the brim lying over the crown of the head.
    c.ellipse(512, 250, 130, 120, Mat::Paper);
    c.rect(460, 220, 490, 250, Mat::Iron, Outline);
    c.rect(534, 220, 564, 250, Mat::Iron, Outline);
    c.rect(230, 120, 794, 160, Mat::Base);
    c.polygon({Pt{380, 130}, Pt{420, 20}, Pt{604, 20}, Pt{644, 130}}, Mat::Base);
    if (patch) {
        c.rect(560, 560, 640, 640, Mat::AccentDark);
    }
}

void drawSignboard(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int lines = 2 + s.pick(2);
    // A board with written lines, standing on two posts.
    c.rect(200, 500, 300, 1000, Mat::BaseDark);
    c.rect(724, 500, 824, 1000, Mat::BaseDark);
    c.rect(60, 140, 964, 660, Mat::Base);
    for (int i = 0; i < lines; ++i) {
        // Spreads the lines over 300 units: two lines sit at 260 and 410, three at 260, 360 and
        // 460. The last one stops at 600 instead of 844, like the short end of a paragraph.
        const int v = 260 + i * (300 / lines);
        c.line(Pt{180, v}, Pt{i == lines - 1 ? 600 : 844, v}, 12, Mat::Accent, Dark);
    }
}

void drawSignpost(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool third = s.flag();
    // A post with arrow boards pointing opposite ways.
    c.rect(450, 60, 574, 1000, Mat::BaseDark);
    c.polygon({Pt{300, 160}, Pt{860, 160}, Pt{980, 250}, Pt{860, 340}, Pt{300, 340}}, Mat::Base);
    // This is the upper board mirrored about the middle (each u becomes 1024 - u, so 980 turns
    // into 44) and moved 260 down. A change to one board needs the same change in the other to
    // keep them a pair.
    c.polygon({Pt{724, 420}, Pt{164, 420}, Pt{44, 510}, Pt{164, 600}, Pt{724, 600}}, Mat::Base);
    if (third) {
        c.polygon({Pt{340, 680}, Pt{800, 680}, Pt{900, 750}, Pt{800, 820}, Pt{340, 820}},
                  Mat::Accent);
    }
    c.ellipse(512, 980, 200, 40, Mat::Accent);
}

void drawStoneTablet(Canvas &c, Style &s) {
    c.keepAspect(5, 4);
    const bool cracked = s.flag();
    // A broad slab, wider than tall and square-cornered (a gravestone stands tall), carved
    // with lines of writing, resting on two blocks.
    c.rect(60, 100, 964, 800, Mat::Base);
    if (cracked) {
        // The cut runs past the top and right edges of the slab so that no sliver is left there.
        // It enters the top edge at u 820 and leaves the right edge near v 298, missing the
        // writing, which ends at 844 on the first line.
        c.clearPolygon({Pt{780, 60}, Pt{1000, 60}, Pt{1000, 320}, Pt{900, 260}, Pt{860, 140}});
    }
    for (const int v : {240, 380, 520, 660}) {
        c.line(Pt{180, v}, Pt{v == 660 ? 520 : 844, v}, 16, Mat::BaseDark, Dark);
    }
    c.rect(120, 800, 340, 1000, Mat::Accent);
    c.rect(684, 800, 904, 1000, Mat::Accent);
}

void drawUrn(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool band = s.flag();
    // A tall vessel swelling below a narrow neck, two looped handles, on a foot.
    c.ellipse(220, 330, 110, 150, Mat::Base);
    c.ellipse(804, 330, 110, 150, Mat::Base);
    c.clearEllipse(220, 330, 60, 90);
    c.clearEllipse(804, 330, 60, 90);
    c.ellipse(512, 560, 330, 330, Mat::Base);
    c.rect(380, 120, 644, 360, Mat::Base);
    c.rect(320, 60, 704, 150, Mat::Accent);
    c.rect(360, 860, 664, 1000, Mat::Accent);
    if (band) {
        // Stays about 16 units inside the widest part of the body on either side, so the band does
        // not stick out past the curve.
        c.rect(200, 520, 824, 600, Mat::Accent);
    }
}

void drawFlowerPot(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool twin = s.flag();
    // A tapered pot with a rim; a plant in flower grows from it.
    c.line(Pt{512, 560}, Pt{512, 260}, 18, Mat::Accent);
    c.polygon({Pt{512, 480}, Pt{300, 380}, Pt{360, 300}}, Mat::Accent);
    c.polygon({Pt{512, 420}, Pt{720, 320}, Pt{660, 260}}, Mat::Accent);
    // Five overlapping petals form a ring, and the disc painted next covers the point where they
    // meet.
    for (const Pt p : {Pt{512, 120}, Pt{420, 190}, Pt{604, 190}, Pt{460, 290}, Pt{564, 290}}) {
        c.ellipse(p.u, p.v, 80, 80, Mat::Gem);
    }
    c.ellipse(512, 210, 60, 60, Mat::Glow);
    if (twin) {
        c.line(Pt{300, 560}, Pt{240, 420}, 14, Mat::Accent);
        c.ellipse(240, 400, 60, 60, Mat::Gem);
    }
    // The pot comes after the plant so that it stands in front. The rim is last and hides the top
    // of the tapered body, overlapping it from 640 to 660.
    c.polygon({Pt{220, 640}, Pt{804, 640}, Pt{720, 1000}, Pt{304, 1000}}, Mat::Base);
    c.rect(180, 560, 844, 660, Mat::Base, Light);
}

void drawArmorStand(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool plume = s.flag();
    // A pole on a cross foot wearing a helmet and a breastplate.
    c.line(Pt{512, 200}, Pt{512, 960}, 24, Mat::Wood);
    c.rect(160, 940, 864, 1000, Mat::Wood);
    c.polygon({Pt{260, 360}, Pt{764, 360}, Pt{860, 420}, Pt{800, 520}, Pt{720, 500}, Pt{700, 760},
               Pt{324, 760}, Pt{304, 500}, Pt{224, 520}, Pt{164, 420}},
              Mat::Base);
    c.line(Pt{512, 420}, Pt{512, 720}, 1, Mat::BaseDark, Dark);
    c.ellipse(512, 190, 150, 150, Mat::Base);
    // Cuts off the round bottom of the helmet at 250. The wipe spans the whole width but ends at
    // 340, 20 units above the breastplate, which therefore stays whole. The next rectangle then
    // fills out the sides from the widest point, 512 - 150 to 512 + 150, down to the cut.
    c.clearRect(0, 250, 1024, 340);
    c.rect(362, 190, 662, 250, Mat::Base);
    c.rect(400, 180, 624, 210, Mat::Iron, Outline);
    if (plume) {
        c.polygon({Pt{512, 40}, Pt{600, 0}, Pt{700, 60}, Pt{560, 80}}, Mat::Accent);
    }
}

void drawMannequin(Canvas &c, Style &s) {
    c.limitAspect(2, 3, 1, 1);
    const bool tape = s.flag();
    // A headless tailor's dummy: shoulders, waist and hips of cloth on a pole and three feet.
    c.polygon({Pt{240, 140}, Pt{784, 140}, Pt{820, 220}, Pt{700, 420}, Pt{760, 600}, Pt{264, 600},
               Pt{324, 420}, Pt{204, 220}},
              Mat::Base);
    c.rect(440, 60, 584, 140, Mat::Wood);
    c.ellipse(512, 50, 70, 40, Mat::Wood);
    c.line(Pt{512, 600}, Pt{512, 880}, 22, Mat::Wood);
    c.polyline({Pt{200, 1000}, Pt{512, 860}, Pt{824, 1000}}, 22, Mat::Wood);
    c.line(Pt{512, 880}, Pt{512, 1000}, 22, Mat::Wood);
    if (tape) {
        // The cloth is about 312 to 712 wide at this height, so the tape shows 12 units beyond it
        // on both sides and seems to wrap round the waist.
        c.line(Pt{300, 400}, Pt{724, 400}, 14, Mat::Accent);
    } else {
        c.line(Pt{512, 160}, Pt{512, 580}, 1, Mat::BaseDark, Dark);
    }
}

void drawFishBowl(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool weed = s.flag();
    // A round bowl of glass, water to the shoulder, a fish swimming in it.
    c.ellipse(512, 560, 440, 420, Mat::Glass);
    c.clearRect(0, 0, 1024, 200);
    c.rect(240, 150, 784, 220, Mat::Glass, Light);
    c.ellipse(512, 620, 400, 340, Mat::Sky);
    c.clearRect(0, 0, 1024, 360);
    c.ellipse(512, 420, 400, 120, Mat::Glass);
    c.rect(60, 360, 964, 400, Mat::Sky, Light);
    c.ellipse(480, 620, 150, 90, Mat::Base);
    // The tail starts at 620, inside the body that ends at 630, so they stay joined. With the tail
    // on the right and the eye on the left, the fish swims left.
    c.polygon({Pt{620, 620}, Pt{760, 530}, Pt{760, 710}}, Mat::Base);
    c.rect(400, 590, 430, 620, Mat::Iron, Outline);
    if (weed) {
        c.polyline({Pt{260, 920}, Pt{220, 800}, Pt{280, 700}}, 16, Mat::Accent);
    }
    c.rect(220, 960, 804, 1000, Mat::Accent);
}

void drawBeehive(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool bee = s.flag();
    // A domed hive of coiled straw, ring on ring, a dark entrance at its foot, on a board.
    c.ellipse(512, 560, 400, 460, Mat::Base);
    // Flattens the foot of the hive at 880. The board fills that same area, so it has to be
    // painted after this wipe.
    c.clearRect(0, 880, 1024, 1024);
    for (const int v : {300, 440, 580, 720}) {
        c.line(Pt{140, v}, Pt{884, v}, 1, Mat::BaseDark, Dark);
    }
    c.ellipse(512, 800, 100, 80, Mat::Iron, Outline);
    c.rect(60, 880, 964, 980, Mat::Accent);
    if (bee) {
        c.ellipse(860, 180, 60, 50, Mat::Glow);
        c.rect(850, 140, 870, 220, Mat::Iron, Outline);
        c.ellipse(880, 110, 40, 30, Mat::Glass, Bright);
    }
}

void drawWell(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool crank = s.flag();
    // A ring of stones under a little roof on two posts, a bucket hanging on its rope.
    c.polygon({Pt{512, 20}, Pt{980, 260}, Pt{44, 260}}, Mat::Accent);
    c.rect(160, 260, 220, 620, Mat::Wood);
    c.rect(804, 260, 864, 620, Mat::Wood);
    c.line(Pt{512, 260}, Pt{512, 440}, 1, Mat::String, Mid);
    c.rect(440, 440, 584, 560, Mat::Wood);
    if (crank) {
        c.polyline({Pt{864, 340}, Pt{960, 340}, Pt{960, 420}}, 16, Mat::Iron);
    }
    // The stones cover the feet of the posts, which run down to 620. The bucket ends at 560, above
    // the rim at 580, and so stays in full view.
    c.rect(100, 600, 924, 1000, Mat::Base);
    c.rect(60, 580, 964, 660, Mat::Base, Light);
    for (const int v : {740, 880}) {
        c.line(Pt{100, v}, Pt{924, v}, 1, Mat::BaseDark, Dark);
    }
    // The upright joints sit at different places in neighbouring courses, so the wall reads as
    // laid stones and not as a grid.
    c.line(Pt{380, 660}, Pt{380, 740}, 1, Mat::BaseDark, Dark);
    c.line(Pt{644, 740}, Pt{644, 880}, 1, Mat::BaseDark, Dark);
}

void drawFountain(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool tiers = s.flag();
    // A wide basin of water, a column with a bowl on top, water falling from it both ways.
    c.rect(440, 200, 584, 700, Mat::Base);
    if (tiers) {
        // The extra bowl spans 312 to 712 and stays clear of the falling water, which passes near
        // 211 and 813 at this height.
        c.ellipse(512, 440, 200, 50, Mat::Base, Light);
    }
    c.ellipse(512, 200, 220, 70, Mat::Base, Light);
    c.polyline({Pt{300, 200}, Pt{220, 320}, Pt{200, 600}}, 10, Mat::Sky, Light);
    c.polyline({Pt{724, 200}, Pt{804, 320}, Pt{824, 600}}, 10, Mat::Sky, Light);
    c.ellipse(512, 80, 60, 80, Mat::Sky, Light);
    // The basin is painted over the foot of the column. Its rim, added below, begins at 600,
    // exactly where the two streams end.
    c.polygon({Pt{40, 640}, Pt{984, 640}, Pt{900, 960}, Pt{124, 960}}, Mat::Base);
    c.rect(100, 660, 924, 740, Mat::Sky);
    c.rect(40, 600, 984, 660, Mat::Base, Light);
    c.rect(124, 960, 900, 1000, Mat::Accent);
}

void drawSandcastle(Canvas &c, Style &s) {
    c.keepAspect(4, 3);
    const bool flag = s.flag();
    // Towers with battlements either side of a keep with an arched gate.
    c.rect(60, 300, 300, 1000, Mat::Base);
    c.rect(724, 300, 964, 1000, Mat::Base);
    c.rect(300, 460, 724, 1000, Mat::Base);
    c.rect(400, 200, 624, 460, Mat::Base);
    // Each tower carries two battlements 100 wide with a 40-unit gap, flush with its outer sides:
    // 60 to 160 and 200 to 300 on the left one.
    for (const int u : {60, 200, 724, 864}) {
        c.rect(u, 220, u + 100, 300, Mat::Base);
    }
    for (const int u : {400, 524}) {
        c.rect(u, 120, u + 100, 200, Mat::Base);
    }
    // The radius of 110 gives the arch the same sides as the doorway below it, 402 and 622, and
    // the doorway starts at the arch's centre line.
    c.ellipse(512, 800, 110, 110, Mat::BaseDark);
    c.rect(402, 800, 622, 1000, Mat::BaseDark);
    c.rect(150, 500, 210, 600, Mat::BaseDark, Dark);
    c.rect(814, 500, 874, 600, Mat::BaseDark, Dark);
    if (flag) {
        c.line(Pt{512, 120}, Pt{512, 0}, 8, Mat::Iron);
        c.polygon({Pt{512, 0}, Pt{660, 40}, Pt{512, 80}}, Mat::Accent);
    }
}

void drawOrchestrion(Canvas &c, Style &s) {
    c.limitAspect(3, 4, 1, 1);
    const bool drum = s.flag();
    // A cabinet crowned with a row of organ pipes, a panel of keys and a drum on its face.
    for (int i = 0; i < 7; ++i) {
        const int u = 140 + i * 110;
        // Counts the steps away from the middle pipe, i = 3, at 70 units each. The tops run 270,
        // 200, 130, 60, 130, 200, 270, so the tallest pipe stands in the centre. The pipes end at
        // 420, and the cabinet painted afterwards hides their feet from 400.
        const int top = 60 + (i < 4 ? 3 - i : i - 3) * 70;
        c.rect(u, top, u + 80, 420, Mat::Accent);
        c.rect(u + 20, top + 60, u + 60, top + 90, Mat::AccentDark, Dark);
    }
    c.rect(60, 400, 964, 1000, Mat::Base);
    c.rect(60, 400, 964, 460, Mat::Base, Light);
    c.rect(140, 520, 884, 600, Mat::Paper);
    // Gives eight keys, from 180 to 810. The last ends at 840, leaving about the same margin to
    // the panel's right edge at 884 as the 40 units on the left.
    for (int u = 180; u < 860; u += 90) {
        c.rect(u, 520, u + 30, 560, Mat::Iron, Outline);
    }
    if (drum) {
        c.ellipse(512, 780, 170, 150, Mat::Accent);
        c.ellipse(512, 780, 110, 90, Mat::Paper);
    } else {
        c.rect(300, 680, 724, 900, Mat::BaseDark);
    }
}

} // namespace icon_art
