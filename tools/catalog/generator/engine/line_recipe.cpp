/*
 * Turns the "recipe" object of a content row into a plan of ingredients, stations and yield,
 * paired with how strongly the item wants to keep it. attachLineRecipe is the entry that writes to
 * an item; it goes through lineRecipe, which checks the object's keys and then reads materials,
 * station, yield and want in turn. Malformed input ends in the row's fail, so an item receives
 * either a complete recipe or none.
 */
#include "line_recipe.h"

#include "vocabulary.h"

namespace {

Want wantNamed(const ContentRow &row, const char *key, const std::string &name) {
    static const std::pair<const char *, Want> kWants[] = {{"never", Want::never},
                                                           {"maybe", Want::maybe},
                                                           {"likely", Want::likely},
                                                           {"must", Want::must}};
    for (const auto &[text, want] : kWants) {
        if (name == text) {
            return want;
        }
    }
    // Reached when no name matched; with no return after it, the function relies on fail not
    // coming back.
    row.fail("\"" + std::string(key) + "\" must be \"never\", \"maybe\", \"likely\" or \"must\"");
}

std::vector<Ingredient> materialsOf(const ContentRow &recipe) {
    const nlohmann::json &list = recipe.json("materials");
    if (!list.is_array() || list.empty()) {
        recipe.fail("\"materials\" must list one material or more");
    }
    std::vector<Ingredient> materials;
    for (const nlohmann::json &entry : list) {
        // The order of the tests matters: shape and types are settled before the count is read as
        // a number.
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
            !entry[1].is_number_integer() || entry[1].get<int>() < 1) {
            recipe.fail("each material must be [item key, count of 1 or more]");
        }
        materials.push_back({entry[0].get<std::string>(), entry[1].get<int>()});
    }
    return materials;
}

} // namespace

std::optional<LineRecipe> lineRecipe(const ContentRow &row, int tier, Want fallback) {
    if (!row.has("recipe")) {
        return std::nullopt;
    }
    // The nested object becomes a row of its own under the outer row's place, so errors inside it
    // still point to the content line.
    ContentRow recipe(row.where(), row.json("recipe"));
    recipe.allowOnly({"station", "materials", "yield", "byHand", "want"});
    RecipePlan plan;
    plan.ingredients = materialsOf(recipe);
    if (recipe.has("station") && recipe.json("station").is_array()) {
        for (const nlohmann::json &station : recipe.json("station")) {
            if (!station.is_string() || station.get<std::string>().empty()) {
                recipe.fail("\"station\" must list the keys of the stations it takes");
            }
            plan.stations.push_back(station.get<std::string>());
        }
    } else if (recipe.has("station")) {
        const std::string station = recipe.text("station");
        if (station != "by tier") {
            plan.stations.push_back(station);
        } else if (tier > 0) {
            // At tier 3, "by tier" adds the one station for tier 3; at tier 0 it adds none and
            // marks the station optional instead.
            plan.stations.push_back(stationForTier(tier));
        } else {
            plan.stationOptional = true; // the first tier is made by hand
        }
    }
    if (recipe.has("yield")) {
        plan.yield = recipe.integer("yield", 1, 999);
    }
    if (recipe.has("byHand")) {
        // The "or" keeps what tier 0 already set: "byHand": false does not make a station
        // compulsory again.
        plan.stationOptional = plan.stationOptional || recipe.flag("byHand");
    }
    return LineRecipe{plan, lineWant(recipe, "want", fallback)};
}

Want lineWant(const ContentRow &row, const char *key, Want fallback) {
    return row.has(key) ? wantNamed(row, key, row.text(key)) : fallback;
}

// A row without "recipe" leaves the item's plan and want as they were.
void attachLineRecipe(Item &item, const ContentRow &row, int tier, Want fallback) {
    if (std::optional<LineRecipe> recipe = lineRecipe(row, tier, fallback)) {
        item.recipe = recipe->plan;
        item.wantsRecipe = recipe->want;
    }
}
