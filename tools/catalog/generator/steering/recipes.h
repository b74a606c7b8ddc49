#pragma once
// Recipes: which items are craftable, their station lines, and the recipe text.

#include "catalog.h"

// Checks that every recipe names existing items and stations.
void checkRecipeReferences(const Catalog &catalog);
// Keeps exactly as many recipes as the shape asks, with its mix of station lines,
// placeholder counts and missing ingredient names, then writes recipe and yield texts.
void writeRecipes(Catalog &catalog);
