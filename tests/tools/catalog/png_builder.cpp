/*
 * Assembles a PNG in memory, chunk by chunk, in the order chunkOrder gives, so a test can drop,
 * repeat or reorder chunks. The pixels are generated and compressed once, before the loop, and
 * then divided among the IDAT chunks. putChunk frames each chunk with its length and CRC.
 * Corrupted pixel data go in before that step and keep a matching CRC, while a wrong CRC is made
 * after it.
 */
#include "png_builder.h"

#include <algorithm>
#include <zlib.h>

namespace {

// Most significant byte first, as PNG stores its integers: 16 becomes 0, 0, 0, 16.
void putWord(std::vector<std::uint8_t> &out, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(word >> shift));
    }
}

// The length counts the data alone, while the CRC covers type and data, so typeStart is taken
// after the length is written.
void putChunk(std::vector<std::uint8_t> &out, const std::string &type,
              const std::vector<std::uint8_t> &data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    putWord(out, static_cast<std::uint32_t>(
                     crc32(0, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart))));
}

// Rows are RGBA with 8 bits a channel, whatever depth and colourType the header claims. A 16 by 16
// image gives 16 * (1 + 64) = 1040 bytes before compression.
std::vector<std::uint8_t> pixelRows(const PngParts &parts) {
    std::vector<std::uint8_t> raw;
    std::uint32_t noise = 12345;
    for (std::uint32_t y = 0; y < parts.height; ++y) {
        raw.push_back(0); // filter: none
        for (std::uint32_t x = 0; x < parts.width; ++x) {
            std::uint8_t pixel[4] = {static_cast<std::uint8_t>(x * 13),
                                     static_cast<std::uint8_t>(y * 7), 90, 255};
            if (parts.pixels == PngParts::Pixels::Transparent) {
                std::fill(pixel, pixel + 4, 0);
            } else if (parts.pixels == PngParts::Pixels::Noise) {
                for (std::uint8_t &channel : pixel) {
                    // The fixed seed makes the noise the same in each call; unsigned overflow just
                    // wraps.
                    noise = noise * 1103515245u + 12345u;
                    channel = static_cast<std::uint8_t>(noise >> 16);
                }
            }
            raw.insert(raw.end(), pixel, pixel + 4);
        }
    }
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(size);
    return packed;
}

} // namespace

std::vector<std::uint8_t> buildPng(const PngParts &parts) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> idat = pixelRows(parts);
    if (parts.corruptIdat) {
        std::fill(idat.begin(), idat.end(), 0xff);
    }
    int idatIndex = 0;
    // May be 0, but it divides only in the IDAT branch, where at least one was counted.
    const auto idatCount = std::count(parts.chunkOrder.begin(), parts.chunkOrder.end(), "IDAT");
    for (const std::string &type : parts.chunkOrder) {
        std::vector<std::uint8_t> data;
        if (type == "IHDR") {
            putWord(data, parts.width);
            putWord(data, parts.height);
            data.insert(data.end(), {parts.depth, parts.colourType, 0, 0, parts.interlace});
        } else if (type == "sRGB") {
            data = {parts.srgbIntent};
        } else if (type == "gAMA") {
            putWord(data, parts.gamma);
        } else if (type == "PLTE") {
            for (int i = 0; i < parts.paletteEntries; ++i) {
                data.insert(data.end(), {static_cast<std::uint8_t>(i), 0, 0});
            }
        } else if (type == "IDAT") {
            // Several IDAT chunks share the compressed data between them.
            const std::size_t share = idat.size() / idatCount + 1;
            // With 100 bytes in 3 chunks the share is 34: 0 to 34, 34 to 68, 68 to 100. The limits
            // to idat.size() leave later chunks empty when the bytes run out.
            const std::size_t begin = std::min(idat.size(), idatIndex * share);
            const std::size_t end = std::min(idat.size(), begin + share);
            data.assign(idat.begin() + begin, idat.begin() + end);
            ++idatIndex;
        }
        // A type without a branch above, such as IEND, is written with empty data.
        putChunk(png, type, data);
        if (type == "IHDR" && parts.wrongCrc) {
            png.back() ^= 0xff;
        }
    }
    png.insert(png.end(), parts.trailing.begin(), parts.trailing.end());
    return png;
}
