// A crafted item is worth between half and ten times what goes into it.
#include "catalog_check_parts.h"

namespace catalog_check {

namespace {

constexpr double kLowestRatio = 0.5;
constexpr double kHighestRatio = 10.0;

} // namespace

void checkWorth(const std::vector<CheckedItem> &items, Breaks &out) {
    std::map<std::string, std::int64_t> worth;
    for (const CheckedItem &item : items) {
        if (std::optional<std::int64_t> value = integerOf(item.field(Field::value))) {
            worth[item.field(Field::name)] = *value;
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
        if (!known || inputs == 0) {
            continue;
        }
        double ratio = static_cast<double>(*value * *yield) / static_cast<double>(inputs);
        if (ratio < kLowestRatio || ratio > kHighestRatio) {
            out.push_back({item.id, "worth-against-inputs",
                           item.field(Field::englishName) + " yields " + std::to_string(*yield) +
                               " worth " + std::to_string(*value) + " each from inputs worth " +
                               std::to_string(inputs) + " (ratio " +
                               std::to_string(ratio).substr(0, 6) + ")"});
        }
    }
}

} // namespace catalog_check
