#include "recipes.h"

#include "leftover_uses.h"
#include "passes.h"
#include "prng.h"
#include "steering_rules.h"
#include "targets.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

std::vector<Item *> craftable(Catalog &catalog) {
    std::vector<Item *> out;
    for (Item &item : catalog.items()) {
        if (item.recipe) {
            out.push_back(&item);
        }
    }
    return out;
}

// Items in a stable pseudo-random order, so that picks spread over the families.
void shuffle(std::vector<Item *> &items, std::uint64_t salt) {
    std::sort(items.begin(), items.end(), [salt](const Item *a, const Item *b) {
        return stableHash(a->key, salt) < stableHash(b->key, salt);
    });
}

int countStations(Catalog &catalog, std::size_t stations) {
    int n = 0;
    for (Item *item : craftable(catalog)) {
        n += item->recipe->stations.size() == stations ? 1 : 0;
    }
    return n;
}

// The strongest gear needs two fires at once: the star forge and the void altar, or the
// dragon forge and the star forge.
void addSecondStations(Catalog &catalog, const RecipeRules &rules, int withTwoStations) {
    auto secondOf = [&rules](const std::string &station) -> const std::string * {
        for (const auto &[first, second] : rules.secondStations) {
            if (first == station) {
                return &second;
            }
        }
        return nullptr;
    };
    std::vector<Item *> candidates;
    for (Item *item : craftable(catalog)) {
        const auto &st = item->recipe->stations;
        if (st.size() == 1 && secondOf(st[0]) != nullptr && item->family != Family::Station) {
            candidates.push_back(item);
        }
    }
    shuffle(candidates, 8);
    int need = withTwoStations - countStations(catalog, 2);
    for (Item *item : candidates) {
        if (need <= 0) {
            break;
        }
        auto &st = item->recipe->stations;
        st.push_back(*secondOf(st[0]));
        --need;
    }
    if (need != 0) {
        throw std::logic_error("not enough candidates for two-station recipes");
    }
}

// Simple things are made by hand or at a bench alike; settle which, to meet the count of
// recipes without a station.
void settleHandRecipes(Catalog &catalog, const RecipeRules &rules, int withoutStation) {
    int hand = countStations(catalog, 0);
    std::vector<Item *> flexible;
    for (Item *item : craftable(catalog)) {
        if (item->recipe->stationOptional && item->recipe->stations.size() <= 1) {
            flexible.push_back(item);
        }
    }
    shuffle(flexible, 313);
    for (Item *item : flexible) {
        auto &st = item->recipe->stations;
        if (hand > withoutStation && st.empty()) {
            st.push_back(rules.handBench);
            --hand;
        } else if (hand < withoutStation && st.size() == 1 && !rules.isAsWritten(*item)) {
            st.clear();
            ++hand;
        }
    }
    // A miss is reported by the figure check, which then refuses to write the catalog.
    if (hand != withoutStation) {
        std::cerr << "hand recipes: " << hand << " of " << withoutStation << "\n";
    }
}

// Entries a data editor left half done: counts still named num1 and num2, and a few lines
// whose ingredient lost its name.
void markUnfinished(Catalog &catalog, const RecipeRules &rules, const RecipeFigures &figures) {
    std::vector<Item *> pairs;
    // They sit on things few players look up (decorations, furniture, cloth and glaze), never
    // on the gear and tools everyone crafts.
    auto obscure = [](const Item &item) {
        return item.family == Family::Decoration || item.family == Family::Furniture ||
               item.family == Family::Dye || item.family == Family::Material;
    };
    for (Item *item : craftable(catalog)) {
        if (item->recipe->ingredients.size() == 2 && !rules.isAsWritten(*item) && obscure(*item)) {
            pairs.push_back(item);
        }
    }
    shuffle(pairs, 25);
    const auto unfinished =
        static_cast<std::size_t>(figures.withPlaceholders + figures.withBlankName);
    if (pairs.size() < unfinished) {
        throw std::logic_error("not enough two-ingredient recipes");
    }
    for (std::size_t i = 0; i < unfinished; ++i) {
        if (static_cast<int>(i) < figures.withPlaceholders) {
            pairs[i]->recipe->placeholderCounts = true;
        } else {
            pairs[i]->recipe->blankIngredient = 1;
        }
    }
}

std::string render(const Catalog &catalog, const RecipePlan &plan) {
    std::string text;
    for (const std::string &station : plan.stations) {
        text += catalog.at(station).chinese + "\r\n";
    }
    for (std::size_t i = 0; i < plan.ingredients.size(); ++i) {
        const Ingredient &ing = plan.ingredients[i];
        if (static_cast<int>(i) != plan.blankIngredient) {
            text += catalog.at(ing.key).chinese;
        }
        text += '[';
        text += plan.placeholderCounts ? "num" + std::to_string(i + 1) : std::to_string(ing.count);
        text += "]\r\n";
    }
    return text;
}

} // namespace

RecipeFigures shippedRecipeFigures() {
    // New ingredient lines take their bytes from the descriptions, which keep enough room to
    // meet their own figures.
    constexpr std::int64_t kLeftoverLineBytes = 10400;
    return {filledQuota(Field::recipe), kRecipesWithoutStation, kRecipesWithTwoStations,
            kRecipesWithPlaceholders,   kRecipesWithBlankName,  kLongestRecipeBytes,
            kLeftoverLineBytes};
}

void checkRecipeReferences(const Catalog &catalog) {
    for (const Item &item : catalog.items()) {
        if (!item.recipe) {
            continue;
        }
        for (const std::string &station : item.recipe->stations) {
            if (!catalog.contains(station) || catalog.at(station).family != Family::Station) {
                throw std::logic_error(item.key + " needs a missing station " + station);
            }
        }
        for (const Ingredient &ing : item.recipe->ingredients) {
            if (!catalog.contains(ing.key)) {
                throw std::logic_error(item.key + " needs a missing ingredient " + ing.key);
            }
        }
        if (item.recipe->ingredients.empty() || item.recipe->ingredients.size() > 12) {
            throw std::logic_error(item.key + " has a recipe of bad length");
        }
    }
}

void writeRecipes(Catalog &catalog, const RecipeFigures &figures) {
    auto want = [](const Item &item) {
        return item.recipe ? item.wantsRecipe : Want::never;
    };
    // Materials that other recipes take keep their own recipes first (cloth, dyes, butter);
    // after them whole sets keep or lose theirs together, so that what can be made follows
    // what a thing is (a whole furniture set, every colour of a garment), not chance.
    std::set<std::string> inputs;
    for (const Item &item : catalog.items()) {
        if (item.recipe) {
            for (const Ingredient &ing : item.recipe->ingredients) {
                inputs.insert(ing.key);
            }
        }
    }
    // Things a player makes for himself come next; what the world hands out gives its recipe
    // up first.
    const RecipeRules rules = readRecipeRules();
    auto before = [&inputs, &rules](const Item &item) {
        if (inputs.count(item.key) != 0) {
            return 0;
        }
        if (rules.isMadeByHand(item)) {
            return 1;
        }
        if (rules.isFoundOrBought(item)) {
            return 2000000;
        }
        return 2 + setRank(item, 7);
    };
    std::vector<Item *> kept =
        selectExactly(catalog.items(), figures.recipes, want, "recipe", before);
    for (Item &item : catalog.items()) {
        if (std::find(kept.begin(), kept.end(), &item) == kept.end()) {
            item.unshownRecipe = std::move(item.recipe);
            item.recipe.reset();
        }
    }
    addSecondStations(catalog, rules, figures.withTwoStations);
    settleHandRecipes(catalog, rules, figures.withoutStation);
    markUnfinished(catalog, rules, figures);
    useLeftoverGathered(catalog, figures.longestRecipeBytes, figures.leftoverLineBytes);
    for (Item &item : catalog.items()) {
        if (!item.recipe) {
            continue;
        }
        item[Field::recipe] = render(catalog, *item.recipe);
        item.set(Field::craftYield, item.recipe->yield);
    }
}
