#pragma once
// Writes icons as PNG files of one fixed shape: 8-bit RGBA, not interlaced, chunks IHDR,
// sRGB, gAMA, PLTE (a suggested palette), one IDAT, IEND.

#include "icon_art.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kMinPaletteEntries = 1;
inline constexpr int kMaxPaletteEntries = 256;

// The item 0 icon, a fully transparent 16x16 image, comes to 122 bytes with this many
// palette entries at the default compression level.
inline constexpr int kBlankIconPaletteEntries = 2;
inline constexpr int kBlankIconBytes = 122;

// Row filter applied before compression. Adaptive lets libpng choose per row.
enum class PngFilter { Adaptive, None, Sub, Up, Average, Paeth };

// zlib strategy of the single IDAT stream.
enum class PngStrategy { Default, Filtered, HuffmanOnly, Rle, Fixed };

struct PngEncoding {
    int paletteEntries = 1;   // 1..256; each entry adds exactly 3 bytes to the file
    int compressionLevel = 9; // zlib level 0..9
    PngFilter filter = PngFilter::Adaptive;
    PngStrategy strategy = PngStrategy::Default;
};

// The suggested palette: the image's most frequent opaque-ish colours (ties broken by colour
// value), padded with fixed colours not in the image. Exactly `entries` RGB triples.
std::vector<Rgb> suggestedPalette(const IconImage &image, int entries);

// Encodes the image. Deterministic. Throws std::invalid_argument for an empty or inconsistent
// image or a palette size outside 1..256, std::runtime_error if libpng fails.
// Same pixels, different byte counts: the palette changes the size in steps of 3 bytes; the
// level, filter and strategy change the compressed stream and so give other sizes.
std::vector<std::uint8_t> encodeIconPng(const IconImage &image, const PngEncoding &encoding);
std::vector<std::uint8_t> encodeIconPng(const IconImage &image, int paletteEntries,
                                        int compressionLevel = 9);

// An encoding that makes the file exactly `targetBytes` long, if one exists: it tries the
// zlib levels 9 down to 1, each with every filter and strategy, and for each lets the palette
// (1..256 entries, 3 bytes each) make up the rest. Deterministic: the same image and target
// always give the same encoding.
std::optional<PngEncoding> encodingForSize(const IconImage &image, std::size_t targetBytes);
