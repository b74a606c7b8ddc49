/*
 * Paints single objects such as cut stones, lumps, plants, bones and coils, each by a function
 * that stands alone. The usual pattern is a silhouette in one material, then facets, grooves or
 * highlights in another shade of it laid on top. Holes are cut out after the shape they pierce,
 * since clearing removes what is already painted. Choices from the Style vary a count, a size or a
 * whole outline, and several loops and tables depend on their ranges.
 */
#include "icon_drawings.h"

namespace icon_art {

void drawBar(Canvas &c, Style &s) {
    c.keepAspect(2, 1);
    const bool stamp = s.flag();
    // The lit top face and the front share the edge at 480, from 94 to 930; move both together or
    // the bar splits.
    c.polygon({Pt{200, 220}, Pt{824, 220}, Pt{930, 480}, Pt{94, 480}}, Mat::Base, Light);
    c.polygon({Pt{94, 480}, Pt{930, 480}, Pt{980, 800}, Pt{44, 800}}, Mat::Base);
    if (stamp) {
        c.rect(420, 560, 604, 700, Mat::Base, Dark);
    }
}

void drawOre(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    c.polygon({Pt{100, 560}, Pt{240, 240}, Pt{520, 110}, Pt{820, 210}, Pt{940, 520}, Pt{840, 880},
               Pt{420, 940}, Pt{150, 820}},
              Mat::Stone);
    const int spots = 4 + s.pick(3);
    for (int i = 0; i < spots; ++i) {
        // Centres fall on a grid of 90, u from 260 to 710 and v from 280 to 730, which keeps them
        // within the stone. Two spots may coincide, so fewer than the chosen number can show. Each
        // pick has its own statement because the order within one argument list would be
        // unspecified.
        const int u = 260 + s.pick(6) * 90;
        const int v = 280 + s.pick(6) * 90;
        c.ellipse(u, v, 70 + s.pick(3) * 20, 60, Mat::Base);
    }
}

void drawGem(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int cut = s.pick(3);
    if (cut == 0) {
        c.polygon({Pt{300, 140}, Pt{724, 140}, Pt{930, 380}, Pt{512, 940}, Pt{94, 380}}, Mat::Base);
        c.polygon({Pt{360, 200}, Pt{664, 200}, Pt{760, 380}, Pt{264, 380}}, Mat::Base, Light);
    } else if (cut == 1) {
        c.polygon({Pt{512, 60}, Pt{880, 512}, Pt{512, 964}, Pt{144, 512}}, Mat::Base);
        // Lights only the upper left quarter of the rhombus, with its corner on the centre.
        c.polygon({Pt{512, 60}, Pt{512, 512}, Pt{144, 512}}, Mat::Base, Light);
    } else {
        c.polygon({Pt{300, 80}, Pt{724, 80}, Pt{940, 300}, Pt{940, 724}, Pt{724, 940}, Pt{300, 940},
                   Pt{84, 724}, Pt{84, 300}},
                  Mat::Base);
        c.rect(300, 300, 724, 724, Mat::Base, Light);
    }
}

void drawMaterial(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int lump = s.pick(3) * 40;
    c.polygon({Pt{120, 500 - lump}, Pt{300, 200}, Pt{600, 140 + lump}, Pt{880, 300}, Pt{920, 640},
               Pt{700, 900}, Pt{300, 880}, Pt{140, 720}},
              Mat::Base);
    // The first two corners repeat those of the outline, lump included, so the lit facet stays on
    // the edge when the shape varies.
    c.polygon({Pt{300, 200}, Pt{600, 140 + lump}, Pt{560, 420}, Pt{320, 460}}, Mat::Base, Light);
}

void drawSeed(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool sprout = s.flag();
    c.ellipse(512, 620, 300, 340, Mat::Base);
    // The pointed top is 496 wide at 480, slightly less than the ellipse there, so its base is
    // hidden and the two join without a step.
    c.polygon({Pt{512, 120}, Pt{760, 480}, Pt{264, 480}}, Mat::Base);
    if (sprout) {
        c.line(Pt{512, 140}, Pt{700, 40}, 40, Mat::Accent);
    }
}

void drawPlant(Canvas &c, Style &s) {
    c.limitAspect(1, 3, 1, 1);
    const int leaves = 2 + s.pick(2);
    c.line(Pt{512, 980}, Pt{512, 300}, 30, Mat::Base);
    for (int i = 0; i < leaves; ++i) {
        // Leaves climb the stem at 820, 620 and 420, the even ones to the left and the odd ones to
        // the right.
        const int v = 820 - i * 200;
        const bool left = i % 2 == 0;
        if (left) {
            c.polygon({Pt{500, v}, Pt{260, v - 160}, Pt{120, v - 120}, Pt{300, v + 20}}, Mat::Base);
        } else {
            c.polygon({Pt{524, v}, Pt{764, v - 160}, Pt{904, v - 120}, Pt{724, v + 20}}, Mat::Base);
        }
    }
    c.ellipse(512, 220, 190, 170, Mat::Accent);
    c.ellipse(512, 220, 70, 60, Mat::Gem);
}

void drawFeather(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int width = 120 + s.pick(3) * 30;
    // Points along the slant, offset by equal amounts to either side, keep the vane even about its
    // quill. It is widest at 500 and narrows to half that at 820.
    c.polygon({Pt{220, 800}, diag(500, -width), diag(820, -width / 2), Pt{930, 90},
               diag(820, width / 2), diag(500, width)},
              Mat::Base);
    c.line(Pt{80, 940}, Pt{900, 120}, 1, Mat::Accent, Mid);
    c.line(diag(600, -width / 2), diag(560, -width), 1, Mat::Base, Dark);
    c.line(diag(420, width / 2), diag(380, width), 1, Mat::Base, Dark);
}

void drawBone(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int knob = 100 + s.pick(3) * 20;
    c.line(Pt{250, 770}, Pt{770, 250}, 80, Mat::Base);
    // The two knobs at each end have centres about 127 apart, so even the smallest radius of 100
    // makes them overlap and cover the end of the shaft.
    c.ellipse(170, 760, knob, knob, Mat::Base);
    c.ellipse(260, 850, knob, knob, Mat::Base);
    c.ellipse(760, 170, knob, knob, Mat::Base);
    c.ellipse(850, 260, knob, knob, Mat::Base);
}

void drawRope(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int turns = 3 + s.pick(2);
    c.line(Pt{820, 600}, Pt{960, 930}, 44, Mat::Base);
    c.ellipse(512, 560, 440, 340, Mat::Base);
    // Grooves between the turns of the coil.
    for (int i = 1; i < turns; ++i) {
        // Works from the outside in, because each filled ellipse would cover a smaller one painted
        // before it. Three turns give radii of 340 and 240. The factor 34 / 44 keeps the coil's
        // proportions, and the fill 30 smaller leaves just a dark ring.
        const int r = 440 - i * 300 / turns;
        c.ellipse(512, 560, r, r * 34 / 44, Mat::Base, Dark);
        c.ellipse(512, 560, r - 30, (r - 30) * 34 / 44, Mat::Base);
    }
    c.clearEllipse(512, 560, 120, 90);
    c.ellipse(960, 940, 44, 44, Mat::Accent);
}

void drawChain(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int links = 4 + s.pick(2);
    const int r = 520 / links;
    for (int i = 0; i < links; ++i) {
        // Spaces the links evenly up the rising diagonal: four give 130, 384, 639 and 894. Even
        // links are rings seen face on, odd ones bars seen edge on. The divisor needs at least two
        // links.
        const int t = 130 + (894 - 130) * i / (links - 1);
        const Pt p{t, kBox - t};
        if (i % 2 == 0) {
            c.ellipse(p.u, p.v, r + 40, r + 40, Mat::Base);
            c.clearEllipse(p.u, p.v, r - 30, r - 30);
        } else {
            c.line(Pt{p.u - r, p.v + r}, Pt{p.u + r, p.v - r}, 50, Mat::BaseDark);
        }
    }
}

void drawLens(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool eye = s.flag();
    c.ellipse(512, 512, 440, 440, Mat::Accent);
    c.ellipse(512, 512, 340, 340, Mat::Base);
    c.ellipse(380, 380, 110, 110, Mat::Base, Bright);
    if (eye) {
        c.ellipse(560, 560, 130, 130, Mat::Iron, Outline);
    }
}

void drawEgg(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int spots = 1 + s.pick(3);
    c.ellipse(512, 560, 340, 420, Mat::Base);
    // One entry for each possible spot; a wider pick above needs a longer table. Spots are taken
    // from the front, so the first is always there.
    static const int spot[3][2] = {{400, 420}, {620, 620}, {460, 760}};
    for (int i = 0; i < spots; ++i) {
        c.ellipse(spot[i][0], spot[i][1], 70, 60, Mat::Accent);
    }
    c.ellipse(380, 330, 50, 80, Mat::Base, Bright);
}

void drawCrystal(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    // Counts the main crystal too: 1 is that alone, 2 adds the left shard and 3 adds both.
    const int shards = 1 + s.pick(3);
    c.polygon({Pt{512, 40}, Pt{680, 260}, Pt{640, 960}, Pt{384, 960}, Pt{344, 260}}, Mat::Base);
    c.polygon({Pt{512, 40}, Pt{512, 960}, Pt{384, 960}, Pt{344, 260}}, Mat::Base, Light);
    if (shards >= 2) {
        c.polygon({Pt{200, 400}, Pt{330, 520}, Pt{360, 960}, Pt{150, 960}, Pt{120, 540}},
                  Mat::BaseDark);
    }
    if (shards >= 3) {
        c.polygon({Pt{830, 500}, Pt{910, 620}, Pt{880, 960}, Pt{680, 960}, Pt{700, 620}},
                  Mat::BaseDark);
    }
}

void drawSoul(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool left = s.flag();
    c.ellipse(512, 380, 300, 300, Mat::Base);
    // Both tails start at 440 inside the round head, which hides the join; the choice only swings
    // the tip to 300 or 724.
    if (left) {
        c.polygon({Pt{240, 440}, Pt{784, 440}, Pt{300, 960}}, Mat::Base);
    } else {
        c.polygon({Pt{240, 440}, Pt{784, 440}, Pt{724, 960}}, Mat::Base);
    }
    c.ellipse(512, 380, 150, 150, Mat::Base, Bright);
    c.ellipse(430, 360, 40, 40, Mat::Iron, Outline);
    c.ellipse(600, 360, 40, 40, Mat::Iron, Outline);
}

} // namespace icon_art
