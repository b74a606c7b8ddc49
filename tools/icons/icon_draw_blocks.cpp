/*
 * Draws tiles for blocks, walls, bricks and platforms, starting from a filled area and adding
 * seams or specks of another shade. Wall and brick seams are fractions of kBox, so they divide the
 * tile evenly whatever the row count. The block's specks are placed on the canvas's real pixels
 * instead, through texture.
 */
#include "icon_drawings.h"

#include <algorithm>

namespace icon_art {

namespace {

void texture(Canvas &c, Style &s, int density, Shade shade) {
    // Short horizontal dashes scattered over the tile; positions come from the style so the
    // pattern is fixed for a variant. On big tiles the dashes grow instead of multiplying,
    // which keeps the surface calm and the file small.
    const int unit = std::max(1, std::min(c.width(), c.height()) / 16);
    const int cols = c.width() / unit;
    const int rows = c.height() / unit;
    // A 32 by 32 tile has a unit of 2 and 16 by 16 cells, so density 22 gives 256 / 22 + 1 = 12
    // dashes. The added 1 keeps at least one dash on a tiny tile.
    const int count = cols * rows / density + 1;
    for (int i = 0; i < count; ++i) {
        // The outer max keeps the range at 1 or more on tiny tiles. With 16 columns x runs from 1
        // to 13, so a dash two units long still leaves the last column free.
        const int x = 1 + s.pick(std::max(cols - 3, 1));
        const int y = 1 + s.pick(std::max(rows - 2, 1));
        const int len = 1 + s.pick(2);
        for (int k = 0; k < len * unit; ++k) {
            for (int j = 0; j < unit; ++j) {
                c.shadeAt(x * unit + k, y * unit + j, shade);
            }
        }
        // Reseeds from the dash just placed. Including i gives a different seed even when a
        // position repeats. This overwrites the caller's style.
        s = Style(static_cast<std::uint64_t>(x * 7919 + y * 104729 + i * 31 + 17) *
                  0x9E3779B97F4A7C15ull);
    }
}

} // namespace

void drawBlock(Canvas &c, Style &s) {
    c.rect(0, 0, kBox, kBox, Mat::Base);
    // Separate styles for the two passes, since texture replaces the one it is given.
    Style dark(s.pick(1 << 30));
    Style light(s.pick(1 << 30));
    texture(c, dark, 22, Dark);
    texture(c, light, 40, Light);
}

void drawWall(Canvas &c, Style &s) {
    const int rows = 3 + s.pick(2);
    c.rect(0, 0, kBox, kBox, Mat::BaseDark);
    for (int r = 1; r < rows; ++r) {
        const int v = kBox * r / rows;
        c.line(Pt{0, v}, Pt{kBox, v}, 1, Mat::BaseDark, Dark);
    }
    for (int r = 0; r < rows; ++r) {
        // Alternates the upright seam between one third and two thirds across, so seams in
        // neighbouring rows never line up.
        const int u = (r % 2 == 0) ? kBox / 3 : kBox * 2 / 3;
        c.line(Pt{u, kBox * r / rows}, Pt{u, kBox * (r + 1) / rows}, 1, Mat::BaseDark, Dark);
    }
}

void drawBrick(Canvas &c, Style &s) {
    const int rows = 3 + s.pick(2);
    c.rect(0, 0, kBox, kBox, Mat::Base);
    for (int r = 1; r < rows; ++r) {
        const int v = kBox * r / rows;
        c.line(Pt{0, v}, Pt{kBox, v}, 1, Mat::Accent, Mid);
    }
    for (int r = 0; r < rows; ++r) {
        const int off = (r % 2 == 0) ? 0 : kBox / 4;
        // Even rows get joints at one and three quarters of kBox. Odd rows get one at the half,
        // because the next would fall on kBox itself, where the loop stops.
        for (int u = off + kBox / 4; u < kBox; u += kBox / 2) {
            c.line(Pt{u, kBox * r / rows}, Pt{u, kBox * (r + 1) / rows}, 1, Mat::Accent, Mid);
        }
    }
}

void drawPlatform(Canvas &c, Style &s) {
    c.limitAspect(2, 1, 4, 1);
    const bool legs = s.flag();
    c.rect(0, 100, kBox, 620, Mat::Base);
    c.line(Pt{0, 360}, Pt{kBox, 360}, 1, Mat::Base, Dark);
    if (legs) {
        c.rect(120, 620, 260, 1000, Mat::BaseDark);
        c.rect(764, 620, 904, 1000, Mat::BaseDark);
    }
}

} // namespace icon_art
