// Where crafted things get their animal materials: parts of the game's creatures stand in
// for generic leather, feathers, silk and bone, and join the recipes of staves and potions.
#include "content_table.h"
#include "families.h"
#include "item_lines.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// A row of rules/creature-parts.jsonl that names the items a creature's part goes into.
struct PartSource {
    std::string items, name, item; // key beginning, English name beginning, exact key
    std::string replaces;          // the generic material the part stands in for
    int adds = 0;                  // else: how many the recipe takes besides
    std::string animal, part;

    bool matches(const Item &it) const {
        return (!items.empty() && it.key.starts_with(items)) ||
               (!name.empty() && it.english.starts_with(name + " ")) ||
               (!item.empty() && it.key == item);
    }
};

struct PartRules {
    std::vector<std::pair<std::string, std::string>> homes; // element, habitat
    std::vector<PartSource> sources;

    // The habitat whose creatures carry the element an item is named for.
    std::string_view homeOf(const std::string &english) const {
        for (const auto &[element, habitat] : homes) {
            if (english.starts_with(element + " ")) {
                return habitat;
            }
        }
        return "";
    }
};

PartSource readSource(const ContentRow &row) {
    row.allowOnly({"items", "name", "item", "replaces", "adds", "part"});
    PartSource source;
    source.items = row.has("items") ? row.text("items") : "";
    source.name = row.has("name") ? row.text("name") : "";
    source.item = row.has("item") ? row.text("item") : "";
    if (source.items.empty() + source.name.empty() + source.item.empty() != 2) {
        row.fail("a row names its items by one of \"items\", \"name\" or \"item\"");
    }
    if (row.has("replaces") == row.has("adds")) {
        row.fail("a part \"replaces\" a material or \"adds\" to the recipe");
    }
    source.replaces = row.has("replaces") ? row.text("replaces") : "";
    source.adds = row.has("adds") ? row.integer("adds", 1, 99) : 0;
    std::tie(source.animal, source.part) = linePair(row, "part");
    if (std::none_of(animals().begin(), animals().end(),
                     [&source](const Animal &a) { return a.name.en == source.animal; })) {
        row.fail("\"part\": no animal \"" + source.animal + "\" in ladders/animals.jsonl");
    }
    return source;
}

PartRules readPartRules() {
    PartRules rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "rules/creature-parts.jsonl")) {
        if (row.has("element")) {
            row.allowOnly({"element", "home"});
            rules.homes.push_back({row.text("element"), row.text("home")});
        } else {
            rules.sources.push_back(readSource(row));
        }
    }
    return rules;
}

// The part of the animal's creature of `home`, else of the one nearest `tier`; a fresh one
// where it can, so that many creatures find a use. "" when no such part exists.
std::string pickPart(const Catalog &catalog, const PartSource &s, std::string_view home, int tier,
                     const std::set<std::string> &taken) {
    std::string best;
    int bestScore = 1 << 20;
    for (const Creature &cr : creatures()) {
        if (cr.animal->name.en != s.animal) {
            continue;
        }
        std::string key = "drop/" + slug(enJoin(cr.en, s.part));
        if (!catalog.contains(key)) {
            continue;
        }
        int score = cr.habitat->name.en == home
                        ? 0
                        : 1 + std::abs(cr.habitat->tier - tier) * 2 + (taken.count(key) ? 3 : 0);
        if (score < bestScore) {
            bestScore = score;
            best = key;
        }
    }
    return best;
}

} // namespace

void useCreatureParts(Catalog &catalog) {
    const PartRules rules = readPartRules();
    std::set<std::string> taken;
    for (Item &item : catalog.items()) {
        if (!item.recipe) {
            continue;
        }
        // A summoning staff holds a token of the creature it calls.
        for (const Creature &cr : creatures()) {
            std::string token = "drop/" + slug(enJoin(cr.en, cr.animal->parts[0].en));
            if (item.calls == cr.en && catalog.contains(token)) {
                item.recipe->ingredients.push_back({token, 6});
                taken.insert(token);
            }
        }
        for (const PartSource &s : rules.sources) {
            if (!s.matches(item)) {
                continue;
            }
            if (s.adds > 0) {
                std::string part = pickPart(catalog, s, "", item.tier, taken);
                if (!part.empty()) {
                    item.recipe->ingredients.push_back({part, s.adds});
                    taken.insert(part);
                }
                continue;
            }
            std::string best = pickPart(catalog, s, rules.homeOf(item.english), item.tier, taken);
            for (Ingredient &ing : item.recipe->ingredients) {
                if (ing.key == s.replaces && !best.empty()) {
                    ing.key = best;
                    taken.insert(best);
                }
            }
        }
    }
}
