#pragma once
// The catalog under construction: items in order of addition, reachable by key.

#include "item.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// An (English, Chinese) pair. Names are composed from such pairs so that every Chinese name
// translates its English name by construction.
struct Term {
    std::string_view en;
    std::string_view zh;
};

class Catalog {
public:
    // Appends an item; the key must be new. References stay valid until the next add.
    Item &add(std::string key, Family family, std::string english, std::string chinese);
    Item &add(std::string key, Family family, Term name) {
        return add(std::move(key), family, std::string(name.en), std::string(name.zh));
    }
    Item &at(std::string_view key);
    const Item &at(std::string_view key) const;
    bool contains(std::string_view key) const { return index_.count(std::string(key)) != 0; }

    // Items added from now on belong to this section (sections order the numbering), and are
    // made by the rule that begins it: `--explain` names that rule's file, line and function.
    // (The compilers' built-ins stand in for std::source_location, which clang 14 lacks with
    // this standard library.)
    void beginSection(int section, const char *file = __builtin_FILE(), int line = __builtin_LINE(),
                      const char *function = __builtin_FUNCTION());

    std::vector<Item> &items() { return items_; }
    const std::vector<Item> &items() const { return items_; }

    // Sorts items into final order (negative variants, the blank, then sections) and gives
    // them their ids; afterwards keys still work.
    void number();

private:
    std::vector<Item> items_;
    std::map<std::string, std::size_t, std::less<>> index_;
    int section_ = 0;
    std::string rule_;
};

std::string cat(std::string_view a, std::string_view b);
std::string cat(std::string_view a, std::string_view b, std::string_view c);
// English words joined with a space; Chinese parts joined without one.
std::string enJoin(std::string_view a, std::string_view b);
