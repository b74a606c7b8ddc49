#include "data/item_table.h"

#include "data/chunk_stream.h"
#include "data/item_data_resource.h"

#include <array>

std::unique_ptr<ItemTable> itemTable;
std::unique_ptr<LoadCounters> loadCounters;
ItemId highestItemId = 0;

namespace {

constexpr int kPositionsPerRecord = 42;
constexpr std::int64_t kSlotOfLowestId = -kLowestItemId; // zero-based slot of id 0
constexpr std::size_t kIconPosition = 2;

using TextField = std::string ItemRecord::*;

// Position p (from 1) of a record feeds the field kFieldOfPosition[p - 1];
// the icon, position 2, is bytes and is stored apart. Positions 28 and 37
// feed critBonus1 and damageBonus1, each field taking one position.
constexpr std::array<TextField, kPositionsPerRecord> kFieldOfPosition = {
    &ItemRecord::axePower,          // 1
    nullptr,                        // 2: icon
    &ItemRecord::description,       // 3
    &ItemRecord::drops,             // 4
    &ItemRecord::rarity,            // 5
    &ItemRecord::pickPower,         // 6
    &ItemRecord::crit,              // 7
    &ItemRecord::manaCost,          // 8
    &ItemRecord::value,             // 9
    &ItemRecord::isMelee,           // 10
    &ItemRecord::isMagic,           // 11
    &ItemRecord::englishName,       // 12
    &ItemRecord::name,              // 13
    &ItemRecord::recipe,            // 14
    &ItemRecord::hammerPower,       // 15
    &ItemRecord::isRanged,          // 16
    &ItemRecord::isSummon,          // 17
    &ItemRecord::damage,            // 18
    &ItemRecord::legSlot,           // 19
    &ItemRecord::defense,           // 20
    &ItemRecord::craftYield,        // 21
    &ItemRecord::headSlot,          // 22
    &ItemRecord::bodySlot,          // 23
    &ItemRecord::buffId,            // 24
    &ItemRecord::manaCostReduction, // 25
    &ItemRecord::isAccessory,       // 26
    &ItemRecord::knockback,         // 27
    &ItemRecord::critBonus1,        // 28
    &ItemRecord::critBonus3,        // 29
    &ItemRecord::toolRange,         // 30
    &ItemRecord::moveSpeedBonus,    // 31
    &ItemRecord::isConsumable,      // 32
    &ItemRecord::wallId,            // 33
    &ItemRecord::tileId,            // 34
    &ItemRecord::speedBonus,        // 35
    &ItemRecord::critBonus2,        // 36
    &ItemRecord::damageBonus1,      // 37
    &ItemRecord::damageBonus3,      // 38
    &ItemRecord::damageBonus4,      // 39
    &ItemRecord::useSpeed,          // 40
    &ItemRecord::damageBonus2,      // 41
    &ItemRecord::maxManaBonus,      // 42
};

using RecordChunks = std::array<ChunkView, kPositionsPerRecord>;

// Equivalent to storing bytesToText of each chunk, without a temporary text
// per field: an empty chunk leaves an empty field as it is, and a field that
// held a value before takes the new one into its own storage.
void storeText(std::string &field, ChunkView chunk) {
    const std::size_t length = textLength(chunk);
    if (length == 0) {
        if (!field.empty()) {
            field = std::string();
        }
        return;
    }
    field.assign(reinterpret_cast<const char *>(chunk.data()), length);
}

void storeRecord(ItemRecord &record, const RecordChunks &chunks) {
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (i + 1 == kIconPosition) {
            if (chunks[i].empty()) {
                record.icon = {};
            } else {
                record.icon.assign(chunks[i].begin(), chunks[i].end());
            }
        } else {
            storeText(record.*kFieldOfPosition[i], chunks[i]);
        }
    }
}

} // namespace

void initGlobals() {
    itemTable = std::make_unique<ItemTable>();
    loadCounters = std::make_unique<LoadCounters>();
}

void loadItemTable() {
    loadItemTableFrom(itemDataStream());
}

// The chunks are read one record at a time instead of being gathered into a
// list first: the records end up the same, and the load touches each payload
// byte once on its way into its field.
void loadItemTableFrom(std::span<const std::uint8_t> stream) {
    if (!itemTable) {
        itemTable = std::make_unique<ItemTable>();
    }
    ItemTable &table = *itemTable;
    const std::int64_t slots = std::max<std::int64_t>(0, highestItemId + kSlotOfLowestId + 1);
    const std::size_t keptSlots = std::min<std::size_t>(table.size(), slots);
    table.resize(static_cast<std::size_t>(slots));
    for (std::size_t slot = keptSlots; slot < table.size(); ++slot) {
        table[slot].reset(new ItemRecord); // its members start empty; no zeroing first
    }

    // Only whole records are stored, and no more of them than the table has
    // slots for.
    ChunkReader reader(stream);
    RecordChunks chunks;
    for (std::unique_ptr<ItemRecord> &record : table) {
        for (ChunkView &chunk : chunks) {
            if (!reader.next(chunk)) {
                return;
            }
        }
        storeRecord(*record, chunks);
    }
}

void releaseItemTable() {
    if (itemTable) {
        for (std::unique_ptr<ItemRecord> &record : *itemTable) {
            record.reset();
        }
    }
    itemTable.reset();
    loadCounters.reset();
}

const ItemRecord *findItemRecord(ItemId id) {
    if (!itemTable) {
        return nullptr;
    }
    const std::int64_t slot = std::int64_t(id) + kSlotOfLowestId;
    if (slot < 0 || slot >= static_cast<std::int64_t>(itemTable->size())) {
        return nullptr;
    }
    return (*itemTable)[static_cast<std::size_t>(slot)].get();
}
