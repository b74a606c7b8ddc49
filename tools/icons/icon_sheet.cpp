// Writes a contact sheet of every icon kind at several sizes, materials and variants, scaled
// up with nearest-neighbour so the pixels are visible. Rows follow allIconKinds().
//
//   icon_sheet <out.png> [scale] [kind names...]
//   icon_sheet <out.png> [scale] --grid=WxH [kind names...]
//   icon_sheet <out.png> [scale] --files <icon.png...>
// The second form draws every kind once at one size, eight kinds to a row, each in another
// material. The third lays finished icon files side by side, sixteen to a row, as a player
// sees a family of items.

#include "icon_art.h"
#include "icon_contact_sheet.h"
#include "icon_png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One column of the default sheet: the icon size before scaling, and the materials and variant
// handed to drawIcon.
struct Cell {
    int width, height;
    Rgb base, accent;
    std::uint32_t variant;
};

constexpr Rgb kIron{150, 156, 168};
constexpr Rgb kGold{232, 186, 60};
constexpr Rgb kCrimson{196, 48, 60};
constexpr Rgb kJade{60, 170, 110};
constexpr Rgb kWood{150, 100, 58};
constexpr Rgb kAzure{70, 120, 220};
constexpr Rgb kObsidian{52, 40, 70};
constexpr Rgb kSnow{236, 240, 246};

// Built on the first call and kept, so the reference stays valid. The order is the column order:
// six cells where only the size changes, six at 32x32 with other materials and variants, then four
// that are not square.
const std::vector<Cell> &cells() {
    static const std::vector<Cell> list = {
        {8, 6, kIron, kWood, 0},      {12, 12, kIron, kWood, 0},     {16, 16, kIron, kWood, 0},
        {24, 24, kIron, kWood, 0},    {32, 32, kIron, kWood, 0},     {48, 48, kIron, kWood, 0},
        {32, 32, kGold, kCrimson, 1}, {32, 32, kCrimson, kGold, 2},  {32, 32, kJade, kAzure, 3},
        {32, 32, kAzure, kSnow, 4},   {32, 32, kObsidian, kGold, 5}, {32, 32, kSnow, kAzure, 6},
        {26, 40, kWood, kIron, 7},    {40, 26, kGold, kObsidian, 8}, {20, 64, kCrimson, kIron, 9},
        {74, 112, kAzure, kGold, 10},
    };
    return list;
}

// False means trouble with the file; a failed encoding leaves as an exception instead. A stream
// that did not open is already in a failed state, so the one test covers opening and writing.
bool save(const char *path, const IconImage &sheet) {
    const std::vector<std::uint8_t> png = encodeIconPng(sheet, 1, 6);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

// Positions and sizes are in unscaled pixels; the scale goes to checkerboard and paste separately.
int writeGrid(const char *path, int scale, const std::vector<IconKind> &kinds, int w, int h) {
    constexpr int kColumns = 8;
    constexpr int kGap = 3;
    // As many materials as columns, so each column keeps one material from top to bottom.
    constexpr Rgb kMaterials[][2] = {{kIron, kWood},  {kGold, kCrimson}, {kCrimson, kGold},
                                     {kJade, kAzure}, {kAzure, kSnow},   {kObsidian, kGold},
                                     {kSnow, kAzure}, {kWood, kIron}};
    // Rounds up, so a part-filled last row still gets its space: 9 kinds give (9 + 7) / 8 = 2
    // rows.
    const int rows = (static_cast<int>(kinds.size()) + kColumns - 1) / kColumns;
    IconImage sheet = checkerboard(kGap + kColumns * (w + kGap), kGap + rows * (h + kGap), scale);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const auto &m = kMaterials[i % std::size(kMaterials)];
        paste(sheet, drawIcon(kinds[i], m[0], m[1], w, h, static_cast<std::uint32_t>(i)),
              kGap + col * (w + kGap), kGap + row * (h + kGap), scale);
    }
    return save(path, sheet) ? 0 : 1;
}

std::optional<IconImage> readPng(const char *path) {
    png_image image;
    // libpng's simplified reader wants the struct zeroed and the version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It must be set after the
    // header is read and before PNG_IMAGE_SIZE, which computes the buffer size from the format.
    image.format = PNG_FORMAT_RGBA;
    IconImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means tightly packed rows, the layout that IconImage uses. No background
    // is needed because the alpha channel is kept.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

// Works in two passes, because the cell size is the largest width and height among the files and
// is known only once all are loaded. An unreadable file ends the run before anything is written.
int writeFiles(const char *path, int scale, int argc, char **argv, int first) {
    constexpr int kColumns = 16;
    constexpr int kGap = 3;
    std::vector<IconImage> icons;
    int cellWidth = 0;
    int cellHeight = 0;
    for (int i = first; i < argc; ++i) {
        std::optional<IconImage> icon = readPng(argv[i]);
        if (!icon) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        cellWidth = std::max(cellWidth, icon->width);
        cellHeight = std::max(cellHeight, icon->height);
        icons.push_back(std::move(*icon));
    }
    const int count = static_cast<int>(icons.size());
    // Fewer than sixteen files make a narrower sheet. The lower bound of 1 keeps the division
    // below valid when no file is named; the sheet is then a bare 6x6 before scaling.
    const int columns = std::clamp(count, 1, kColumns);
    const int rows = (count + columns - 1) / columns;
    IconImage sheet = checkerboard(kGap + columns * (cellWidth + kGap),
                                   kGap + std::max(rows, 1) * (cellHeight + kGap), scale);
    for (int i = 0; i < count; ++i) {
        const IconImage &icon = icons[static_cast<std::size_t>(i)];
        // Bottom-centred in the cell, as icons stand in a list.
        const int left = kGap + (i % columns) * (cellWidth + kGap) + (cellWidth - icon.width) / 2;
        // The whole spare height goes above the icon: one 20 pixels high in a 32 pixel cell starts
        // 12 pixels down.
        const int top = kGap + (i / columns) * (cellHeight + kGap) + (cellHeight - icon.height);
        paste(sheet, icon, left, top, scale);
    }
    return save(path, sheet) ? 0 : 1;
}

} // namespace

// Exit codes: 0 when the sheet is written, 1 when saving fails, 2 for bad arguments or an
// unreadable icon file.
int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon_sheet <out.png> [scale] [kind names...]\n");
        return 2;
    }
    // The second argument is always taken as the scale, so it has to be given before any option or
    // kind name. Text that is not a number reads as 0 and is clamped to 1.
    const int scale = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 8) : 3;
    int gridWidth = 0;
    int gridHeight = 0;
    int firstKind = 3;
    if (argc > 3 && std::strcmp(argv[3], "--files") == 0) {
        return writeFiles(argv[1], scale, argc, argv, 4);
    }
    // Both numbers must parse. Otherwise the argument is looked up as a kind name in the loop
    // below.
    if (argc > 3 && std::sscanf(argv[3], "--grid=%dx%d", &gridWidth, &gridHeight) == 2) {
        firstKind = 4;
    }
    std::vector<IconKind> kinds;
    for (int i = firstKind; i < argc; ++i) {
        if (const std::optional<IconKind> kind = iconKindFromName(argv[i])) {
            kinds.push_back(*kind);
        } else {
            std::fprintf(stderr, "no icon kind named %s\n", argv[i]);
            return 2;
        }
    }
    // No names given means every kind.
    if (kinds.empty()) {
        kinds.assign(allIconKinds().begin(), allIconKinds().end());
    }

    if (gridWidth > 0) {
        return writeGrid(argv[1], scale, kinds, gridWidth, gridHeight);
    }
    constexpr int kGap = 3;
    // A gap stands before the first cell and after each one. The listed cells add up to 492
    // pixels, which with 17 gaps of 3 makes 543.
    int width = kGap;
    for (const Cell &c : cells()) {
        width += c.width + kGap;
    }
    std::vector<int> rowTop;
    int height = kGap;
    for (std::size_t r = 0; r < kinds.size(); ++r) {
        // Recorded before the height grows, so it is the top edge of this row. The tallest cell is
        // 112, so rows start at 3, 118, 233 and so on.
        rowTop.push_back(height);
        int tallest = 0;
        for (const Cell &c : cells()) {
            tallest = std::max(tallest, c.height);
        }
        height += tallest + kGap;
    }

    IconImage sheet = checkerboard(width, height, scale);
    for (std::size_t r = 0; r < kinds.size(); ++r) {
        int left = kGap;
        // The name is printed by its length, so it need not end in a zero byte; printf expects
        // that length as an int. The printed lines tell which row of the sheet shows which kind.
        std::printf("row %zu: %.*s\n", r, static_cast<int>(iconKindName(kinds[r]).size()),
                    iconKindName(kinds[r]).data());
        for (const Cell &c : cells()) {
            paste(sheet, drawIcon(kinds[r], c.base, c.accent, c.width, c.height, c.variant), left,
                  rowTop[r], scale);
            left += c.width + kGap;
        }
    }
    return save(argv[1], sheet) ? 0 : 1;
}
