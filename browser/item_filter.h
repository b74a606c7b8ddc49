#pragma once

// Which items the item list shows: the keyword test and the category filters,
// and the category an item is listed under. Pure functions of a record.

#include "data/item_table.h"

#include <optional>
#include <string>
#include <string_view>

// The categories of the drop-down list, by entry index.
enum class Category : int {
    None = 0,
    Block = 1,
    Wall = 2,
    Head = 3,
    Body = 4,
    Legs = 5,
    Accessory = 6,
    Melee = 7,
    Ranged = 8,
    Magic = 9,
    Summon = 10,
    Buff = 11,
    Consumable = 12,
};

inline constexpr int kCategoryCount = 13;

// A keyword as GBK bytes. No value stands for a keyword the user typed with a
// character that GBK cannot represent: such a keyword matches no item.
using SearchKeyword = std::optional<std::string>;

// The keyword test: the empty keyword passes every item; otherwise the item
// passes when the keyword equals its decimal number, or is found in its
// English or its Chinese name with ASCII letters compared without case.
bool passesKeyword(ItemId id, const ItemRecord &record, const SearchKeyword &keyword);

// The filter of entry index of the category list. Entries 1 to 11 ask whether
// one field has any text; 12 (consumables) leaves out consumables that place a
// block or wall, grant a buff or are ranged weapons (ammunition). Any other
// index lets every item pass.
bool passesCategoryFilter(const ItemRecord &record, int index);

// The entry index whose name the list shows for the item: the first of 1 to 11
// whose test holds, else 12 for a consumable, else 0.
int categoryIndexOf(const ItemRecord &record);
