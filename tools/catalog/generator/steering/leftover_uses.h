#pragma once
// Gathered things that no recipe took yet join the recipes that read naturally with them.

#include "catalog.h"

#include <cstdint>

// Adds each material, creature part, fish and critter that has no use of its own and goes
// into no recipe to a fitting kept recipe: a pelt stands in for cloth in armour, a creature's
// parts join its summoning staff, a fang a blade, a feather a bow, a fish a dish. Recipes keep
// within `maxRecipeBytes`; new lines together add at most `byteAllowance` bytes of text.
void useLeftoverGathered(Catalog &catalog, std::size_t maxRecipeBytes, std::int64_t byteAllowance);
