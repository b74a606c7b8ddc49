// Prints, per icon kind, the PNG size (minimum, mean, maximum, in bytes, with a one-entry
// palette) and the number of distinct colours over a spread of variants and materials, at
// a few typical sizes. Not a test: a table to read when tuning the art.
//
//   icon_stats [WxH ...]

#include "icon_art.h"
#include "icon_png.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

struct Size {
    int w, h;
};

// Pairs of base and accent colour. Six pairs with kVariants variants make 72 icons for each kind
// and size.
constexpr Rgb kMaterials[][2] = {
    {{150, 156, 168}, {150, 100, 58}}, {{232, 186, 60}, {196, 48, 60}},
    {{60, 170, 110}, {70, 120, 220}},  {{52, 40, 70}, {236, 240, 246}},
    {{236, 240, 246}, {70, 120, 220}}, {{150, 100, 58}, {150, 156, 168}}};
constexpr std::uint32_t kVariants = 12;

// Alpha is part of the key, unlike in suggestedPalette: one RGB at two opacities counts twice, and
// transparent pixels count too.
int colours(const IconImage &image) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        seen.insert((std::uint32_t{image.rgba[i]} << 24) |
                    (std::uint32_t{image.rgba[i + 1]} << 16) |
                    (std::uint32_t{image.rgba[i + 2]} << 8) | image.rgba[i + 3]);
    }
    return static_cast<int>(seen.size());
}

} // namespace

int main(int argc, char **argv) {
    std::vector<Size> sizes;
    for (int i = 1; i < argc; ++i) {
        Size s{};
        // An argument that does not parse as WxH is skipped; if none is left, the default sizes
        // below are used.
        if (std::sscanf(argv[i], "%dx%d", &s.w, &s.h) == 2) {
            sizes.push_back(s);
        }
    }
    if (sizes.empty()) {
        sizes = {{16, 16}, {32, 32}, {48, 48}, {74, 112}};
    }
    std::printf("%-12s", "kind");
    for (const Size &s : sizes) {
        std::printf(
            " | %-22s",
            (std::to_string(s.w) + "x" + std::to_string(s.h) + " min/mean/max cols").c_str());
    }
    std::printf("\n");
    long long totalBytes = 0;
    long long count = 0;
    std::size_t overallMax = 0;
    // A steady clock is not moved by changes to the system time. The span covers the whole table,
    // so counting colours and printing are included.
    const auto start = std::chrono::steady_clock::now();
    for (const IconKind kind : allIconKinds()) {
        std::printf("%-12.*s", static_cast<int>(iconKindName(kind).size()),
                    iconKindName(kind).data());
        for (const Size &s : sizes) {
            // `lo` starts at the largest value so that the first icon always replaces it.
            std::size_t lo = SIZE_MAX, hi = 0, sum = 0, n = 0;
            int maxColours = 0;
            for (const auto &m : kMaterials) {
                for (std::uint32_t v = 0; v < kVariants; ++v) {
                    // Spreads the variant numbers out: 1, 38, 75, up to 408.
                    const IconImage image = drawIcon(kind, m[0], m[1], s.w, s.h, v * 37 + 1);
                    const std::size_t bytes = encodeIconPng(image, 1).size();
                    lo = std::min(lo, bytes);
                    hi = std::max(hi, bytes);
                    sum += bytes;
                    ++n;
                    maxColours = std::max(maxColours, colours(image));
                }
            }
            totalBytes += static_cast<long long>(sum);
            count += static_cast<long long>(n);
            overallMax = std::max(overallMax, hi);
            // The mean is an integer division and drops the fraction.
            std::printf(" | %4zu %5zu %5zu %4d   ", lo, sum / n, hi, maxColours);
        }
        std::printf("\n");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The overall mean weighs every icon equally, whatever its size. With the four default sizes
    // each kind adds 288 icons to the count.
    std::printf("\n%lld icons, mean %lld bytes, largest %zu bytes; %.1f us per draw+encode\n",
                count, totalBytes / count, overallMax, seconds * 1e6 / static_cast<double>(count));
    return 0;
}
