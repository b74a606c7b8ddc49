// A made thing is worth at least what goes into it; a piece cut from a whole (one material in,
// more pieces out) at most its share of it; every price is written with two significant figures.
#include "catalog_check_parts.h"

namespace catalog_check {

namespace {

bool atTwoSignificantFigures(std::int64_t value) {
    for (; value >= 100; value /= 10) {
        if (value % 10 != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void checkWorth(const std::vector<CheckedItem> &items, Breaks &out) {
    std::map<std::string, std::int64_t> worth;
    for (const CheckedItem &item : items) {
        if (std::optional<std::int64_t> value = integerOf(item.field(Field::value))) {
            worth[item.field(Field::name)] = *value;
            if (!atTwoSignificantFigures(*value)) {
                out.push_back({item.id, "price-rounding",
                               item.field(Field::englishName) + " is priced " +
                                   std::to_string(*value) + ", not at two significant figures"});
            }
        }
    }
    for (const CheckedItem &item : items) {
        std::optional<std::int64_t> value = integerOf(item.field(Field::value));
        std::optional<std::int64_t> yield = integerOf(item.field(Field::craftYield));
        if (!value || !yield || !item.has("recipe")) {
            continue;
        }
        Recipe recipe = parseRecipe(item.field(Field::recipe));
        std::int64_t inputs = 0;
        bool known = true;
        for (const RecipeLine &line : recipe.ingredients) {
            std::optional<std::int64_t> count = integerOf(line.count);
            auto found = worth.find(line.name);
            if (!count || line.name.empty() || found == worth.end()) {
                known = false;
                break;
            }
            inputs += *count * found->second;
        }
        if (!known) {
            continue;
        }
        // A piece cut from a whole: one material in, more pieces out, and no use of its own
        // (fifteen javelins forged from a bar are weapons, not pieces of it).
        const bool cut = recipe.ingredients.size() == 1 &&
                         *yield > integerOf(recipe.ingredients[0].count).value_or(0) &&
                         !hasOwnUse(item);
        const std::int64_t made = *value * *yield;
        if (cut ? made > inputs : made < inputs) {
            out.push_back(
                {item.id, "worth-against-inputs",
                 item.field(Field::englishName) + " yields " + std::to_string(*yield) + " worth " +
                     std::to_string(*value) + " each from inputs worth " + std::to_string(inputs) +
                     (cut ? ", more than the whole it is cut from" : ", less than goes into it")});
        }
    }
}

} // namespace catalog_check
