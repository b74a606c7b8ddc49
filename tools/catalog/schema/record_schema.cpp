/*
 * Builds the table of record positions at compile time and hands out read-only views of it. Two
 * orders meet here: the table stands in the order of the Field values, while kRecordOrder lists
 * the same fields in the order of the record. Small helpers make each row, looking up its place in
 * the second order as they go, and wrappers then switch on the rarer properties. A static_assert
 * ties the two orders together, and the lookups at the end count on it when they turn a field
 * straight into an index.
 */
#include "record_schema.h"

#include <algorithm>
#include <cstddef>

namespace {

using F = Field;

// The fields in the order the program's record declares them.
constexpr std::array<Field, kPositionsPerRecord> kRecordOrder = {F::icon,
                                                                 F::englishName,
                                                                 F::name,
                                                                 F::description,
                                                                 F::craftYield,
                                                                 F::recipe,
                                                                 F::drops,
                                                                 F::isConsumable,
                                                                 F::headSlot,
                                                                 F::bodySlot,
                                                                 F::legSlot,
                                                                 F::isAccessory,
                                                                 F::wallId,
                                                                 F::tileId,
                                                                 F::buffId,
                                                                 F::rarity,
                                                                 F::value,
                                                                 F::useSpeed,
                                                                 F::knockback,
                                                                 F::pickPower,
                                                                 F::axePower,
                                                                 F::hammerPower,
                                                                 F::isMelee,
                                                                 F::isRanged,
                                                                 F::isMagic,
                                                                 F::isSummon,
                                                                 F::defense,
                                                                 F::damage,
                                                                 F::crit,
                                                                 F::manaCost,
                                                                 F::manaCostReduction,
                                                                 F::speedBonus,
                                                                 F::damageBonus1,
                                                                 F::damageBonus2,
                                                                 F::damageBonus3,
                                                                 F::damageBonus4,
                                                                 F::maxManaBonus,
                                                                 F::critBonus1,
                                                                 F::critBonus2,
                                                                 F::critBonus3,
                                                                 F::toolRange,
                                                                 F::moveSpeedBonus};

// Searches kRecordOrder for the field and returns its index: icon gives 0, and axePower, though
// first in position order, gives 20. A field left out of the list gives -1, which schemaIsWhole
// turns into a failed build.
constexpr int recordOrderOf(Field field) {
    for (std::size_t i = 0; i < kRecordOrder.size(); ++i) {
        if (kRecordOrder[i] == field) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Fills min and max where a kind has no bounds, as in the flags and drops. It equals a real bound
// of 0, such as the minimum of rarity, so only the kind tells the two apart.
constexpr std::int64_t kNoLimit = 0;

// All rows are made through here. Position and record order are both derived from the field, so
// neither is typed by hand; the braces fill the first five members of FieldSchema in their
// declared order. The remaining members keep their defaults, one line, not unique and no irregular
// value, until a wrapper changes them.
constexpr FieldSchema row(Field field, std::string_view key, ValueKind kind, std::int64_t min,
                          std::int64_t max) {
    FieldSchema schema{positionOf(field), key, kind, min, max};
    schema.recordOrder = recordOrderOf(field);
    return schema;
}
constexpr FieldSchema integer(Field field, std::string_view key, std::int64_t min,
                              std::int64_t max) {
    return row(field, key, ValueKind::Integer, min, max);
}
// Bounds are given in thousandths: the 50 and 170 of manaCostReduction stand for 0.05 and 0.17.
constexpr FieldSchema fraction(Field field, std::string_view key, std::int64_t min,
                               std::int64_t max) {
    return row(field, key, ValueKind::Fraction, min, max);
}
constexpr FieldSchema flag(Field field, std::string_view key) {
    return row(field, key, ValueKind::Flag, kNoLimit, kNoLimit);
}
// Like the two helpers after it, this takes a row by value, changes one member and returns the
// copy. That lets them nest in any order, as in withIrregular(unique(integer(...))) for legSlot.
constexpr FieldSchema lines(FieldSchema schema, int maxLines) {
    schema.maxLines = maxLines;
    return schema;
}
constexpr FieldSchema withIrregular(FieldSchema schema) {
    schema.irregularAllowed = true;
    return schema;
}
constexpr FieldSchema unique(FieldSchema schema) {
    schema.unique = true;
    return schema;
}

// Rows must stand in the order of the Field values, because schemaOf finds them by index. A new
// position needs an enum value, a higher kPositionsPerRecord, an entry in kRecordOrder and a row
// here. If the row is forgotten, the last element is left with its default position 0 and the
// build stops at the static_assert.
constexpr std::array<FieldSchema, kPositionsPerRecord> kSchema = {{
    integer(F::axePower, "axePower", 7, 35),
    row(F::icon, "icon", ValueKind::Png, 122, 2345),
    lines(row(F::description, "description", ValueKind::Text, 8, 78), 2),
    row(F::drops, "drops", ValueKind::None, kNoLimit, kNoLimit),
    integer(F::rarity, "rarity", 0, 10),
    integer(F::pickPower, "pickPower", 35, 230),
    integer(F::crit, "crit", 2, 20),
    integer(F::manaCost, "manaCost", 2, 40),
    withIrregular(integer(F::value, "value", 0, 5'000'000)),
    flag(F::isMelee, "isMelee"),
    flag(F::isMagic, "isMagic"),
    row(F::englishName, "englishName", ValueKind::AsciiText, 2, 34),
    row(F::name, "name", ValueKind::Text, 2, 25),
    row(F::recipe, "recipe", ValueKind::Recipe, 9, 274),
    integer(F::hammerPower, "hammerPower", 25, 100),
    flag(F::isRanged, "isRanged"),
    flag(F::isSummon, "isSummon"),
    integer(F::damage, "damage", 0, 350),
    withIrregular(unique(integer(F::legSlot, "legSlot", 0, 134))),
    integer(F::defense, "defense", 0, 34),
    integer(F::craftYield, "craftYield", 1, 333),
    withIrregular(unique(integer(F::headSlot, "headSlot", 0, 193))),
    unique(integer(F::bodySlot, "bodySlot", 0, 194)),
    withIrregular(integer(F::buffId, "buffId", 1, 190)),
    fraction(F::manaCostReduction, "manaCostReduction", 50, 170),
    flag(F::isAccessory, "isAccessory"),
    row(F::knockback, "knockback", ValueKind::IntegerOrFraction, 0, 20'000),
    integer(F::critBonus1, "critBonus1", 2, 17),
    integer(F::critBonus3, "critBonus3", 2, 18),
    integer(F::toolRange, "toolRange", 1, 1),
    fraction(F::moveSpeedBonus, "moveSpeedBonus", 50, 150),
    flag(F::isConsumable, "isConsumable"),
    unique(integer(F::wallId, "wallId", 1, 224)),
    integer(F::tileId, "tileId", 0, 414),
    fraction(F::speedBonus, "speedBonus", 60, 150),
    integer(F::critBonus2, "critBonus2", 2, 15),
    fraction(F::damageBonus1, "damageBonus1", 20, 220),
    fraction(F::damageBonus3, "damageBonus3", 20, 160),
    integer(F::damageBonus4, "damageBonus4", 2, 15),
    withIrregular(integer(F::useSpeed, "useSpeed", 4, 90)),
    fraction(F::damageBonus2, "damageBonus2", 20, 160),
    integer(F::maxManaBonus, "maxManaBonus", 20, 100),
}};

// Passes when element i has position i + 1 and no two rows share a place in the record. With 42
// rows and 42 places, that means each place is taken exactly once.
constexpr bool schemaIsWhole() {
    std::array<bool, kPositionsPerRecord> orderTaken{};
    for (std::size_t i = 0; i < kSchema.size(); ++i) {
        const FieldSchema &schema = kSchema[i];
        // The test for a negative order has to precede the use of that order as an index, since -1
        // cast to std::size_t would point far outside orderTaken.
        if (schema.position != static_cast<int>(i) + 1 || schema.recordOrder < 0 ||
            orderTaken[static_cast<std::size_t>(schema.recordOrder)]) {
            return false;
        }
        orderTaken[static_cast<std::size_t>(schema.recordOrder)] = true;
    }
    return true;
}
// Checked by the compiler, so a row out of order breaks the build and never reaches a running
// program.
static_assert(schemaIsWhole(), "every position once, in order, with a place in the record");

} // namespace

// The table has static storage, so references and pointers into it stay valid for the whole run
// and callers have nothing to free.
const std::array<FieldSchema, kPositionsPerRecord> &recordSchema() {
    return kSchema;
}

// Positions start at 1 and indexes at 0: recipe is position 14 and sits in element 13. There is no
// range check, so the field must be one of the named enum values.
const FieldSchema &schemaOf(Field field) {
    return kSchema[static_cast<std::size_t>(positionOf(field) - 1)];
}

// Scans the rows for an exact match, case included, so "Icon" gives nullptr. The key drops is
// found like any other, although its kind is None, so a non-null result does not mean that the
// position may hold a value.
const FieldSchema *findFieldSchema(std::string_view key) {
    auto found = std::find_if(kSchema.begin(), kSchema.end(),
                              [key](const FieldSchema &schema) { return schema.field == key; });
    return found == kSchema.end() ? nullptr : &*found;
}

// The reverse of FieldSchema::recordOrder: element k is the field whose recordOrder is k, so
// element 20 is axePower. Pass an element to schemaOf to get its row.
const std::array<Field, kPositionsPerRecord> &fieldsInRecordOrder() {
    return kRecordOrder;
}
