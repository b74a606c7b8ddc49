/*
 * Checks the bytes of one icon against a narrow PNG profile and returns the first thing wrong as a
 * phrase, such as "is interlaced". Each step relies on the ones before it: size and signature, the
 * cut into chunks with their CRCs, the exact chunk order, the contents of single chunks, and last
 * a full decode by libpng. An empty string from a step means the next one may run. The facts fill
 * up on the way, width and height from the header and transparency from the decoded pixels.
 */
#include "png_check.h"

#include "message_text.h"

#include <algorithm>
#include <array>
#include <png.h>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace {

// The refusal texts below spell these limits out in digits, and the icon row of the record schema
// holds 122 and 2345 too, so a changed limit has to reach those places as well.
constexpr std::size_t kSmallestFile = 122;
constexpr std::size_t kLargestFile = 2345;
constexpr std::uint32_t kMinWidth = 8, kMaxWidth = 74;
constexpr std::uint32_t kMinHeight = 6, kMaxHeight = 112;
constexpr std::uint32_t kGamma = 45455; // 1/2.2 in units of 1/100000
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::string_view, 6> kChunkOrder = {"IHDR", "sRGB", "gAMA",
                                                         "PLTE", "IDAT", "IEND"};

// Needs at least four bytes. Each is widened before its shift, so a high top byte stays unsigned;
// 00 00 B1 8F gives 177 * 256 + 143 = 45455.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

// Both members point into the file's bytes and are valid only as long as those are.
struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

// Cuts the file after the signature into chunks; what is wrong, if anything.
std::string readChunks(std::span<const std::uint8_t> file, std::vector<Chunk> &chunks) {
    std::size_t pos = kSignature.size();
    while (pos < file.size()) {
        // Length, type and CRC take four bytes each besides the data. Testing for them first keeps
        // the subtraction in the next check from wrapping around.
        if (file.size() - pos < 12) {
            return "ends inside a chunk header";
        }
        std::uint32_t length = bigEndian(file.subspan(pos, 4));
        // Compared with what is left, not added to pos, so a huge length cannot overflow. A first
        // chunk at 8 in a 122-byte file may claim at most 122 - 8 - 12 = 102 bytes.
        if (length > file.size() - pos - 12) {
            return "has a chunk longer than the file";
        }
        auto typeBytes = file.subspan(pos + 4, 4);
        std::string_view type(reinterpret_cast<const char *>(typeBytes.data()), 4);
        auto data = file.subspan(pos + 8, length);
        std::uint32_t stored = bigEndian(file.subspan(pos + 8 + length, 4));
        // The CRC covers the type and the data but not the length, so it runs over the two in
        // turn.
        uLong crc = crc32(0, typeBytes.data(), 4);
        crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
        if (crc != stored) {
            return "has a wrong CRC in its " + printable(type) + " chunk";
        }
        chunks.push_back({type, data});
        pos += 12 + length;
        // A file without any IEND gets through here; the comparison with kChunkOrder refuses it.
        if (type == "IEND" && pos != file.size()) {
            return "has bytes after IEND";
        }
    }
    return {};
}

// The chunk types in order; a file of the largest size can hold some two
// hundred chunks, so the list stops after the first few.
std::string chunkList(const std::vector<Chunk> &chunks) {
    constexpr std::size_t kChunksListed = 12;
    std::string list;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // Twelve chunks are listed in full; with 13, the first 12 are followed by the total.
        if (i == kChunksListed) {
            return list + " ... (" + std::to_string(chunks.size()) + " chunks)";
        }
        list += (list.empty() ? "" : " ") + printable(chunks[i].type);
    }
    return list;
}

std::string checkHeader(std::span<const std::uint8_t> ihdr, IconFacts &facts) {
    if (ihdr.size() != 13) {
        return "has an IHDR chunk of the wrong length";
    }
    // Stored before they are judged, so after a refusal facts may hold a size that is out of
    // range.
    facts.width = bigEndian(ihdr.subspan(0, 4));
    facts.height = bigEndian(ihdr.subspan(4, 4));
    const std::uint8_t depth = ihdr[8], colourType = ihdr[9], interlace = ihdr[12];
    if (colourType != 6) {
        return "has colour type " + std::to_string(colourType) + ", not 6 (RGB with alpha)";
    }
    if (depth != 8) {
        return "has bit depth " + std::to_string(depth) + ", not 8";
    }
    if (interlace != 0) {
        return "is interlaced";
    }
    if (ihdr[10] != 0 || ihdr[11] != 0) {
        return "has an unknown compression or filter method";
    }
    // This also bounds the memory of the decode: at most 74 * 112 pixels of 4 bytes, or 33152
    // bytes.
    if (facts.width < kMinWidth || facts.width > kMaxWidth || facts.height < kMinHeight ||
        facts.height > kMaxHeight) {
        return "is " + std::to_string(facts.width) + " by " + std::to_string(facts.height) +
               " pixels, outside 8 to 74 by 6 to 112";
    }
    return {};
}

// Decodes the whole image, as the program will, and notes whether it is blank.
std::string decode(std::span<const std::uint8_t> file, IconFacts &facts) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        return std::string("does not decode: ") + image.message;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the walk over the alpha bytes relies
    // on.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::string problem = std::string("does not decode: ") + image.message;
        png_image_free(&image);
        return problem;
    }
    facts.fullyTransparent = true;
    // Alpha is the last byte of each RGBA pixel, at 3, 7, 11 and so on. A single non-zero one
    // makes the result false for good.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        facts.fullyTransparent = facts.fullyTransparent && pixels[i] == 0;
    }
    return {};
}

} // namespace

std::string checkIconPng(std::span<const std::uint8_t> file, IconFacts &facts) {
    facts = {};
    // Has to come before the signature check, which reads eight bytes without looking at the
    // length.
    if (file.size() < kSmallestFile || file.size() > kLargestFile) {
        return "is " + std::to_string(file.size()) + " bytes long, not 122 to 2345";
    }
    if (!std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return "is not a PNG file";
    }
    std::vector<Chunk> chunks;
    if (std::string problem = readChunks(file, chunks); !problem.empty()) {
        return problem;
    }
    // With both ends given, the counts must match too, so from here on chunks[0] to chunks[5]
    // exist.
    if (!std::equal(chunks.begin(), chunks.end(), kChunkOrder.begin(), kChunkOrder.end(),
                    [](const Chunk &chunk, std::string_view type) { return chunk.type == type; })) {
        return "has the chunks " + chunkList(chunks) + ", not IHDR sRGB gAMA PLTE IDAT IEND";
    }
    if (std::string problem = checkHeader(chunks[0].data, facts); !problem.empty()) {
        return problem;
    }
    if (chunks[1].data.size() != 1 || chunks[1].data[0] != 0) {
        return "has an sRGB chunk whose rendering intent is not 0";
    }
    // The length is tested first because bigEndian reads four bytes.
    if (chunks[2].data.size() != 4 || bigEndian(chunks[2].data) != kGamma) {
        return "has a gAMA chunk that is not 45455";
    }
    // An entry is three bytes, so 256 entries make 768 bytes.
    if (std::size_t size = chunks[3].data.size(); size == 0 || size > 768 || size % 3 != 0) {
        return "has a PLTE chunk that is not 1 to 256 entries";
    }
    if (!chunks[5].data.empty()) {
        return "has an IEND chunk with data";
    }
    return decode(file, facts);
}
