#pragma once

// What each of the 42 chunk positions of a record may hold, and the checks of
// single values. Values are the GBK bytes that go into the block.

#include "record_schema.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The rule of a position is its schema row.
using PositionRule = FieldSchema;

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
