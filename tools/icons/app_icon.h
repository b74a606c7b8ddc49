#pragma once
// The program's own icon: a green field guide with a bramble sprig on its cover and a
// magnifying glass over its corner. Drawn anew at every size it ships in, with fewer details
// on the small sizes, so each size stays crisp instead of being one image scaled.

#include "icon_art.h"

#include <array>
#include <vector>

// The sizes of the icon in the desktop's icon theme; the window carries the same set.
inline constexpr std::array<int, 7> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon at size x size pixels. Every pixel is fully opaque or fully transparent, so the
// pixel-art edges stay hard on any background. Deterministic.
IconImage drawAppIcon(int size);

// Every colour the icon may use: the shades of its materials. A pixel of any other colour
// would be a blend, the mark of an image scaled instead of drawn.
std::vector<Rgb> appIconColours();
