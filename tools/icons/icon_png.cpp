/*
 * Turns an IconImage into PNG bytes through libpng and searches for settings that give a file of a
 * wanted size. encodeIconPng checks the image, takes its colours from suggestedPalette, sets up
 * row pointers and buffer sizes, then hands over to writePng, which makes the libpng calls. A
 * libpng error jumps back into writePng, which returns false with the message in a PngFailure, and
 * encodeIconPng turns that into an exception. encodingForSize encodes the image repeatedly with
 * the smallest palette and works out from the size how many entries to add. Nothing is kept
 * between calls.
 */
#include "icon_png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

// The gAMA chunk stores the exponent times 100000: 1 / 2.2 = 0.45455 becomes 45455.
constexpr std::uint32_t kGammaOneOverTwoPointTwo = 45455;

// Red takes the highest bits, so packed values sort by red, then green, then blue;
// suggestedPalette relies on this order to break ties. {1, 2, 3} packs to 0x010203.
std::uint32_t packRgb(Rgb c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

Rgb unpackRgb(std::uint32_t v) {
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
}

// Colours that pad a palette when the image has fewer distinct colours than asked for: a
// 6x6x6 colour cube, then every grey level. Together more than 256 distinct colours, so
// padding never runs dry whatever the image holds.
std::vector<std::uint32_t> paddingColours() {
    // The cube gives 216 colours and the greys 256. Six greys (0, 51, ... 255) are in both, which
    // leaves 466 distinct ones; the repeats stay in the list and the caller skips them.
    std::vector<std::uint32_t> colours;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                colours.push_back(packRgb(Rgb{static_cast<std::uint8_t>(r * 51),
                                              static_cast<std::uint8_t>(g * 51),
                                              static_cast<std::uint8_t>(b * 51)}));
            }
        }
    }
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<std::uint8_t>(v);
        colours.push_back(packRgb(Rgb{c, c, c}));
    }
    return colours;
}

// The sign check comes first because the size check casts to an unsigned type, where a negative
// width would turn into a huge number. A 16x16 image must hold exactly 1024 bytes.
void checkImage(const IconImage &image) {
    if (image.width <= 0 || image.height <= 0) {
        throw std::invalid_argument("icon image has no pixels");
    }
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("icon image buffer does not match its size");
    }
}

// Carries libpng's message out across the jump. The array starts zeroed and failPng copies at most
// 199 characters, so the last byte stays zero and the text is terminated even when cut.
struct PngFailure {
    char message[200] = {};
};

// libpng's write callback. The io pointer is the `out` vector that writePng registers, so it must
// outlive the writer.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto *out = static_cast<std::vector<std::uint8_t> *>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

// The bytes land in memory, so there is nothing to flush. Passing a null callback instead would
// make libpng use its default one, which treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// libpng requires that its error handler does not return. The message is copied first, because the
// jump to the setjmp in writePng gives up the frames it came from.
[[noreturn]] void failPng(png_structp png, png_const_charp message) {
    auto *failure = static_cast<PngFailure *>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

// A warning means libpng changed or dropped something we asked for; the file would not
// have the promised shape, so it counts as a failure.
void warnAsFailure(png_structp png, png_const_charp message) {
    failPng(png, message);
}

// Every enumerator returns inside the switch; the last line is reached only by a value cast from
// outside the enum.
int zlibStrategy(PngStrategy strategy) {
    switch (strategy) {
    case PngStrategy::Default:
        return Z_DEFAULT_STRATEGY;
    case PngStrategy::Filtered:
        return Z_FILTERED;
    case PngStrategy::HuffmanOnly:
        return Z_HUFFMAN_ONLY;
    case PngStrategy::Rle:
        return Z_RLE;
    case PngStrategy::Fixed:
        return Z_FIXED;
    }
    return Z_DEFAULT_STRATEGY;
}

// png_set_filter takes a mask. The full mask lets libpng choose a filter for each row, while a
// single bit leaves it one choice.
int pngFilters(PngFilter filter) {
    switch (filter) {
    case PngFilter::Adaptive:
        return PNG_ALL_FILTERS;
    case PngFilter::None:
        return PNG_FILTER_NONE;
    case PngFilter::Sub:
        return PNG_FILTER_SUB;
    case PngFilter::Up:
        return PNG_FILTER_UP;
    case PngFilter::Average:
        return PNG_FILTER_AVG;
    case PngFilter::Paeth:
        return PNG_FILTER_PAETH;
    }
    return PNG_ALL_FILTERS;
}

// Runs the libpng calls. Kept free of C++ objects with destructors between setjmp and any
// longjmp back to it; everything it needs is prepared by the caller.
bool writePng(const IconImage &image, const PngEncoding &encoding, png_color *palette,
              png_bytep *rows, std::size_t zlibBufferSize, std::vector<std::uint8_t> &out,
              PngFailure &failure) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, failPng, warnAsFailure);
    if (png == nullptr) {
        std::strcpy(failure.message, "cannot create the libpng writer");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::strcpy(failure.message, "cannot create the libpng info");
        return false;
    }
    // From here on a failing libpng call lands in this branch, so it must stand after both structs
    // exist and before the first setup call. png and info are not changed between setjmp and a
    // jump, so both still hold the right pointers for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    // The whole compressed image must fit one buffer so that it leaves as one IDAT chunk.
    png_set_compression_buffer_size(png, zlibBufferSize);
    png_set_compression_level(png, encoding.compressionLevel);
    png_set_compression_strategy(png, zlibStrategy(encoding.strategy));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, pngFilters(encoding.filter));
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // With RGBA pixels nothing indexes this palette; it is only a hint to viewers. The count must
    // equal the length of the array, which holds because suggestedPalette returns exactly that
    // many colours.
    png_set_PLTE(png, info, palette, encoding.paletteEntries);

    // libpng writes gAMA before sRGB when both are set on the info struct; writing them by
    // hand between IHDR and PLTE gives the order sRGB, gAMA.
    png_write_info_before_PLTE(png, info);
    const png_byte renderingIntent[1] = {0};
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("sRGB"), renderingIntent, 1);
    // PNG integers are big-endian: 45455 is 0x0000B18F, written as 00 00 B1 8F.
    const png_byte gamma[4] = {static_cast<png_byte>(kGammaOneOverTwoPointTwo >> 24),
                               static_cast<png_byte>(kGammaOneOverTwoPointTwo >> 16),
                               static_cast<png_byte>(kGammaOneOverTwoPointTwo >> 8),
                               static_cast<png_byte>(kGammaOneOverTwoPointTwo)};
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("gAMA"), gamma, 4);
    // libpng remembers that the part before PLTE is already out, so this goes on with PLTE and
    // does not repeat IHDR.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<Rgb> suggestedPalette(const IconImage &image, int entries) {
    checkImage(image);
    if (entries < kMinPaletteEntries || entries > kMaxPaletteEntries) {
        throw std::invalid_argument("palette size must be 1 to 256");
    }
    // Fully transparent pixels are left out, since their colour is never seen. Other alpha values
    // are ignored, so one RGB at two opacities counts as one colour. A fully transparent image
    // leaves the map empty and gets padding only, beginning with black and {0, 0, 51}.
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] != 0) {
            ++counts[packRgb(Rgb{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]})];
        }
    }
    std::vector<std::pair<int, std::uint32_t>> byFrequency;
    byFrequency.reserve(counts.size());
    for (const auto &[colour, count] : counts) {
        // Counts are negated so that a plain ascending sort puts the most frequent colour first
        // and, among equals, the smaller packed value.
        byFrequency.emplace_back(-count, colour);
    }
    std::sort(byFrequency.begin(), byFrequency.end());

    std::vector<Rgb> palette;
    std::unordered_set<std::uint32_t> used;
    for (const auto &entry : byFrequency) {
        if (static_cast<int>(palette.size()) == entries) {
            break;
        }
        palette.push_back(unpackRgb(entry.second));
        used.insert(entry.second);
    }
    if (static_cast<int>(palette.size()) < entries) {
        for (const std::uint32_t colour : paddingColours()) {
            if (static_cast<int>(palette.size()) == entries) {
                break;
            }
            // insert reports false for a colour already in the palette, which keeps the entries
            // distinct.
            if (used.insert(colour).second) {
                palette.push_back(unpackRgb(colour));
            }
        }
    }
    return palette;
}

std::vector<std::uint8_t> encodeIconPng(const IconImage &image, const PngEncoding &encoding) {
    checkImage(image);
    if (encoding.compressionLevel < 0 || encoding.compressionLevel > 9) {
        throw std::invalid_argument("compression level must be 0 to 9");
    }
    // Also the range check for paletteEntries: suggestedPalette throws when it is outside 1 to
    // 256.
    const std::vector<Rgb> colours = suggestedPalette(image, encoding.paletteEntries);
    std::vector<png_color> palette(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        palette[i] = png_color{colours[i].r, colours[i].g, colours[i].b};
    }
    // libpng only reads the rows; the const_cast is the price of its C interface.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(image.rgba.data() + y * stride);
    }
    // Deflate never grows data by more than a few bytes per 16 KiB block; this leaves room.
    const std::size_t rawSize = (stride + 1) * rows.size();
    // Each row has one filter byte in front of its pixels. A 16x16 image has 65 * 16 = 1040 raw
    // bytes and gets a buffer of 1040 + 130 + 1024 = 2194.
    const std::size_t zlibBufferSize = rawSize + rawSize / 8 + 1024;

    std::vector<std::uint8_t> out;
    // The extra 1024 bytes cover all but the compressed data: signature, chunk framing and a full
    // 256-entry palette come to 866 bytes.
    out.reserve(zlibBufferSize + 1024);
    PngFailure failure;
    if (!writePng(image, encoding, palette.data(), rows.data(), zlibBufferSize, out, failure)) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + failure.message);
    }
    return out;
}

std::vector<std::uint8_t> encodeIconPng(const IconImage &image, int paletteEntries,
                                        int compressionLevel) {
    PngEncoding encoding;
    encoding.paletteEntries = paletteEntries;
    encoding.compressionLevel = compressionLevel;
    return encodeIconPng(image, encoding);
}

// The palette does not affect the compressed pixels, so one trial encoding per combination tells
// every size it can reach. The blank icon takes 119 bytes with one entry; for a target of 131 the
// remaining 12 bytes mean 4 more entries, 5 in all.
std::optional<PngEncoding> encodingForSize(const IconImage &image, std::size_t targetBytes) {
    constexpr PngFilter kFilters[] = {PngFilter::Adaptive, PngFilter::None,    PngFilter::Sub,
                                      PngFilter::Up,       PngFilter::Average, PngFilter::Paeth};
    constexpr PngStrategy kStrategies[] = {PngStrategy::Default, PngStrategy::Filtered,
                                           PngStrategy::Rle, PngStrategy::Fixed,
                                           PngStrategy::HuffmanOnly};
    // The first match wins, so the loop order decides which encoding is returned. A target that
    // nothing fits costs 9 * 5 * 6 = 270 encodings.
    for (int level = 9; level >= 1; --level) {
        for (const PngStrategy strategy : kStrategies) {
            for (const PngFilter filter : kFilters) {
                PngEncoding e;
                e.paletteEntries = kMinPaletteEntries;
                e.compressionLevel = level;
                e.filter = filter;
                e.strategy = strategy;
                const std::size_t smallest = encodeIconPng(image, e).size();
                // The comparison must come first: the sizes are unsigned, and a target below
                // `smallest` would wrap around in the subtraction.
                if (targetBytes < smallest || (targetBytes - smallest) % 3 != 0) {
                    continue;
                }
                const std::size_t extra = (targetBytes - smallest) / 3;
                // At most 255 entries can be added, so one combination reaches up to 765 bytes
                // above its smallest file.
                if (extra <= static_cast<std::size_t>(kMaxPaletteEntries - kMinPaletteEntries)) {
                    e.paletteEntries = kMinPaletteEntries + static_cast<int>(extra);
                    return e;
                }
            }
        }
    }
    return std::nullopt;
}
