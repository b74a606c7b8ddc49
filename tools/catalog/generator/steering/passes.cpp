#include "passes.h"

#include "item_rules.h"
#include "prng.h"
#include "steering_rules.h"
#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr int kIntegerKnockbacks = 232;

// The marker an item carries in a numbered position until its number is known.
bool pending(const std::string &value) {
    return !value.empty() && value[0] == '#';
}

// n distinct numbers from lo to hi, both ends used, spread evenly.
std::vector<int> spread(int n, int lo, int hi) {
    if (n < 2 || hi - lo < n - 1) {
        throw std::logic_error("cannot spread " + std::to_string(n) + " numbers over " +
                               std::to_string(lo) + ".." + std::to_string(hi));
    }
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(lo + static_cast<int>(static_cast<long long>(i) * (hi - lo) / (n - 1)));
    }
    return out;
}

// Items of one numbered position share a number when they carry the same marker (all chairs
// place one tile); distinct markers get distinct numbers in order of first use.
void numberField(Catalog &catalog, Field field, int lo, int hi) {
    std::vector<std::string> order;
    std::map<std::string, int> seen;
    for (const Item &item : catalog.items()) {
        const std::string &v = item[field];
        if (pending(v) && seen.emplace(v, 0).second) {
            order.push_back(v);
        }
    }
    std::vector<int> numbers = spread(static_cast<int>(order.size()), lo, hi);
    for (std::size_t i = 0; i < order.size(); ++i) {
        seen[order[i]] = numbers[i];
    }
    for (Item &item : catalog.items()) {
        if (pending(item[field])) {
            item.set(field, seen[item[field]]);
        }
    }
}

} // namespace

std::string setOf(const Item &item) {
    if (!item.fieldSet.empty()) {
        return item.fieldSet;
    }
    return item.key.substr(0, item.key.find('/'));
}

int setRank(const Item &item, std::uint64_t salt) {
    return static_cast<int>(stableHash(setOf(item), salt) % 1000000);
}

namespace {

const char *wantName(Want level) {
    switch (level) {
    case Want::must:
        return "must";
    case Want::likely:
        return "likely";
    case Want::maybe:
        return "maybe";
    case Want::never:
        break;
    }
    return "never";
}

// The candidates of one level in the order they are taken.
std::vector<Item *> rankedCandidates(std::vector<Item> &items, Want level,
                                     const std::function<Want(const Item &)> &want,
                                     std::string_view salt,
                                     const std::function<int(const Item &)> &before) {
    std::vector<std::pair<std::pair<int, std::uint64_t>, Item *>> ranked;
    for (Item &item : items) {
        if (want(item) == level) {
            ranked.push_back(
                {{before ? before(item) : 0, stableHash(item.key, stableHash(salt))}, &item});
        }
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Item *> out;
    for (auto &[rank, item] : ranked) {
        out.push_back(item);
    }
    return out;
}

// "musts for recipe by rule: families_usables.cpp:587 addTraps 40, ..." for a quota that the
// musts alone overrun: the rules whose items a designer would look at first.
std::string mustsByRule(const std::vector<Item *> &musts) {
    std::map<std::string, int> byRule;
    for (const Item *item : musts) {
        ++byRule[item->madeBy];
    }
    std::string text;
    for (const auto &[rule, count] : byRule) {
        text += (text.empty() ? "" : ", ") + rule + " " + std::to_string(count);
    }
    return text;
}

} // namespace

std::vector<Item *> selectExactly(std::vector<Item> &items, int count,
                                  const std::function<Want(const Item &)> &want,
                                  std::string_view salt,
                                  const std::function<int(const Item &)> &before) {
    std::vector<Item *> chosen;
    for (Item &item : items) {
        if (want(item) == Want::must) {
            chosen.push_back(&item);
        }
    }
    if (static_cast<int>(chosen.size()) > count) {
        throw std::logic_error("more musts than wanted for " + std::string(salt) + ": " +
                               std::to_string(chosen.size()) + " > " + std::to_string(count) +
                               "; musts by rule: " + mustsByRule(chosen));
    }
    for (Item *item : chosen) {
        item->steering.push_back(std::string(salt) + ": kept (must)");
    }
    for (Want level : {Want::likely, Want::maybe}) {
        for (Item *item : rankedCandidates(items, level, want, salt, before)) {
            const bool keep = static_cast<int>(chosen.size()) < count;
            item->steering.push_back(
                std::string(salt) + ": " +
                (keep ? "kept (" + std::string(wantName(level)) + ", " +
                            std::to_string(chosen.size() + 1) + " of " + std::to_string(count) + ")"
                      : "left out (" + std::string(wantName(level)) + "; all " +
                            std::to_string(count) + " places taken)"));
            if (keep) {
                chosen.push_back(item);
            }
        }
    }
    if (static_cast<int>(chosen.size()) != count) {
        throw std::logic_error("too few candidates for " + std::string(salt) + ": " +
                               std::to_string(chosen.size()) + " < " + std::to_string(count));
    }
    return chosen;
}

namespace {

const char *irregularValueOf(Field field) {
    for (const IrregularValue &irregular : irregularValues()) {
        if (irregular.field == field) {
            return irregular.text.c_str();
        }
    }
    return nullptr;
}

} // namespace

std::map<Field, int> irregularValueLengths() {
    std::map<Field, int> lengths;
    for (const IrregularValue &irregular : irregularValues()) {
        lengths[irregular.field] = static_cast<int>(irregular.text.size());
    }
    return lengths;
}

void writeIrregularValues(Catalog &catalog) {
    for (const IrregularValue &irregular : irregularValues()) {
        Item &item = catalog.at(irregular.item);
        if (irregular.field == Field::value) {
            // The value position is handed out by quota later; a negative price marks it.
            item.wantsValue = Want::must;
            item.price = -1;
        } else {
            item[irregular.field] = irregular.text;
        }
    }
}

void assignNumbers(Catalog &catalog) {
    numberField(catalog, Field::headSlot, 0, 193);
    numberField(catalog, Field::bodySlot, 0, 194);
    numberField(catalog, Field::legSlot, 0, 134);
    numberField(catalog, Field::tileId, 0, 414);
    numberField(catalog, Field::wallId, 1, 224);
    numberField(catalog, Field::buffId, 1, 190);
}

void applyRarityAndValue(Catalog &catalog) {
    auto &items = catalog.items();
    // Whole sets carry a rarity and a worth or none do: all of a creature's parts, every
    // station, a line of rings.
    auto bySet = [](std::uint64_t salt) {
        return [salt](const Item &item) {
            return setRank(item, salt);
        };
    };
    for (Item *item : selectExactly(
             items, filledQuota(Field::rarity), [](const Item &i) { return i.wantsRarity; },
             "rarity", bySet(5))) {
        item->set(Field::rarity, std::clamp(item->rarity, 0, 10));
    }
    for (Item *item : selectExactly(
             items, filledQuota(Field::value), [](const Item &i) { return i.wantsValue; }, "value",
             bySet(9))) {
        if (item->price < 0) {
            (*item)[Field::value] = irregularValueOf(Field::value);
        } else {
            item->set(Field::value, std::max<std::int64_t>(item->price, 0)); // priced later
        }
    }
}

void balanceKnockback(Catalog &catalog) {
    // Knockback is stored as players tune it: whole steps mostly, half steps for finesse.
    // Round or split values, in a stable order, until the two kinds have their counts; the
    // ends of the range (0 and 20) stay as they are.
    std::vector<Item *> carriers;
    for (Item &item : catalog.items()) {
        if (item.has(Field::knockback)) {
            carriers.push_back(&item);
        }
    }
    std::sort(carriers.begin(), carriers.end(), [](const Item *a, const Item *b) {
        return stableHash(a->key, 27) < stableHash(b->key, 27);
    });
    auto isInteger = [](const Item *item) {
        return knockbackOf(*item) % 100 == 0;
    };
    int integers = static_cast<int>(std::count_if(carriers.begin(), carriers.end(), isInteger));
    for (Item *item : carriers) {
        int kb = knockbackOf(*item);
        if (kb <= 0 || kb >= 2000) {
            continue;
        }
        if (integers > kIntegerKnockbacks && kb % 100 == 0) {
            setKnockback(*item, kb + 50);
            --integers;
        } else if (integers < kIntegerKnockbacks && kb % 100 != 0) {
            setKnockback(*item, (kb + 50) / 100 * 100);
            ++integers;
        }
    }
    if (integers != kIntegerKnockbacks) {
        throw std::logic_error("knockback kinds cannot be balanced");
    }
}
