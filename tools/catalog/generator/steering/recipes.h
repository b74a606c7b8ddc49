#pragma once
// Recipes: which items are craftable, their station lines, and the recipe text.

#include "catalog.h"

#include <cstddef>
#include <cstdint>

// The counts the recipe pass meets: how many items keep a recipe, how many of those are made
// by hand and how many at two stations, how many entries a data editor left half done, and
// the room new ingredient lines have.
struct RecipeFigures {
    int recipes;
    int withoutStation;
    int withTwoStations;
    int withPlaceholders;
    int withBlankName;
    std::size_t longestRecipeBytes;
    std::int64_t leftoverLineBytes; // text bytes new lines for leftover gathered things may take
};

// The shipped catalog's counts.
RecipeFigures shippedRecipeFigures();

// Checks that every recipe names existing items and stations.
void checkRecipeReferences(const Catalog &catalog);
// Keeps exactly as many recipes as `figures` asks, with its mix of station lines, placeholder
// counts and missing ingredient names, then writes recipe and yield texts.
void writeRecipes(Catalog &catalog, const RecipeFigures &figures = shippedRecipeFigures());
