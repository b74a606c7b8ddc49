#pragma once
// The rule groups of the catalog check and what they share. Internal to the check.

#include "catalog_check.h"

#include <cstdint>
#include <optional>

namespace catalog_check {

struct RecipeLine {
    std::string name;
    std::string count; // digits, or a placeholder word
};

struct Recipe {
    std::vector<std::string> stations;
    std::vector<RecipeLine> ingredients;
};

Recipe parseRecipe(const std::string &text);
std::optional<std::int64_t> integerOf(const std::string &text);
// The fields that give an item a use of its own (wield it, wear it, place it, consume it).
bool hasOwnUse(const CheckedItem &item);

using Breaks = std::vector<CatalogBreak>;

void checkTierOrder(const std::vector<CheckedItem> &items, Breaks &out);
void checkRecipeGraph(const std::vector<CheckedItem> &items, Breaks &out);
void checkWorth(const std::vector<CheckedItem> &items, Breaks &out);
void checkDescriptions(const std::vector<CheckedItem> &items, Breaks &out);
void checkNames(const std::vector<CheckedItem> &items, Breaks &out);

} // namespace catalog_check
