#include "data/item_data_resource.h"

#include "data/chunk_stream.h"

// Defined in item_data_resource.S: the block's bytes and their count, both
// fixed when the program is linked.
extern "C" const std::uint8_t itemDataBlockBytes[];
extern "C" const std::uint64_t itemDataBlockSize;

std::span<const std::uint8_t> itemDataBlock() {
    return {itemDataBlockBytes, static_cast<std::size_t>(itemDataBlockSize)};
}

std::span<const std::uint8_t> itemDataStream() {
    return streamOfBlock(itemDataBlock());
}
