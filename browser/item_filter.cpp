/*
 * Decides from a record's text fields whether an item matches a keyword or a category entry, and
 * which category it is listed under. Filter and listing share one membership test, but an item can
 * satisfy several entries while the listing names only the first. Nothing here keeps state.
 */
#include "browser/item_filter.h"

#include "browser/record_flags.h"
#include "text/conversions.h"

namespace {

// The membership test of one category entry, as the column "类型" names it.
bool belongsTo(const ItemRecord &record, Category category) {
    // Entries 1 to 11 test only for presence, so even the text "false" in isMelee counts as melee;
    // isConsumable must read "true".
    switch (category) {
    case Category::None:
        return false;
    case Category::Block:
        return !record.tileId.empty();
    case Category::Wall:
        return !record.wallId.empty();
    case Category::Head:
        return !record.headSlot.empty();
    case Category::Body:
        return !record.bodySlot.empty();
    case Category::Legs:
        return !record.legSlot.empty();
    case Category::Accessory:
        return !record.isAccessory.empty();
    case Category::Melee:
        return !record.isMelee.empty();
    case Category::Ranged:
        return !record.isRanged.empty();
    case Category::Magic:
        return !record.isMagic.empty();
    case Category::Summon:
        return !record.isSummon.empty();
    case Category::Buff:
        return !record.buffId.empty();
    case Category::Consumable:
        return isTrue(record.isConsumable);
    }
    return false;
}

} // namespace

bool passesKeyword(ItemId id, const ItemRecord &record, const SearchKeyword &keyword) {
    // No value must fail before the empty test, since an empty keyword passes everything.
    if (!keyword) {
        return false;
    }
    if (keyword->empty()) {
        return true;
    }
    return textEquals(intToText(id), *keyword) ||
           findText(record.englishName, *keyword, true) != -1 ||
           findText(record.name, *keyword, true) != -1;
}

bool passesCategoryFilter(const ItemRecord &record, int index) {
    if (index < 1 || index >= kCategoryCount) {
        return true;
    }
    const auto category = static_cast<Category>(index);
    // Stricter than belongsTo: a consumable with a tileId fails entry 12 but passes entry 1. One
    // with a headSlot passes 12, yet is listed under 3.
    if (category == Category::Consumable) {
        return isTrue(record.isConsumable) && record.tileId.empty() && record.wallId.empty() &&
               record.buffId.empty() && record.isRanged.empty();
    }
    return belongsTo(record, category);
}

int categoryIndexOf(const ItemRecord &record) {
    for (int index = 1; index <= static_cast<int>(Category::Buff); ++index) {
        if (belongsTo(record, static_cast<Category>(index))) {
            return index;
        }
    }
    // Reached only when tests 1 to 11 have failed, so the filter's extra exclusions already hold
    // here.
    if (belongsTo(record, Category::Consumable)) {
        return static_cast<int>(Category::Consumable);
    }
    return static_cast<int>(Category::None);
}
