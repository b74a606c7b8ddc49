#pragma once
// The content rules the steering passes follow (content/rules/): which recipes take a second
// station, the bench of simple recipes, the recipes written as they stand, and the formulas a
// data editor left in numeric positions. The passes name no item of their own.

#include "item.h"

#include <string>
#include <vector>

struct IrregularValue {
    std::string item;
    Field field;
    std::string text;
};

// rules/irregular-values.jsonl: at most one per position, and only where the position allows it.
const std::vector<IrregularValue> &irregularValues();

struct RecipeRules {
    std::vector<std::pair<std::string, std::string>> secondStations; // station, the one it adds
    std::string handBench;
    std::vector<std::string> asWritten; // key beginnings
    // Key beginnings of what a player makes for himself, whose recipes are kept before whole
    // sets; of what the world hands out, whose recipes are given up first.
    std::vector<std::string> madeByHand;
    std::vector<std::string> foundOrBought;
    bool isAsWritten(const Item &item) const;
    bool isMadeByHand(const Item &item) const;
    bool isFoundOrBought(const Item &item) const;
};

// rules/recipes.jsonl.
RecipeRules readRecipeRules();
