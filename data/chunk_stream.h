#pragma once

// Cutting the chunk stream of the item data block into its chunks: each chunk
// is a signed 32-bit little-endian length L followed by L payload bytes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

// The signed 32-bit little-endian integer in the first four bytes; bytes
// that the span lacks count as zero.
inline std::int32_t readInt32Le(std::span<const std::uint8_t> bytes) {
    std::uint8_t word[4] = {};
    if (bytes.size() >= sizeof word) {
        std::memcpy(word, bytes.data(), sizeof word);
    } else {
        std::copy(bytes.begin(), bytes.end(), word);
    }
    return static_cast<std::int32_t>(std::uint32_t(word[0]) | std::uint32_t(word[1]) << 8 |
                                     std::uint32_t(word[2]) << 16 | std::uint32_t(word[3]) << 24);
}

// The chunk stream inside a block (the value 1, the stream length N, the
// stream): N bytes from offset 8, or fewer where the block ends sooner.
std::span<const std::uint8_t> streamOfBlock(std::span<const std::uint8_t> block);

// A chunk's payload, viewed in place inside the stream it was cut from.
using ChunkView = std::span<const std::uint8_t>;
using ChunkList = std::vector<ChunkView>;

// Hands out the chunks of a stream in order. On a stream that breaks the
// rules it never reads outside the stream and never moves backwards:
// - a header cut short by the end reads the missing bytes as zero and gives
//   an empty chunk, the last one;
// - a payload cut short gives the bytes that remain, the last chunk;
// - a single byte left over after a chunk is ignored;
// - a negative length gives an empty chunk, the last one.
class ChunkReader {
public:
    explicit ChunkReader(std::span<const std::uint8_t> stream) : stream_(stream) {}

    // The next chunk, or false when the stream has no more. Inline: the loader
    // calls it once per chunk, 153,300 times.
    bool next(ChunkView &chunk) {
        // At least two bytes must remain: a single trailing byte starts no chunk.
        if (stopped_ || pos_ + 1 >= stream_.size()) {
            return false;
        }
        const std::int32_t length = readInt32Le(stream_.subspan(pos_));
        pos_ += kLengthSize;
        chunk = {};
        if (length > 0 && pos_ < stream_.size()) {
            chunk = stream_.subspan(pos_, std::min<std::size_t>(static_cast<std::size_t>(length),
                                                                stream_.size() - pos_));
        }
        if (length < 0) {
            stopped_ = true; // the next header would lie before this one
        } else {
            pos_ += static_cast<std::size_t>(length);
        }
        return true;
    }

private:
    static constexpr std::size_t kLengthSize = 4;

    std::span<const std::uint8_t> stream_;
    std::size_t pos_ = 0;
    bool stopped_ = false;
};

// Empties chunks, then appends every chunk of source to it.
void splitChunks(std::span<const std::uint8_t> source, ChunkList &chunks);

// The number of the chunk's bytes before its first zero byte.
inline std::size_t textLength(ChunkView chunk) {
    if (chunk.empty()) {
        return 0;
    }
    const void *zero = std::memchr(chunk.data(), 0, chunk.size());
    return zero == nullptr
               ? chunk.size()
               : static_cast<std::size_t>(static_cast<const std::uint8_t *>(zero) - chunk.data());
}

// The chunk's bytes up to, not including, its first zero byte.
std::string bytesToText(ChunkView chunk);
