#pragma once
// The recipe and the wants of an item line's row: the one way content attaches a recipe.
//
//   "recipe": {"station": "by tier", "materials": [["{material}", 10], ["wood/oak", 4]]}
//     "station"   "by tier" for the station that works the item's tier (made by hand at
//                 tier 0), a station's key, a list of two stations the recipe needs both of,
//                 or left out for a recipe made by hand;
//     "materials" [item key, count] pairs, in the order the recipe lists them;
//     "yield"     how many one crafting makes (1 if left out);
//     "byHand"    true where the recipe reads as well without its station;
//     "want"      "must", "likely" or "maybe": how much the item wants to keep its recipe
//                 when the catalog's count of recipes is met (the family says, if left out).
//   "description": "likely"   how much the item wants a description ("never" if left out).

#include "content_table.h"
#include "item.h"

#include <optional>

struct LineRecipe {
    RecipePlan plan;
    Want want = Want::must;
};
// `fallback`: the want of a recipe whose row does not say.
std::optional<LineRecipe> lineRecipe(const ContentRow &row, int tier, Want fallback = Want::must);
Want lineWant(const ContentRow &row, const char *key, Want fallback);

// Gives the item the row's recipe, if the row has one, and how much it wants to keep it.
void attachLineRecipe(Item &item, const ContentRow &row, int tier, Want fallback = Want::must);
