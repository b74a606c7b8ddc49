#pragma once

// Cutting the chunk stream of the item data block into its chunks: each chunk
// is a signed 32-bit little-endian length L followed by L payload bytes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

    // The next chunk, or false when the stream has no more.
    bool next(ChunkView &chunk);

private:
    std::span<const std::uint8_t> stream_;
    std::size_t pos_ = 0;
    bool stopped_ = false;
};

// Empties chunks, then appends every chunk of source to it.
void splitChunks(std::span<const std::uint8_t> source, ChunkList &chunks);

// The chunk's bytes up to, not including, its first zero byte.
std::string bytesToText(ChunkView chunk);

// The signed 32-bit little-endian integer in the first four bytes; bytes
// that the span lacks count as zero.
std::int32_t readInt32Le(std::span<const std::uint8_t> bytes);
