/*
 * Draws animals in side view from one table of proportions and feature bits, either as a statue on
 * a plinth or as a pet's bell. The public functions use the StatueAnimal value as the index of a
 * table row and pass that row on. Both routes go through drawAnimalFigure, which builds the animal
 * upwards from a ground line and returns where head and body ended up. The bell route needs that
 * result to hang its collar and bell, while the statue route ignores it. Style changes only the
 * plinth's chip and the bell's swing, not the animal.
 */
#include "icon_drawings.h"

#include <algorithm>
#include <iterator>

namespace icon_art {

namespace {

// Bits that are or-ed together in AnimalShape::features, each switching on its own step in
// drawAnimalFigure. What covers what is decided by the order of those steps, not by the order of
// the bits.
enum Feature : unsigned {
    kPointedEars = 1u << 0,
    kRoundEars = 1u << 1,
    kLongEars = 1u << 2,
    kHorns = 1u << 3,
    kHump = 1u << 4,
    kShell = 1u << 5,
    kSpines = 1u << 6,
    kBeak = 1u << 7,
    kSnout = 1u << 8,
    kBushyTail = 1u << 9,
    kThinTail = 1u << 10,
    kMane = 1u << 11,
    kWings = 1u << 12,
    kMask = 1u << 13,
    kFlipper = 1u << 14,
    kLongNeck = 1u << 15,
};

// An animal in side view facing left, standing on a plinth. Sizes in box units: the body's
// half-width and half-height, the head's offset from the body's centre and its radius, and
// the visible leg length.
struct AnimalShape {
    int bodyU, bodyV;
    // Negative offsets move the head left, which is forward, and up. The hedgehog's headV of 40
    // puts its head below the body's centre.
    int headU, headV, headR;
    // Zero means no legs are painted and the body's lower edge rests on the ground line, as for
    // the seal.
    int legs;
    unsigned features;
};

constexpr AnimalShape kAnimalShapes[] = {
    {300, 150, -300, -150, 120, 160, kPointedEars | kBushyTail | kSnout}, // fox
    {220, 160, -220, -200, 140, 130, kPointedEars | kThinTail},           // kitten
    {260, 170, -250, -170, 150, 150, kRoundEars | kSnout | kThinTail},    // puppy
    {190, 260, -10, -320, 170, 40, kPointedEars | kBeak},                 // owlet
    {340, 180, -360, -40, 100, 60, kShell},                               // turtle
    {300, 200, -300, 40, 100, 40, kSpines | kSnout},                      // hedgehog
    {220, 200, -200, -220, 130, 60, kLongEars},                           // bunny
    {300, 200, -300, -150, 120, 170, kRoundEars},                         // lamb
    {320, 210, -320, -60, 140, 110, kRoundEars | kSnout | kThinTail},     // piglet
    {200, 200, -150, -260, 130, 70, kBeak},                               // chick
    {280, 180, -220, -250, 130, 70, kBeak | kLongNeck},                   // duckling
    {380, 110, -380, -60, 100, 90, kRoundEars | kThinTail},               // ferret
    {200, 220, -180, -260, 120, 80, kPointedEars | kBushyTail},           // squirrel
    {280, 200, -240, -160, 140, 60, 0},                                   // frog
    {220, 150, -240, -60, 110, 60, kRoundEars | kThinTail},               // mouse
    {170, 320, -20, -380, 140, 30, kBeak | kFlipper},                     // penguin
    {400, 160, -380, -180, 130, 0, kFlipper},                             // seal
    {280, 240, -250, -260, 170, 120, kRoundEars | kMask},                 // panda
    {200, 260, -100, -330, 170, 80, kRoundEars},                          // koala
    {300, 180, -300, -120, 130, 200, kMask},                              // sloth
    {380, 150, -350, -150, 110, 90, kRoundEars | kThinTail},              // otter
    {280, 190, -300, -140, 130, 130, kPointedEars | kMask | kBushyTail},  // raccoon
    {360, 90, -380, -20, 90, 80, kThinTail},                              // gecko
    {160, 280, -80, -340, 130, 50, kBeak | kThinTail},                    // parrot
    {240, 200, -240, -100, 150, 40, kRoundEars},                          // hamster
    {240, 140, -280, -40, 100, 120, kWings},                              // firefly
    {330, 240, -330, -60, 150, 180, kHorns | kMane},                      // yak
    {300, 180, -360, -380, 100, 240, kHump | kLongNeck | kThinTail},      // camel
    {320, 190, -330, -330, 110, 260, kMane | kLongNeck | kThinTail},      // warhorse
    {380, 240, -400, 0, 110, 70, kShell | kSpines},                       // giant tortoise
};
// Only the number of rows is checked. Two swapped rows would still compile and each animal would
// be drawn as the other, so a new enum value needs its row at the same position.
static_assert(std::size(kAnimalShapes) == static_cast<std::size_t>(StatueAnimal::Count),
              "one shape per animal, in the order of StatueAnimal");

// Where the figure's head sits, for what is drawn on it afterwards.
struct Figure {
    // These are absolute positions in the box, unlike the offsets of the same name in AnimalShape,
    // and bodyU and bodyV are the body's centre here, not its half-sizes.
    int headU, headV, headR;
    int bodyU, bodyV;
};

// The animal standing with its feet on the line `groundV`, its body centred on `bodyU`.
Figure drawAnimalFigure(Canvas &c, const AnimalShape &a, int bodyU, int groundV) {
    // The body's lower edge sits one leg length above the ground. For the fox on ground 850 this
    // gives 850 - 160 - 150 = 540, and its head then lands at 280, 390 when bodyU is 580.
    const int bodyV = groundV - a.legs - a.bodyV;
    const int headU = bodyU + a.headU;
    const int headV = bodyV + a.headV;
    // Tails are painted before the body so that it hides their roots.
    if (a.features & kBushyTail) {
        c.ellipse(bodyU + a.bodyU, bodyV - a.bodyV / 2, 150, 220, Mat::Base);
    }
    if (a.features & kThinTail) {
        c.polyline({Pt{bodyU + a.bodyU - 20, bodyV}, Pt{bodyU + a.bodyU + 120, bodyV - 60},
                    Pt{bodyU + a.bodyU + 160, bodyV + 80}},
                   18, Mat::Base);
    }
    if (a.legs > 0) {
        for (const int u : {bodyU - a.bodyU * 2 / 3, bodyU + a.bodyU * 2 / 3}) {
            // A leg starts at the body's centre line, where the body painted later covers its top,
            // and runs 10 past the ground line so that no gap shows between foot and plinth.
            c.rect(u - 40, bodyV, u + 40, groundV + 10, Mat::Base);
        }
    }
    if (a.features & kWings) {
        c.ellipse(bodyU + 40, bodyV - a.bodyV - 120, 200, 110, Mat::Base, Light);
    }
    c.ellipse(bodyU, bodyV, a.bodyU, a.bodyV, Mat::Base);
    if (a.features & kHump) {
        c.ellipse(bodyU, bodyV - a.bodyV, a.bodyU / 2, a.bodyV * 2 / 3, Mat::Base);
    }
    if (a.features & kShell) {
        // The shell is as large as the body but raised by a third of its half-height, so a strip
        // of belly stays visible below it, 60 units deep at the middle of the turtle.
        c.ellipse(bodyU, bodyV - a.bodyV / 3, a.bodyU, a.bodyV, Mat::BaseDark);
        c.line(Pt{bodyU - a.bodyU / 2, bodyV - a.bodyV}, Pt{bodyU - a.bodyU / 2, bodyV}, 1,
               Mat::Base, Dark);
        c.line(Pt{bodyU + a.bodyU / 2, bodyV - a.bodyV}, Pt{bodyU + a.bodyU / 2, bodyV}, 1,
               Mat::Base, Dark);
    }
    if (a.features & kSpines) {
        // Five spines spread over the middle two thirds of the body, at -200, -100, 0, 100 and 200
        // from its centre for the hedgehog. Coming after the shell, they stay visible on the giant
        // tortoise.
        for (int i = -2; i <= 2; ++i) {
            const int u = bodyU + i * a.bodyU / 3;
            c.polygon({Pt{u - 60, bodyV - a.bodyV + 60}, Pt{u + 30, bodyV - a.bodyV - 90},
                       Pt{u + 60, bodyV - a.bodyV + 60}},
                      Mat::BaseDark);
        }
    }
    if (a.features & kFlipper) {
        c.polygon({Pt{bodyU + a.bodyU - 60, bodyV}, Pt{bodyU + a.bodyU + 120, bodyV + 80},
                   Pt{bodyU + a.bodyU - 40, bodyV + a.bodyV}},
                  Mat::Base);
    }
    // The neck ends 40 right of and 40 below the head's centre, inside the head's circle, which
    // then hides the joint.
    if (a.features & kLongNeck) {
        c.line(Pt{bodyU - a.bodyU / 2, bodyV - a.bodyV / 2}, Pt{headU + 40, headV + 40}, 70,
               Mat::Base);
    }
    if (a.features & kMane) {
        c.line(Pt{bodyU - a.bodyU / 3, bodyV - a.bodyV}, Pt{headU + 80, headV - 40}, 40,
               Mat::BaseDark);
    }
    // Ears and horns come before the head so that its circle covers their bases. One ear is
    // painted, as the animal is seen from the side.
    if (a.features & kPointedEars) {
        c.polygon({Pt{headU - a.headR / 2, headV - a.headR / 2},
                   Pt{headU - a.headR / 3, headV - a.headR * 2},
                   Pt{headU + a.headR / 3, headV - a.headR / 2}},
                  Mat::Base);
    }
    if (a.features & kRoundEars) {
        c.ellipse(headU + a.headR / 2, headV - a.headR, a.headR / 2, a.headR / 2, Mat::Base);
    }
    if (a.features & kLongEars) {
        c.ellipse(headU + a.headR / 3, headV - a.headR * 2, a.headR / 3, a.headR, Mat::Base);
    }
    if (a.features & kHorns) {
        c.polyline({Pt{headU, headV - a.headR / 2}, Pt{headU + a.headR, headV - a.headR * 3 / 2},
                    Pt{headU + a.headR * 2, headV - a.headR}},
                   30, Mat::Accent);
    }
    // Snout, beak, mask and eye have to follow this circle, which would otherwise paint over them.
    c.ellipse(headU, headV, a.headR, a.headR, Mat::Base);
    if (a.features & kSnout) {
        c.ellipse(headU - a.headR, headV + a.headR / 4, a.headR / 2, a.headR / 3, Mat::Base);
    }
    if (a.features & kBeak) {
        c.polygon({Pt{headU - a.headR + 20, headV - 40}, Pt{headU - a.headR - 110, headV + 20},
                   Pt{headU - a.headR + 20, headV + 60}},
                  Mat::Accent);
    }
    if (a.features & kMask) {
        c.ellipse(headU - a.headR / 3, headV - a.headR / 6, a.headR / 3, a.headR / 4,
                  Mat::BaseDark);
    }
    // The eye shares the mask's centre and comes last so that it shows on top of it. Unlike the
    // shapes, pixel is given canvas coordinates, hence the conversion through px and py.
    c.pixel(c.px(headU - a.headR / 3), c.py(headV - a.headR / 6), Mat::Iron, Outline, true);
    return {headU, headV, a.headR, bodyU, bodyV};
}

void drawAnimalShape(Canvas &c, Style &s, const AnimalShape &a) {
    c.keepAspect(1, 1);
    const bool chipped = s.flag();
    c.rect(100, 880, 924, 1000, Mat::Accent);
    c.rect(140, 850, 884, 900, Mat::AccentDark);
    drawAnimalFigure(c, a, 580, 850);
    if (chipped) {
        // The bite is taken at the lower slab's top left corner and must follow the painting,
        // since it removes what is already there.
        c.clearEllipse(100, 880, 40, 40);
    }
}

// A pet's bell: the animal itself, with no plinth, wearing a collar of the accent colour and a
// large brass bell under its chin, so that each pet's bell shows which pet it calls.
void drawPetBellShape(Canvas &c, Style &s, const AnimalShape &a) {
    c.keepAspect(1, 1);
    const int swing = s.pick(3) * 30 - 30;
    constexpr int kGround = 990;
    const Figure f = drawAnimalFigure(c, a, 600, kGround);
    const int bellR = 160;
    // Under the chin where there is room; on the flank of an animal that carries its head low.
    const Pt collar{f.headU + f.headR / 2, f.headV + f.headR * 3 / 4};
    // The bell needs twice bellR from its top to the clapper's centre. The fox's chin is at 650,
    // leaving 340 of the 320 needed, so its bell hangs there; the turtle's chin at 810 leaves only
    // 180, so its bell goes on the flank.
    const bool underChin = kGround - (f.headV + f.headR) >= bellR * 2;
    // The limits 180 and 844 keep the lip, which reaches bellR to each side, between 20 and 1004.
    const int bu = std::clamp(underChin ? f.headU + swing : f.bodyU - a.bodyU / 3 + swing,
                              bellR + 20, 1004 - bellR);
    const int top = underChin ? f.headV + f.headR : f.bodyV - bellR;
    c.line(Pt{f.headU - f.headR / 3, f.headV + f.headR},
           Pt{f.headU + f.headR, f.headV + f.headR / 2}, 40, Mat::Accent);
    // The strap ends just inside the dome, whose upper edge is at top + 14, so the dome painted
    // next hides the end.
    c.line(collar, Pt{bu, top + 20}, 20, Mat::Accent);
    // A dome, a flared lip, the clapper below it.
    c.ellipse(bu, top + bellR * 3 / 4, bellR * 2 / 3, bellR * 2 / 3, Mat::Flame);
    // The skirt starts at the dome's widest level with the same half-width, so the outline runs on
    // without a step before it flares to the full bellR.
    c.polygon({Pt{bu - bellR * 2 / 3, top + bellR * 3 / 4},
               Pt{bu + bellR * 2 / 3, top + bellR * 3 / 4}, Pt{bu + bellR, top + bellR * 2 - 20},
               Pt{bu - bellR, top + bellR * 2 - 20}},
              Mat::Flame);
    c.line(Pt{bu - bellR, top + bellR * 2 - 40}, Pt{bu + bellR, top + bellR * 2 - 40}, 1,
           Mat::Flame, Dark);
    c.ellipse(bu, top + bellR * 2, 45, 45, Mat::Iron);
    c.line(Pt{bu - bellR / 3, top + bellR / 2}, Pt{bu - bellR / 2, top + bellR + 40}, 1, Mat::Flame,
           Bright);
}

} // namespace

void drawAnimal(Canvas &c, Style &s, StatueAnimal animal) {
    // The value indexes the table directly, so it must name a real animal; Count lies one past the
    // last row.
    drawAnimalShape(c, s, kAnimalShapes[static_cast<int>(animal)]);
}

void drawPetBell(Canvas &c, Style &s, StatueAnimal animal) {
    drawPetBellShape(c, s, kAnimalShapes[static_cast<int>(animal)]);
}

} // namespace icon_art
