#pragma once

// What each of the 42 chunk positions of a record may hold, and the checks of
// single values. Values are the GBK bytes that go into the block.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

struct PositionRule {
    int position = 0; // 1 to 42
    std::string_view field;
    ValueKind kind = ValueKind::None;
    // Bounds of the value: integers as they are, fractions (and integer-or-
    // fraction values) in thousandths, texts and recipes in bytes.
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool unique = false;           // no value twice in the catalog
    bool irregularAllowed = false; // may hold one irregular value instead of an integer
    int maxLines = 1;              // texts only
};

constexpr int kPositionsPerRecord = 42;

// The rules in position order: element i is position i + 1.
const std::array<PositionRule, kPositionsPerRecord> &positionRules();

// The rule of a catalog field name, or nullptr for an unknown name.
const PositionRule *findPositionRule(std::string_view field);

// Each check returns what is wrong with the value, or the empty string when
// it is fine. The value is never empty here: absence is checked elsewhere.
std::string checkValue(const PositionRule &rule, std::string_view value);
std::string checkRecipe(std::string_view recipe);

// An expression kept as written in a position that otherwise holds integers.
bool isIrregularValue(std::string_view value);

// The decimal value of an integer text, or of a fraction text in thousandths,
// or -1 when the text is not one. Values beyond every bound of the rules read
// as 10^9 (an integer) or 10^12 (a fraction), whatever their length.
std::int64_t integerValue(std::string_view text);
std::int64_t fractionThousandths(std::string_view text);
