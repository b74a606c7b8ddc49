#pragma once
// The recipe and the wants of an item line's row: the one way content attaches a recipe.
//
//   "recipe": {"station": "by tier", "materials": [["{material}", 10], ["wood/oak", 4]]}
//     "station"   "by tier" for the station that works the item's tier (made by hand at
//                 tier 0), a station's key, a list of stations' keys (all of them
//                 needed), or left out for a recipe made by hand;
//     "materials" [item key, count] pairs, in the order the recipe lists them;
//     "yield"     how many one crafting makes (1 if left out);
//     "byHand"    true where the recipe reads as well without its station;
//     "want"      "must" (the default), "likely" or "maybe": how much the item wants to keep
//                 its recipe when the catalog's count of recipes is met.
//   "description": "likely"   how much the item wants a description ("never" if left out).

#include "content_table.h"
#include "item.h"

#include <optional>

struct LineRecipe {
    RecipePlan plan;
    Want want = Want::must;
};
std::optional<LineRecipe> lineRecipe(const ContentRow &row, int tier);
Want lineWant(const ContentRow &row, const char *key, Want fallback);
