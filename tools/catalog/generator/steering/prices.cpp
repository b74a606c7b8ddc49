/*
 * Prices an item from what goes into it, working down through its recipe's ingredients until it
 * reaches things with no usable recipe, which are priced by tier and scarcity or by their own
 * price. Each finished appraisal is cached by item key, and a busy mark per key stops recipes that
 * form a loop. The last function runs one appraiser over the whole catalog and overwrites the
 * provisional numbers in the value field, so the value positions must be handed out and the
 * recipes settled beforehand.
 */
#include "prices.h"

#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The recipe the item is made by, shown or not, where every input and count is known.
const RecipePlan *recipeOf(const Item &item) {
    // A shown recipe takes precedence even when it fails the checks below; the unshown one is not
    // tried in its place.
    const std::optional<RecipePlan> &recipe = item.recipe ? item.recipe : item.unshownRecipe;
    // The yield must be positive because made() divides by it.
    if (!recipe || recipe->placeholderCounts || recipe->blankIngredient >= 0 ||
        recipe->ingredients.empty() || recipe->yield <= 0) {
        return nullptr;
    }
    return &*recipe;
}

// A piece cut from a whole: one material in, more pieces of it out, and nothing to do with a
// piece but work it further (a gem cut into shards, a bar drawn into links). Fifteen javelins
// forged from a bar are weapons, not pieces of the bar. The catalog check reads a cut piece the
// same way, from the same fields.
bool isCutPiece(const Item &item, const RecipePlan &recipe) {
    using F = Field;
    static const Field kUseFields[] = {F::damage,      F::defense,     F::pickPower,    F::axePower,
                                       F::hammerPower, F::isAccessory, F::isConsumable, F::headSlot,
                                       F::bodySlot,    F::legSlot,     F::buffId,       F::tileId,
                                       F::wallId,      F::useSpeed};
    // One gem giving four shards passes (4 > 1), unless the shard has a field of use such as
    // damage or a tile.
    return recipe.ingredients.size() == 1 && recipe.yield > recipe.ingredients[0].count &&
           std::none_of(std::begin(kUseFields), std::end(kUseFields),
                        [&item](Field field) { return item.has(field); });
}

std::string copper(std::int64_t amount) {
    return std::to_string(amount) + "c";
}

} // namespace

std::int64_t Appraiser::worth(const Item &item) {
    return appraise(item).copper;
}

std::string Appraiser::reason(const Item &item) {
    return appraise(item).reason;
}

Appraiser::Appraisal Appraiser::appraise(const Item &item) {
    if (auto found = done_.find(item.key); found != done_.end()) {
        return found->second;
    }
    if (busy_[item.key]) {
        // This answer is not cached; the outer call still in progress stores the item's final
        // appraisal.
        return unmade(item); // a recipe that leads back to the item itself
    }
    Appraisal appraisal = recipeOf(item) != nullptr ? made(item, *recipeOf(item)) : unmade(item);
    done_.emplace(item.key, appraisal);
    return appraisal;
}

Appraiser::Appraisal Appraiser::unmade(const Item &item) const {
    if (rules_.rawFamilies.count(item.family) != 0) {
        const int scarcity = rules_.scarcityOf(item.key);
        // Clamping keeps any tier inside the table's indexes 0 to 10.
        const std::int64_t raw = rules_.raw[static_cast<std::size_t>(std::clamp(item.tier, 0, 10))];
        return {shopPrice(raw * scarcity / 100, Rounding::nearest),
                "gathered at tier " + std::to_string(item.tier) + ": " + copper(raw) + " at " +
                    std::to_string(scarcity) + "% scarcity"};
    }
    // A negative price, as the marker -1, counts as zero here, while the reason still shows the
    // stored number.
    return {shopPrice(std::max<std::int64_t>(item.price, 0), Rounding::nearest),
            "its own price " + copper(item.price)};
}

int Appraiser::workPercent(const RecipePlan &recipe) const {
    if (recipe.stations.empty()) {
        return rules_.byHand;
    }
    // The costliest station alone decides; percentages are not added up. A station without a tier
    // of its own takes that of its catalog item, or 0 if there is none.
    int percent = 0;
    for (const std::string &station : recipe.stations) {
        int tier = tierOfStation(station);
        if (tier < 0) {
            tier = catalog_.contains(station) ? catalog_.at(station).tier : 0;
        }
        percent = std::max(percent, rules_.work[static_cast<std::size_t>(std::clamp(tier, 0, 10))]);
    }
    return percent;
}

Appraiser::Appraisal Appraiser::made(const Item &item, const RecipePlan &recipe) {
    // Must be set before the ingredients are appraised, or a recipe loop would recurse without
    // end.
    busy_[item.key] = true;
    std::int64_t inputs = 0;
    for (const Ingredient &ing : recipe.ingredients) {
        // An ingredient missing from the catalog adds nothing to the inputs.
        inputs += (catalog_.contains(ing.key) ? worth(catalog_.at(ing.key)) : 0) * ing.count;
    }
    busy_[item.key] = false;
    Appraisal appraisal;
    const std::string per = recipe.yield > 1 ? " for " + std::to_string(recipe.yield) : "";
    if (isCutPiece(item, recipe)) {
        appraisal.copper =
            shopPrice(inputs * rules_.split / (100 * std::int64_t{recipe.yield}), Rounding::down);
        appraisal.reason = "cut from inputs worth " + copper(inputs) + per + ", keeping " +
                           std::to_string(rules_.split) + "%";
    } else {
        const int work = workPercent(recipe);
        // Dividing once, rounded up, keeps the making from being undercharged: inputs 251, work 20
        // and yield 3 give 30120 / 300, so 101 goes to shopPrice.
        const std::int64_t whole = inputs * (100 + work);
        const std::int64_t share = 100 * std::int64_t{recipe.yield};
        appraisal.copper = shopPrice((whole + share - 1) / share, Rounding::up);
        appraisal.reason = "made from inputs worth " + copper(inputs) + per + ", " +
                           std::to_string(work) + "% work";
    }
    // An item's own price acts as a floor under its making cost, but raw families with a recipe
    // skip this, so their gathered worth is not compared.
    if (rules_.rawFamilies.count(item.family) == 0) {
        const Appraisal own = unmade(item);
        if (own.copper > appraisal.copper) {
            appraisal = {own.copper,
                         own.reason + ", above its making (" + copper(appraisal.copper) + ")"};
        }
    }
    return appraisal;
}

void priceCatalog(Catalog &catalog) {
    Appraiser appraiser(catalog, priceRules());
    for (Item &item : catalog.items()) {
        const std::string &value = item[Field::value];
        // Skips items that were given no value and those holding an expression instead of plain
        // digits.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::int64_t worth = appraiser.worth(item);
        if (worth > kHighestValue) {
            throw std::logic_error(item.key + " comes to " + copper(worth) + " (" +
                                   appraiser.reason(item) + "), above the highest price " +
                                   copper(kHighestValue) + "; lower its inputs' prices");
        }
        // Appraisals don't read this field, so writing it during the loop cannot alter later
        // prices.
        item.set(Field::value, worth);
        item.steering.push_back("value: " + copper(worth) + ", " + appraiser.reason(item));
    }
}
