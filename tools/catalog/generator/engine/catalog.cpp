/*
 * Keeps a growing list of items together with a map from key to list position, through which both
 * forms of at find an item. beginSection sets the section and rule that add stamps on new items,
 * so it has to run before the adds it should cover. number belongs after the adds: it sorts the
 * list by section, hands out the ids and rebuilds the map. The free functions at the end join
 * short texts.
 */
#include "catalog.h"

#include <algorithm>
#include <stdexcept>

Item &Catalog::add(std::string key, Family family, std::string english, std::string chinese) {
    if (contains(key)) {
        throw std::logic_error("duplicate catalog key " + key);
    }
    Item item;
    item.key = key;
    item.family = family;
    item.section = section_;
    item.madeBy = rule_;
    item.noun = english;
    item.english = std::move(english);
    item.chinese = std::move(chinese);
    // Taken before the push_back, the size is the position the new item will get. The item already
    // holds its own copy of the key, so the key can be moved from here.
    index_.emplace(std::move(key), items_.size());
    items_.push_back(std::move(item));
    return items_.back();
}

namespace {

// "families_weapons.cpp:267 addMelee" from the place a family function begins its section.
std::string ruleName(std::string_view file, int line, std::string_view function) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    file = file.substr(file.find_last_of('/') + 1);
    function = function.substr(0, function.find('('));
    function = function.substr(function.find_last_of(" :") + 1);
    return std::string(file) + ":" + std::to_string(line) + " " + std::string(function);
}

} // namespace

void Catalog::beginSection(int section, const char *file, int line, const char *function) {
    section_ = section;
    rule_ = ruleName(file, line, function);
}

Item &Catalog::at(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        throw std::logic_error("no catalog item " + std::string(key));
    }
    return items_[found->second];
}

const Item &Catalog::at(std::string_view key) const {
    auto found = index_.find(key);
    if (found == index_.end()) {
        throw std::logic_error("no catalog item " + std::string(key));
    }
    return items_[found->second];
}

// The stable sort keeps items of one section in the order they were added, so ids follow that
// order too.
void Catalog::number() {
    // Negative ids come first in the block; they carry section -1. The blank is section 0.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item &a, const Item &b) { return a.section < b.section; });
    int negatives = 0;
    for (const Item &item : items_) {
        negatives += item.section < 0 ? 1 : 0;
    }
    // With three negative items the ids run -3, -2, -1, and the first item after them gets 0.
    int id = -negatives;
    // The sort has moved the items, so the old positions no longer fit and the map is filled
    // again.
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i].id = id++;
        index_.emplace(items_[i].key, i);
    }
}

std::string cat(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

std::string cat(std::string_view a, std::string_view b, std::string_view c) {
    std::string s(a);
    s += b;
    s += c;
    return s;
}

std::string enJoin(std::string_view a, std::string_view b) {
    if (a.empty()) {
        return std::string(b);
    }
    if (b.empty()) {
        return std::string(a);
    }
    std::string s(a);
    s += ' ';
    s += b;
    return s;
}
