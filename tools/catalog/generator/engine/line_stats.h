#pragma once
// The "stats" of an item line's row: figures written into the record's positions by their keys
// ("defense", "critBonus2", "moveSpeedBonus"), each a number, [at tier 0, at tier 10] or
// {"tiers": [t0, t1], "values": [v0, v1]} (see figureForTier). Whole-number positions take the
// figure as it is; fraction positions take it in percent (5 is written 0.05).

#include "content_table.h"
#include "item.h"

// Writes the row's stats into the item; a key no position has, or a position that holds no
// figure, is refused with the row's file and line.
void writeLineStats(Item &item, const ContentRow &row, int tier);
