#include "data/item_data_resource.h"

#include "data/chunk_stream.h"

#include <algorithm>

// Defined in item_data_resource.S: the block's bytes and their count, both
// fixed when the program is linked.
extern "C" const std::uint8_t itemDataBlockBytes[];
extern "C" const std::uint64_t itemDataBlockSize;

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kStreamLengthOffset = 4;

} // namespace

std::span<const std::uint8_t> itemDataBlock() {
    return {itemDataBlockBytes, static_cast<std::size_t>(itemDataBlockSize)};
}

std::span<const std::uint8_t> itemDataStream() {
    std::span<const std::uint8_t> block = itemDataBlock();
    if (block.size() < kHeaderSize) {
        return {};
    }
    const std::int32_t length = readInt32Le(block.subspan(kStreamLengthOffset));
    // The header cannot make the stream reach past the block.
    const std::size_t available = block.size() - kHeaderSize;
    const std::size_t size = length < 0 ? 0 : std::min<std::size_t>(length, available);
    return block.subspan(kHeaderSize, size);
}
