#pragma once
// Whether every kind of thing in the catalog has a drawing of its own: the nouns items are
// (their family and noun), the icon kinds that draw them, and icons of different kinds that a
// player could not tell apart.

#include "icon_art.h"

#include <string>
#include <vector>

// One item as the check sees it.
struct NounSample {
    std::string item; // its English name
    std::string family;
    std::string noun;
    IconKind kind = IconKind::Material;
    Rgb base{}, accent{};
    std::uint32_t variant = 0;
};

// Icons are compared drawn in this box, whatever their own size, so that two drawings meet
// at one scale.
inline constexpr int kCompareSize = 32;

// How far apart two drawings are, each from 0 (the same) to 1.
struct IconDistance {
    double silhouette = 0; // pixels covered by one icon only, of those covered by either
    // Of the edges between colours (parts, shades, outline) where both icons are drawn, the
    // share only one of them has: blind to what the colours are.
    double shading = 0;
};

// Two icons drawn at kCompareSize: their distance.
IconDistance iconDistance(const IconImage &a, const IconImage &b);

// Closer than this on both measures, two icons differ only by colour or a few pixels. Measured
// with icon_nouns_measure: one icon in other colours is 0.00 and 0.00 away (both measures are
// blind to colour); of all pairs of kinds, only a long gun and a blunderbuss (a flared muzzle
// apart) come within both limits, while the nearest kinds a player tells apart are either
// further in shape (sword and dagger 0.42) or in their inner lines (lamb and sloth statues
// 0.08 but 0.31, a wall and a brick 0.00 but 0.50).
inline constexpr double kMaxSameSilhouette = 0.10;
inline constexpr double kMaxSameShading = 0.20;

struct NounFinding {
    std::vector<std::string> nouns; // "Sofa (furniture)", ...
    std::string message;
};

// Nouns whose items show a kind that items of another noun show as well, unless the two are
// one kind of thing (sharedDrawingGroups); and icons of different kinds whose drawings are
// closer than the limits above. Each finding names the nouns and an item of each.
std::vector<NounFinding> findNounsWithoutOwnDrawing(const std::vector<NounSample> &samples);

// Nouns that are truly one kind of thing and may share a drawing, each group one line.
const std::vector<std::vector<std::string>> &sharedDrawingGroups();

// "Sofa (furniture)": how findings name a noun.
std::string nounLabel(const NounSample &sample);
