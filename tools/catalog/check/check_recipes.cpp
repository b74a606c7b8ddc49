// The recipe graph: every recipe can be made from things gathered, found or bought (items
// with no recipe), stations included, and every material has somewhere to go.
#include "catalog_check_parts.h"

#include <set>

namespace catalog_check {

namespace {

// The pointers lead into items, so the map is valid only while that vector is unchanged. When a
// name occurs twice, emplace keeps the first item.
std::map<std::string, const CheckedItem *> byName(const std::vector<CheckedItem> &items) {
    std::map<std::string, const CheckedItem *> names;
    for (const CheckedItem &item : items) {
        if (item.has("name")) {
            names.emplace(item.field(Field::name), &item);
        }
    }
    return names;
}

// Every name a recipe line refers to: its stations and its named ingredients.
std::vector<std::string> inputsOf(const Recipe &recipe) {
    std::vector<std::string> inputs = recipe.stations;
    for (const RecipeLine &line : recipe.ingredients) {
        if (!line.name.empty()) {
            inputs.push_back(line.name);
        }
    }
    return inputs;
}

// Adds to `reachable` whatever can be made from it, until nothing new can.
void makeWhatCanBeMade(const std::map<const CheckedItem *, Recipe> &recipes,
                       std::set<std::string> &reachable) {
    // A pass may visit a recipe before its inputs have been added, so passes repeat until one adds
    // nothing. Every earlier pass adds at least one name, which bounds the loop. Two items made
    // only from each other never become ready.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto &[item, recipe] : recipes) {
            if (reachable.count(item->field(Field::name)) != 0) {
                continue;
            }
            // Stays true for a recipe with no inputs, which is thus reachable at once.
            bool ready = true;
            for (const std::string &input : inputsOf(recipe)) {
                ready = ready && reachable.count(input) != 0;
            }
            if (ready) {
                reachable.insert(item->field(Field::name));
                grew = true;
            }
        }
    }
}

} // namespace

// Goes over the items twice, because reachable and named must cover the whole catalog before any
// one item can be judged. Items without a name are left out of both passes.
void checkRecipeGraph(const std::vector<CheckedItem> &items, Breaks &out) {
    const auto names = byName(items);
    std::set<std::string> reachable;
    std::set<std::string> named; // names some recipe uses
    std::map<const CheckedItem *, Recipe> recipes;
    for (const CheckedItem &item : items) {
        if (!item.has("name")) {
            continue;
        }
        if (!item.has("recipe")) {
            reachable.insert(item.field(Field::name));
            continue;
        }
        Recipe recipe = parseRecipe(item.field(Field::recipe));
        // Stations and ingredients both count as used, even when the recipe itself turns out to be
        // unreachable.
        for (const std::string &input : inputsOf(recipe)) {
            named.insert(input);
        }
        recipes.emplace(&item, std::move(recipe));
    }
    makeWhatCanBeMade(recipes, reachable);
    for (const CheckedItem &item : items) {
        if (!item.has("name")) {
            continue;
        }
        const std::string &name = item.field(Field::name);
        auto recipe = recipes.find(&item);
        if (recipe != recipes.end() && reachable.count(name) == 0) {
            std::string missing;
            // Lists just the inputs that are out of reach and marks those that match no item, to
            // tell a wrong name from an item that cannot itself be made.
            for (const std::string &input : inputsOf(recipe->second)) {
                if (reachable.count(input) == 0) {
                    missing += (missing.empty() ? "" : ", ") + input;
                    missing += names.count(input) != 0 ? "" : " (no such item)";
                }
            }
            out.push_back({item.id, "recipe-unreachable",
                           item.field(Field::englishName) + " needs " + missing +
                               ", which nothing gathered leads to"});
        }
        // Independent of the test above, so one crafted item can give both breaks.
        if (!hasOwnUse(item) && named.count(name) == 0) {
            bool gathered = recipe == recipes.end();
            out.push_back(
                {item.id, gathered ? "gathered-unused" : "crafted-unused",
                 item.field(Field::englishName) + " has no use of its own and no recipe takes it"});
        }
    }
}

} // namespace catalog_check
