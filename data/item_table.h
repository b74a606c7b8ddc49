#pragma once

// The program's only store of item data: one record for every item number
// from -48 to highestItemId, filled once from the embedded data block.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

using ItemId = std::int32_t;

constexpr ItemId kLowestItemId = -48;

// Numbers stay decimal texts (GBK bytes) until they are shown or compared; an
// empty text means the item has no such value. A flag holds "true" or nothing.
struct ItemRecord {
    std::vector<std::uint8_t> icon; // PNG file bytes
    std::string englishName;
    std::string name;
    std::string description;
    std::string craftYield;
    std::string recipe;
    std::string drops;
    std::string isConsumable;
    std::string headSlot;
    std::string bodySlot;
    std::string legSlot;
    std::string isAccessory;
    std::string wallId;
    std::string tileId;
    std::string buffId;
    std::string rarity;
    std::string value;
    std::string useSpeed;
    std::string knockback;
    std::string pickPower;
    std::string axePower;
    std::string hammerPower;
    std::string isMelee;
    std::string isRanged;
    std::string isMagic;
    std::string isSummon;
    std::string defense;
    std::string damage;
    std::string crit;
    std::string manaCost;
    std::string manaCostReduction;
    std::string speedBonus;
    std::string damageBonus1;
    std::string damageBonus2;
    std::string damageBonus3;
    std::string damageBonus4;
    std::string maxManaBonus;
    std::string critBonus1;
    std::string critBonus2;
    std::string critBonus3;
    std::string toolRange;
    std::string moveSpeedBonus;
};

// Slot id + 48 (zero-based) holds the record of item id.
using ItemTable = std::vector<std::unique_ptr<ItemRecord>>;

// Two counters that the load-status tick compares: records to load, records
// loaded. Both stay 0 for the whole run.
struct LoadCounters {
    std::int32_t toLoad = 0;
    std::int32_t loaded = 0;
};

extern std::unique_ptr<ItemTable> itemTable;
extern std::unique_ptr<LoadCounters> loadCounters;
extern ItemId highestItemId;

// Creates the empty table and the counters.
void initGlobals();

// Sizes the table to highestItemId + 49 slots and fills it from the embedded
// block in one pass.
void loadItemTable();

// Does what loadItemTable does, with the given chunk stream in place of the
// embedded one; tests and fuzzers feed it streams of their own.
void loadItemTableFrom(std::span<const std::uint8_t> stream);

// Releases every record, the table and the counters.
void releaseItemTable();

// The record of id, or nullptr when the table has no slot for it.
const ItemRecord *findItemRecord(ItemId id);
