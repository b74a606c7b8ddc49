#pragma once
// The shape the shipped catalog must have: record counts, how many records fill each
// position, byte totals. The generator steers its choices to meet these exactly and refuses
// to write a catalog that misses one.

#include "record_schema.h"

#include <array>
#include <cstdint>

inline constexpr int kLowestId = -48;
inline constexpr int kHighestId = 3601;
inline constexpr int kRecordCount = kHighestId - kLowestId + 1; // 3650

// How many records fill each position.
struct FilledQuota {
    Field field;
    int records;
};
inline constexpr std::array<FilledQuota, kPositionsPerRecord> kFilled = {{
    {Field::axePower, 44},
    {Field::icon, 3650},
    {Field::description, 845},
    {Field::drops, 0},
    {Field::rarity, 1260},
    {Field::pickPower, 44},
    {Field::crit, 18},
    {Field::manaCost, 78},
    {Field::value, 2061},
    {Field::isMelee, 189},
    {Field::isMagic, 61},
    {Field::englishName, 3649},
    {Field::name, 3649},
    {Field::recipe, 1622},
    {Field::hammerPower, 34},
    {Field::isRanged, 123},
    {Field::isSummon, 17},
    {Field::damage, 575},
    {Field::legSlot, 110},
    {Field::defense, 209},
    {Field::craftYield, 1622},
    {Field::headSlot, 180},
    {Field::bodySlot, 135},
    {Field::buffId, 98},
    {Field::manaCostReduction, 12},
    {Field::isAccessory, 220},
    {Field::knockback, 426},
    {Field::critBonus1, 26},
    {Field::critBonus3, 29},
    {Field::toolRange, 2},
    {Field::moveSpeedBonus, 21},
    {Field::isConsumable, 1116},
    {Field::wallId, 103},
    {Field::tileId, 806},
    {Field::speedBonus, 22},
    {Field::critBonus2, 33},
    {Field::damageBonus1, 34},
    {Field::damageBonus3, 38},
    {Field::damageBonus4, 33},
    {Field::useSpeed, 1587},
    {Field::damageBonus2, 35},
    {Field::maxManaBonus, 25},
}};

constexpr int filledQuota(Field field) {
    for (const FilledQuota &quota : kFilled) {
        if (quota.field == field) {
            return quota.records;
        }
    }
    return -1;
}

inline constexpr std::int64_t kHighestValue = 5000000; // copper; nothing is worth more

inline constexpr std::int64_t kPayloadBytes = 1946307; // every chunk payload together
inline constexpr std::int64_t kPngBytes = 1772566;     // the icon payloads together
inline constexpr int kDistinctIconSizes = 346;
inline constexpr int kDistinctIcons = 3601;
inline constexpr int kSharedIcons = 49; // images used by two records
inline constexpr int kMinIconBytes = 122;
inline constexpr int kMaxIconBytes = 2345;
inline constexpr int kBlankRecordIconBytes = 122;

inline constexpr int kDescriptionMinBytes = 8;
inline constexpr int kDescriptionMaxBytes = 78;
inline constexpr int kTwoLineDescriptions = 142;
inline constexpr int kDescriptionsEndingInSpace = 2;

inline constexpr int kRecipesWithoutStation = 313;
inline constexpr int kRecipesWithOneStation = 1301;
inline constexpr int kRecipesWithTwoStations = 8;
inline constexpr int kRecipesWithPlaceholders = 25;
inline constexpr int kRecipesWithBlankName = 5;
inline constexpr int kLongestRecipeBytes = 274;
inline constexpr int kShortestRecipeBytes = 9;
inline constexpr int kAsciiChineseNames = 31;
