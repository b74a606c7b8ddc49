#pragma once
// What each item's icon shows: the kind of picture and its two colours, chosen from the
// item's key and English name where the family's default picture would mislead or where
// items of one family would look alike.

#include "catalog.h"

#include <string_view>

// True when `word` is one of the words of `text`, words being split at spaces, hyphens,
// slashes and brackets, compared without regard to case.
bool hasWord(std::string_view text, std::string_view word);

// The kind of thing each item is, where icons/nouns.jsonl says more than its name.
void nameNouns(Catalog &catalog);

// Pictures that fit better than the family's default (icon_kinds_by_item.cpp).
void chooseIconKinds(Catalog &catalog);

// Colours from what the item is made of or comes from (icon_colours_by_item.cpp): creatures
// and their habitats, fish species, then the first row of icons/colour-rules.jsonl that applies
// (animals, elements, regions named in the key), then icons/item-colours.jsonl by item. Runs
// after chooseIconKinds.
void chooseIconColours(Catalog &catalog);

// Items that still share kind and both colours in groups of four or more get an accent of
// their own and a tint of it on the body, so that no group is told apart by a pixel or two.
void spreadLookAlikes(Catalog &catalog);
