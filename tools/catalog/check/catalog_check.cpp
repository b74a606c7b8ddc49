/*
 * Loads items.jsonl into one field map per record and runs five groups of rules over the whole
 * list, each adding its breaks to one shared vector. Helpers for those groups sit here too, for
 * splitting recipes, reading numbers and finding an item's own use. parseRecipe and integerOf
 * tolerate malformed text, whereas readCatalogItems throws on a bad record, which ends the check
 * before a rule runs.
 */
#include "catalog_check.h"

#include "catalog_check_parts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace catalog_check {

// Splits an ingredient at its brackets: "Anvil\r\nBar[5]\r\n" gives the station "Anvil" and the
// ingredient "Bar" with count "5". Without a ']' the rest of the line becomes the count, and a
// last line without CR LF is still read.
Recipe parseRecipe(const std::string &text) {
    Recipe recipe;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 2;
        std::size_t open = line.find('[');
        if (open == std::string::npos) {
            recipe.stations.push_back(line);
            continue;
        }
        std::size_t close = line.find(']', open);
        recipe.ingredients.push_back(
            {line.substr(0, open),
             line.substr(open + 1,
                         close == std::string::npos ? std::string::npos : close - open - 1)});
    }
    return recipe;
}

// The limit of 12 digits rules out overflow. Placeholder counts give nullopt; leading zeros are
// accepted, unlike in integerValue.
std::optional<std::int64_t> integerOf(const std::string &text) {
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    return value;
}

constexpr std::int64_t kTreasureWorth = 5000000;

// For the listed fields presence is enough, whatever they hold. checkRecipeGraph reports an item
// as unused only when this is false and no recipe names it.
bool hasOwnUse(const CheckedItem &item) {
    using F = Field;
    static const Field kUseFields[] = {F::damage,      F::defense,     F::pickPower,    F::axePower,
                                       F::hammerPower, F::isAccessory, F::isConsumable, F::headSlot,
                                       F::bodySlot,    F::legSlot,     F::buffId,       F::tileId,
                                       F::wallId,      F::useSpeed};
    for (Field field : kUseFields) {
        if (item.has(field)) {
            return true;
        }
    }
    // A treasure worth the highest price anything fetches is kept or sold like money.
    if (integerOf(item.field(Field::value)) == kTreasureWorth) {
        return true;
    }
    // Kinds used in play without a field of their own: dyes go on clothes, paint goes on
    // with a brush or roller, a key opens its chest, coins are money.
    static const char *const kUsedDirectly[] = {" Dye", " Paint", " Key", " Coin"};
    const std::string &english = item.field(Field::englishName);
    for (std::string_view kind : kUsedDirectly) {
        // The size test keeps the subtraction from wrapping. The space that starts each kind makes
        // it match a whole word: "Gold Key" matches, "Monkey" does not.
        if (english.size() >= kind.size() &&
            english.compare(english.size() - kind.size(), kind.size(), kind) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace catalog_check

const std::string &CheckedItem::field(const std::string &name) const {
    // Shared by every lookup that finds nothing, so the returned reference stays valid. Use has()
    // to tell a missing field from an empty one.
    static const std::string kNone;
    auto found = fields.find(name);
    return found == fields.end() ? kNone : found->second;
}

// check_catalog prints counts only for the names listed here, so a new rule must be added under
// its exact name.
const std::vector<std::string> &catalogRules() {
    static const std::vector<std::string> kRules = {
        "tier-order",     "rarity-against-material", "recipe-unreachable", "gathered-unused",
        "crafted-unused", "worth-against-inputs",    "price-rounding",     "sentence-repeated",
        "punctuation",    "doubled-character"};
    return kRules;
}

std::vector<CheckedItem> readCatalogItems(const std::string &folder) {
    std::ifstream in(folder + "/items.jsonl", std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + folder + "/items.jsonl");
    }
    std::vector<CheckedItem> items;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        nlohmann::json object = nlohmann::json::parse(line);
        CheckedItem item;
        item.id = object.at("id").get<int>();
        for (auto &[key, value] : object.items()) {
            // An unknown key stops the run, since a misspelt field would otherwise just look
            // absent to the rules.
            if (key != "id" && !findFieldSchema(key)) {
                throw std::runtime_error("items.jsonl line " + std::to_string(lineNumber) +
                                         ": no record position is called " + key);
            }
            // Other values are dropped, so a flag written as false is absent to has().
            if (value.is_string()) {
                item.fields[key] = value.get<std::string>();
            } else if (value.is_boolean() && value.get<bool>()) {
                item.fields[key] = "true";
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<CatalogBreak> checkCatalog(const std::vector<CheckedItem> &items) {
    std::vector<CatalogBreak> out;
    catalog_check::checkTierOrder(items, out);
    catalog_check::checkRecipeGraph(items, out);
    catalog_check::checkWorth(items, out);
    catalog_check::checkDescriptions(items, out);
    catalog_check::checkNames(items, out);
    return out;
}

std::string describeBreak(const CatalogBreak &b) {
    return "id " + std::to_string(b.id) + " " + b.rule + ": " + b.detail;
}
