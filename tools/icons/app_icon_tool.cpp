// Writes the program's icon for installing, shows it for a look, and checks it (run by CTest).
//
//   app_icon hicolor <folder> <name>   <folder>/<N>x<N>/apps/<name>.png for every size
//   app_icon sheet <out.png> [scale] [largest]
//                                      the sizes up to the largest side by side, scaled up
//                                      with hard pixels
//   app_icon check [folder name]       the drawings, and the written files when given

#include "app_icon.h"
#include "icon_contact_sheet.h"
#include "icon_png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A failed open leaves the stream in a failed state, so the write does nothing and the single test
// at the end covers both steps. The parent folder has to exist already. Binary mode keeps
// platforms that translate line endings from altering the PNG bytes.
bool writeFile(const fs::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// writeHicolor and checkFile both take their paths from here, so the check looks where the install
// step wrote: size 48 gives folder/48x48/apps/name.png.
fs::path iconPath(const fs::path &folder, int size, const std::string &name) {
    const std::string box = std::to_string(size) + "x" + std::to_string(size);
    return folder / box / "apps" / (name + ".png");
}

// Stops at the first file that cannot be written and returns 1; the sizes before it stay on disk.
int writeHicolor(const fs::path &folder, const std::string &name) {
    for (const int size : kAppIconSizes) {
        const fs::path path = iconPath(folder, size, name);
        fs::create_directories(path.parent_path());
        if (!writeFile(path, encodeIconPng(drawAppIcon(size), kMinPaletteEntries))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

// Returns 2 when no size fits under largest and 1 when the file cannot be written. The layout is
// counted in unscaled pixels: with largest 32 the sizes are 16, 24 and 32, so the width is 4 + 20
// + 28 + 36 = 88 and the height 32 + 2 * 4 = 40.
int writeSheet(const fs::path &out, int scale, int largest) {
    std::vector<int> sizes;
    std::copy_if(kAppIconSizes.begin(), kAppIconSizes.end(), std::back_inserter(sizes),
                 [largest](int size) { return size <= largest; });
    if (sizes.empty()) {
        return 2;
    }
    constexpr int kGap = 4;
    int width = kGap;
    for (const int size : sizes) {
        width += size + kGap;
    }
    // The last size is the tallest only because kAppIconSizes ascends and copy_if keeps its order.
    const int height = sizes.back() + 2 * kGap;
    IconImage sheet = checkerboard(width, height, scale);
    int left = kGap;
    for (const int size : sizes) {
        const IconImage icon = drawAppIcon(size);
        // Lines the icons up along their bottom edge: beside a 32 pixel icon, the 16 pixel one
        // starts at row 4 + 16 = 20, and both end just above row 36.
        paste(sheet, icon, left, kGap + (sizes.back() - size), scale);
        left += size + kGap;
    }
    return writeFile(out, encodeIconPng(sheet, kMinPaletteEntries, 6)) ? 0 : 1;
}

// Added to by check and read once at the end of runChecks, so one run reports every failed check
// instead of stopping at the first.
int failures = 0;

void check(bool ok, const std::string &what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
}

bool isIconColour(const std::uint8_t *p, const std::vector<Rgb> &colours) {
    return std::any_of(colours.begin(), colours.end(),
                       [p](Rgb c) { return c.r == p[0] && c.g == p[1] && c.b == p[2]; });
}

void checkDrawing(int size) {
    const std::string at = std::to_string(size) + " px: ";
    const IconImage icon = drawAppIcon(size);
    check(icon.width == size && icon.height == size, at + "drawn at its own size");
    check(icon.rgba == drawAppIcon(size).rgba, at + "the same pixels every time");
    const std::vector<Rgb> colours = appIconColours();
    int opaque = 0;
    bool hardEdges = true;
    bool ownColours = true;
    bool clearBorder = true;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t *p = &icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            hardEdges = hardEdges && (p[3] == 0 || p[3] == 255);
            // Clear pixels count neither as drawn nor as coloured. A half-transparent one fails
            // hardEdges but still goes through the tests below.
            if (p[3] == 0) {
                continue;
            }
            ++opaque;
            ownColours = ownColours && isIconColour(p, colours);
            clearBorder = clearBorder && x > 0 && y > 0 && x < size - 1 && y < size - 1;
        }
    }
    check(hardEdges, at + "every pixel fully opaque or fully transparent");
    check(ownColours, at + "no blended colour, only the shades of the icon's materials");
    check(clearBorder, at + "the outermost pixels stay clear");
    // The drawing fills most of its box, so it reads as big as the other icons of the theme.
    check(opaque * 2 > size * size, at + "the drawing covers more than half the box");
}

// The smaller image, read as the larger one scaled down with nearest neighbour, would repeat
// the larger one's pixels; a drawing of its own differs in many places.
void checkNotScaled(int small, int large) {
    const IconImage a = drawAppIcon(small);
    const IconImage b = drawAppIcon(large);
    int differing = 0;
    for (int y = 0; y < small; ++y) {
        for (int x = 0; x < small; ++x) {
            // Maps the centre of a small pixel, (2x + 1) / (2 * small), into the large image,
            // multiplying first so that the division loses nothing early. From 16 to 24, x = 1
            // gives 3 * 24 / 32 = 2 and x = 15 gives 31 * 24 / 32 = 23, so the result stays inside
            // the large image.
            const int bx = (2 * x + 1) * large / (2 * small);
            const int by = (2 * y + 1) * large / (2 * small);
            const std::uint8_t *p = &a.rgba[(static_cast<std::size_t>(y) * small + x) * 4];
            const std::uint8_t *q = &b.rgba[(static_cast<std::size_t>(by) * large + bx) * 4];
            differing += std::equal(p, p + 4, q) ? 0 : 1;
        }
    }
    // More than one pixel in twenty has to differ, in colour or alpha: at 16 px that takes 13 of
    // the 256.
    check(differing * 20 > small * small, std::to_string(small) + " px is drawn anew, not the " +
                                              std::to_string(large) + " px image scaled down (" +
                                              std::to_string(differing) + " pixels differ)");
}

void checkFile(const fs::path &folder, int size, const std::string &name) {
    const fs::path path = iconPath(folder, size, name);
    // libpng's simplified reader needs the struct zeroed and its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        check(false, path.string() + " reads as a PNG");
        return;
    }
    // Has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: 48 x 48 at 4 bytes
    // is 9216. It also makes libpng expand a palette file to RGBA, the layout that IconImage uses.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // No background is needed because alpha is kept, a row stride of 0 means tightly packed rows,
    // and there is no colour map to fill for this format.
    const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    check(read && static_cast<int>(image.width) == size && static_cast<int>(image.height) == size,
          path.string() + " is " + std::to_string(size) + " pixels square");
    check(read && pixels == drawAppIcon(size).rgba, path.string() + " holds the drawing");
}

int runChecks(const fs::path &folder, const std::string &name) {
    for (const int size : kAppIconSizes) {
        checkDrawing(size);
        if (!folder.empty()) {
            checkFile(folder, size, name);
        }
    }
    // Compares neighbouring sizes only, from 16 with 24 up to 128 with 256.
    for (std::size_t i = 0; i + 1 < kAppIconSizes.size(); ++i) {
        checkNotScaled(kAppIconSizes[i], kAppIconSizes[i + 1]);
    }
    std::printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    // The program name is dropped, so args[2] is the same argument as argv[3].
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "hicolor") {
        return writeHicolor(args[1], args[2]);
    }
    if (args.size() >= 2 && args.size() <= 4 && args[0] == "sheet") {
        // atoi gives 0 for text that is no number, which the clamp turns into scale 1.
        const int scale = args.size() >= 3 ? std::clamp(std::atoi(argv[3]), 1, 16) : 2;
        const int largest = args.size() == 4 ? std::atoi(argv[4]) : kAppIconSizes.back();
        return writeSheet(args[1], scale, largest);
    }
    if (args.size() == 1 && args[0] == "check") {
        return runChecks({}, {});
    }
    if (args.size() == 3 && args[0] == "check") {
        return runChecks(args[1], args[2]);
    }
    std::fprintf(stderr,
                 "usage: app_icon hicolor <folder> <name> | sheet <out.png> [scale] [largest] | "
                 "check [folder name]\n");
    // 2 stands for a call that asks for nothing doable, 1 for work or checks that failed.
    return 2;
}
