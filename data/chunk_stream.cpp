/*
 * Narrows a block to its stream and cuts that into views; only bytesToText copies, so the source
 * bytes must outlive the chunk list.
 */
#include "data/chunk_stream.h"

namespace {

constexpr std::size_t kBlockHeaderSize = 8;
constexpr std::size_t kStreamLengthOffset = 4;

} // namespace

std::span<const std::uint8_t> streamOfBlock(std::span<const std::uint8_t> block) {
    if (block.size() < kBlockHeaderSize) {
        return {};
    }
    const std::int32_t length = readInt32Le(block.subspan(kStreamLengthOffset));
    const std::size_t available = block.size() - kBlockHeaderSize;
    // The sign is tested before the cast, which would turn -1 into a huge size. A 20-byte block
    // claiming 100 yields 12.
    const std::size_t size = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), available);
    return block.subspan(kBlockHeaderSize, size);
}

void splitChunks(std::span<const std::uint8_t> source, ChunkList &chunks) {
    chunks.clear();
    ChunkReader reader(source);
    ChunkView chunk;
    while (reader.next(chunk)) {
        chunks.push_back(chunk);
    }
}

std::string bytesToText(ChunkView chunk) {
    return std::string(reinterpret_cast<const char *>(chunk.data()), textLength(chunk));
}
