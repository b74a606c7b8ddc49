#pragma once
// The 42 positions of an item record: the key a catalog line names each by, what the position
// may hold, and where the program's record keeps it. The generator, the packer, the figures and
// the catalog check all read this one table.

#include <array>
#include <cstdint>
#include <string_view>

// A record position by name; the value is the chunk position in the block (1..42).
enum class Field : int {
    axePower = 1,
    icon,
    description,
    drops,
    rarity,
    pickPower,
    crit,
    manaCost,
    value,
    isMelee,
    isMagic,
    englishName,
    name,
    recipe,
    hammerPower,
    isRanged,
    isSummon,
    damage,
    legSlot,
    defense,
    craftYield,
    headSlot,
    bodySlot,
    buffId,
    manaCostReduction,
    isAccessory,
    knockback,
    critBonus1,
    critBonus3,
    toolRange,
    moveSpeedBonus,
    isConsumable,
    wallId,
    tileId,
    speedBonus,
    critBonus2,
    damageBonus1,
    damageBonus3,
    damageBonus4,
    useSpeed,
    damageBonus2,
    maxManaBonus
};

constexpr int kPositionsPerRecord = 42;

enum class ValueKind {
    None, // the position is empty in every record
    Integer,
    Fraction,
    IntegerOrFraction,
    Flag,
    AsciiText,
    Text,
    Recipe,
    Png,
};

struct FieldSchema {
    int position = 0; // 1 to 42
    // The catalog key, which is also the name of the record field the position feeds.
    std::string_view field;
    ValueKind kind = ValueKind::None;
    // Bounds of the value: integers as they are, fractions (and integer-or-fraction values)
    // in thousandths, texts and recipes in bytes, icons in PNG bytes.
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool unique = false;           // no value twice in the catalog
    bool irregularAllowed = false; // may hold one irregular value instead of an integer
    int maxLines = 1;              // texts only
    // The field's place in the program's record, which is also the order in which a catalog
    // line lists its keys: 0 is the icon, 1 the English name, ... 41 the move speed bonus.
    int recordOrder = 0;
};

// The schema in position order: element i is position i + 1.
const std::array<FieldSchema, kPositionsPerRecord> &recordSchema();

const FieldSchema &schemaOf(Field field);

// The schema of a catalog key, or nullptr for an unknown key.
const FieldSchema *findFieldSchema(std::string_view key);

// The record positions in the order of the program's record (icon first).
const std::array<Field, kPositionsPerRecord> &fieldsInRecordOrder();

constexpr int positionOf(Field field) {
    return static_cast<int>(field);
}
