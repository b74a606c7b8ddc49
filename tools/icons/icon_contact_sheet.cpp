/*
 * Builds a grey checkerboard and blends icons onto it, enlarging each icon pixel to a square
 * block. Call checkerboard first: it sizes the buffer and makes it opaque. After that, paste goes
 * through put, which changes only the colours, so the sheet stays opaque.
 */
#include "icon_contact_sheet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Weighs the icon against the sheet by the icon's alpha: 100 at alpha 128 over 200 gives 38200 /
// 255, stored as 149. x and y must lie inside the sheet, since they index the buffer directly.
void put(std::vector<std::uint8_t> &sheet, int sheetWidth, int x, int y, const std::uint8_t *c) {
    const std::size_t i = (static_cast<std::size_t>(y) * sheetWidth + x) * 4;
    const int a = c[3];
    for (int k = 0; k < 3; ++k) {
        sheet[i + k] = static_cast<std::uint8_t>((c[k] * a + sheet[i + k] * (255 - a)) / 255);
    }
}

} // namespace

IconImage checkerboard(int width, int height, int scale) {
    IconImage sheet;
    sheet.width = width * scale;
    sheet.height = height * scale;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    // A checkerboard shows which pixels are transparent.
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * sheet.width + x) * 4;
            const bool dark = ((x / (4 * scale)) + (y / (4 * scale))) % 2 == 0;
            const std::uint8_t g = dark ? 200 : 222;
            sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = g;
            sheet.rgba[i + 3] = 255;
        }
    }
    return sheet;
}

void paste(IconImage &sheet, const IconImage &icon, int left, int top, int scale) {
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint8_t *p = &icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4];
            for (int sy = 0; sy < scale; ++sy) {
                for (int sx = 0; sx < scale; ++sx) {
                    // Icon column 3 pasted at left 2 with scale 4 fills sheet columns 20 to 23.
                    put(sheet.rgba, sheet.width, (left + x) * scale + sx, (top + y) * scale + sy,
                        p);
                }
            }
        }
    }
}
