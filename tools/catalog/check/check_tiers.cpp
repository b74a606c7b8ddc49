// Within a family (the same thing made of different materials) every figure rises, or stays,
// with the material's tier; and an item's rarity follows its material.
#include "catalog_check_parts.h"

#include <algorithm>
#include <sstream>

namespace catalog_check {

namespace {

struct Material {
    const char *name;
    int tier;
};

// The material ladder of the game, weakest first.
const Material kLadder[] = {
    {"Flint", 0},        {"Bronze", 1},    {"Zinc", 1},        {"Nickel", 2},
    {"Bog Iron", 2},     {"Pyrite", 3},    {"Chrome", 3},      {"Cinnabar", 4},
    {"Moonsilver", 5},   {"Dawngold", 5},  {"Ember Iron", 6},  {"Frostglass", 6},
    {"Thunder Iron", 7}, {"Starmetal", 8}, {"Voidcrystal", 9}, {"Dragonbone", 10}};

// Rarity may sit a step below the material's tier (plain goods) or two above (fine work).
constexpr int kRarityBelowTier = 1;
// Together with the step below, tier 4 accepts rarities 3 to 6.
constexpr int kRarityAboveTier = 2;

// Figures that must not fall as the tier goes up; checkTierOrder walks the family once for each of
// them.
const Field kRisingFields[] = {Field::damage,   Field::defense,     Field::pickPower,
                               Field::axePower, Field::hammerPower, Field::rarity,
                               Field::value};

// Splits at white space so that materials match whole words: "Zinc" is not found in "Zincite", and
// "Bog Iron" must appear as two neighbouring words.
std::vector<std::string> words(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Points into the caller's item list, which must stay in place while the families are in use.
struct Member {
    const CheckedItem *item;
    std::string material;
    int tier;
};

// The family of a name is the name with its ladder material replaced by "*"; nullopt-like
// empty family when the name holds no ladder material.
std::string familyOf(const std::string &english, std::string &material, int &tier) {
    // "Bog Iron Sword" gives "* Sword", material "Bog Iron" and tier 2. Without a ladder material
    // the result is empty, and material and tier keep what the caller put in them.
    std::vector<std::string> w = words(english);
    std::size_t bestAt = 0, bestLength = 0;
    for (const Material &m : kLadder) {
        std::vector<std::string> mw = words(m.name);
        // Adding on the left instead of subtracting on the right avoids unsigned wrap-around when
        // the name has fewer words than the material.
        for (std::size_t i = 0; i + mw.size() <= w.size(); ++i) {
            if (std::equal(mw.begin(), mw.end(), w.begin() + static_cast<std::ptrdiff_t>(i)) &&
                mw.size() > bestLength) {
                // The strict comparison above makes the longest material win; between equal
                // lengths the first one found stays.
                bestAt = i;
                bestLength = mw.size();
                material = m.name;
                tier = m.tier;
            }
        }
    }
    if (bestLength == 0) {
        return "";
    }
    std::string family;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The first word of the material becomes "*" and its further words are dropped, so
        // one-word and two-word materials lead to the same family.
        if (i > bestAt && i < bestAt + bestLength) {
            continue;
        }
        family += family.empty() ? "" : " ";
        family += i == bestAt ? "*" : w[i];
    }
    return family;
}

} // namespace

void checkTierOrder(const std::vector<CheckedItem> &items, Breaks &out) {
    std::map<std::string, std::vector<Member>> families;
    for (const CheckedItem &item : items) {
        std::string material;
        int tier = 0;
        std::string family = familyOf(item.field(Field::englishName), material, tier);
        if (family.empty()) {
            continue;
        }
        families[family].push_back({&item, material, tier});
        std::optional<std::int64_t> rarity = integerOf(item.field(Field::rarity));
        // Items whose rarity holds no integer skip this test but have already joined their family.
        // For tier 0 the lowest accepted rarity is -1.
        if (rarity && (*rarity < tier - kRarityBelowTier || *rarity > tier + kRarityAboveTier)) {
            out.push_back({item.id, "rarity-against-material",
                           item.field(Field::englishName) + ": rarity " + std::to_string(*rarity) +
                               " for " + material + " of tier " + std::to_string(tier)});
        }
    }
    for (auto &[family, members] : families) {
        // Puts equal tiers side by side, which the grouping below relies on, and keeps item order
        // within a tier so that reports come out in a steady order.
        std::stable_sort(members.begin(), members.end(),
                         [](const Member &a, const Member &b) { return a.tier < b.tier; });
        for (Field field : kRisingFields) {
            // The highest value among strictly lower tiers, and whose it is.
            std::int64_t lowerBest = -1;
            const Member *lowerOwner = nullptr;
            // Takes one tier at a time and raises the bar only after the whole tier is read, so
            // equal tiers are not held against each other. Bronze 12 and Zinc 10 pass; Nickel 11
            // is then reported as below Bronze's 12.
            for (std::size_t group = 0; group < members.size();) {
                std::size_t next = group;
                while (next < members.size() && members[next].tier == members[group].tier) {
                    ++next;
                }
                std::int64_t groupBest = -1;
                const Member *groupOwner = nullptr;
                for (std::size_t i = group; i < next; ++i) {
                    const Member &m = members[i];
                    std::optional<std::int64_t> value = integerOf(m.item->field(field));
                    if (!value) {
                        continue;
                    }
                    // The first tier with a value has no owner to compare with. Equal values pass.
                    if (lowerOwner != nullptr && *value < lowerBest) {
                        out.push_back({m.item->id, "tier-order",
                                       family + ": " + std::string(schemaOf(field).field) + " " +
                                           std::to_string(*value) + " of " + m.material +
                                           " (tier " + std::to_string(m.tier) + ") is below " +
                                           std::to_string(lowerBest) + " of " +
                                           lowerOwner->material + " (tier " +
                                           std::to_string(lowerOwner->tier) + ")"});
                    }
                    if (*value > groupBest) {
                        groupBest = *value;
                        groupOwner = &m;
                    }
                }
                // A tier without integers leaves groupBest at -1, which cannot beat the bar, so a
                // null groupOwner is not taken over. A lower tier result leaves the bar too: after
                // 12 and 11, the next tier is still measured against 12.
                if (groupBest > lowerBest) {
                    lowerBest = groupBest;
                    lowerOwner = groupOwner;
                }
                group = next;
            }
        }
    }
}

} // namespace catalog_check
