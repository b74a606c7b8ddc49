// splitChunks and the loader on arbitrary streams: the chunks lie inside the
// stream in order, the table gets exactly its slots, and every whole record is
// stored from its own chunks. The first input byte picks the table's size, so
// that one table is loaded again and again at different sizes.

#include "data/chunk_stream.h"
#include "data/item_table.h"

#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string text(ChunkView chunk) {
    return {reinterpret_cast<const char *>(chunk.data()), chunk.size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t slotCount = data[0] % 64;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);

    ChunkList chunks;
    splitChunks(stream, chunks);
    const std::uint8_t *consumed = stream.data();
    for (ChunkView chunk : chunks) {
        if (!chunk.empty()) {
            require(chunk.data() >= consumed + 4); // after its own header, never backwards
            require(chunk.data() + chunk.size() <= stream.data() + stream.size());
            consumed = chunk.data() + chunk.size();
        }
    }
    require(chunks.size() <= stream.size() / 4 + 1);

    if (!itemTable) {
        initGlobals();
    }
    highestItemId = static_cast<ItemId>(slotCount) - 49;
    loadItemTableFrom(stream);
    require(itemTable->size() == slotCount);
    const std::size_t stored = std::min(slotCount, chunks.size() / 42);
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const ItemRecord *record = (*itemTable)[slot].get();
        require(record != nullptr);
        if (slot < stored) {
            require(text(record->icon) == text(chunks[slot * 42 + 1]));
            require(record->name == bytesToText(chunks[slot * 42 + 12]));
            require(record->maxManaBonus == bytesToText(chunks[slot * 42 + 41]));
        }
    }
    return 0;
}
