#pragma once
// The shape the shipped catalog must have: record counts, how many records fill each
// position, byte totals. The generator steers its choices to meet these exactly and refuses
// to write a catalog that misses one.

#include <array>
#include <cstdint>

inline constexpr int kLowestId = -48;
inline constexpr int kHighestId = 3601;
inline constexpr int kRecordCount = kHighestId - kLowestId + 1; // 3650

// Records whose position p (1..42) is filled; index 0 unused.
inline constexpr std::array<int, 43> kFilled = {
    0,  44,  3650, 845, 0,   1260, 44,   18,  78,  2061, 189,  61,  3649, 3649, 1622,
    34, 123, 17,   575, 110, 209,  1622, 180, 135, 98,   12,   220, 426,  26,   29,
    2,  21,  1116, 103, 806, 22,   33,   34,  38,  33,   1587, 35,  25};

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
