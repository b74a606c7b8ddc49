#pragma once
// Passes over the whole catalog that turn plans into field values with exact counts.

#include "catalog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Picks exactly `count` items: every `must`, then `likely` ones, then `maybe` ones, each group
// in a stable pseudo-random order seeded by `salt`; with `before`, items of a lower `before`
// come first within a group and the order only breaks ties. Throws if the musts alone are too
// many or all candidates too few.
std::vector<Item *> selectExactly(std::vector<Item> &items, int count,
                                  const std::function<Want(const Item &)> &want,
                                  std::string_view salt,
                                  const std::function<int(const Item &)> &before = {});

// The set an item belongs to when optional fields are handed out: its own `fieldSet` (a row's
// "fieldSet": a furniture set's material, a costume), else the kind its key begins with.
std::string setOf(const Item &item);
// A stable rank of the item's set, so that a selection takes whole sets one after another.
int setRank(const Item &item, std::uint64_t salt);

// Writes the five unevaluated expressions that the data keep in numeric positions.
void writeIrregularValues(Catalog &catalog);
// The length of the expression each such position holds.
std::map<Field, int> irregularValueLengths();
// Gives slot, tile, wall and buff numbers to the items marked for them.
void assignNumbers(Catalog &catalog);
// Keeps rarity and value on exactly as many items as the shape asks; the value's worth is
// written once the recipes are known (priceCatalog).
void applyRarityAndValue(Catalog &catalog);
// Writes knockback as an integer or a fraction so that the two kinds have their counts.
void balanceKnockback(Catalog &catalog);
