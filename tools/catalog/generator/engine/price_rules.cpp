/*
 * Loads the pricing tables from the content folder and answers the price questions that depend on
 * them. priceRules reads the table on first use and keeps the result, so callers share one set of
 * rules; readPriceRules sends each row to the reader for its key and refuses repeated or absent
 * ones. scarcityOf then looks up an item's percentage by the beginning of its key, while shopPrice
 * rounds an amount without needing the table.
 */
#include "price_rules.h"

#include "content_table.h"
#include "vocabulary.h"

#include <map>

namespace {

// Both bounds are inclusive, and the list must have exactly N entries, since an entry's place is
// its tier.
template <class Value, std::size_t N>
std::array<Value, N> byTier(const ContentRow &row, const char *key, Value min, Value max) {
    const nlohmann::json &values = row.json(key);
    if (!values.is_array() || values.size() != N) {
        row.fail("\"" + std::string(key) + "\" must list " + std::to_string(N) +
                 " figures, tier 0 to tier 10");
    }
    std::array<Value, N> out{};
    for (std::size_t tier = 0; tier < N; ++tier) {
        if (!values[tier].is_number_integer() || values[tier].get<Value>() < min ||
            values[tier].get<Value>() > max) {
            row.fail("\"" + std::string(key) + "\" at tier " + std::to_string(tier) +
                     " must be a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max));
        }
        out[tier] = values[tier].get<Value>();
    }
    return out;
}

void readFamilies(const ContentRow &row, PriceRules &rules) {
    const nlohmann::json &names = row.json("rawFamilies");
    if (!names.is_array()) {
        row.fail("\"rawFamilies\" must list families: [\"material\", \"fish\"]");
    }
    for (const nlohmann::json &name : names) {
        // A name that is not text becomes an empty result too, so one check below refuses both
        // cases.
        const std::optional<Family> family =
            name.is_string() ? familyNamed(name.get<std::string>()) : std::nullopt;
        if (!family) {
            row.fail("\"rawFamilies\": no family " + name.dump());
        }
        rules.rawFamilies.insert(*family);
    }
}

// Handles two kinds of row: one with "percent" defines a scarcity, one with "items" applies it to
// key beginnings. A definition has to come before the rows that use it.
void readScarcity(const ContentRow &row, std::map<std::string, int> &percents, PriceRules &rules) {
    const std::string name = row.text("scarcity");
    if (row.has("percent")) {
        row.allowOnly({"scarcity", "percent"});
        // "common" cannot be defined, and emplace reports false for a name that is already in the
        // map.
        if (name == "common" || !percents.emplace(name, row.integer("percent", 0, 100000)).second) {
            row.fail("\"scarcity\": \"" + name + "\" is already defined");
        }
        return;
    }
    row.allowOnly({"scarcity", "items"});
    const auto found = percents.find(name);
    if (found == percents.end()) {
        row.fail("\"scarcity\": no scarcity \"" + name + "\" defined above");
    }
    const nlohmann::json &items = row.json("items");
    if (!items.is_array() || items.empty()) {
        row.fail("\"items\" must list key beginnings: [\"gem/\", \"basic/ivory\"]");
    }
    for (const nlohmann::json &key : items) {
        if (!key.is_string() || key.get<std::string>().empty()) {
            row.fail("\"items\" must list key beginnings as texts");
        }
        // The percentage itself is stored, not the name. Appending keeps the table's order, which
        // scarcityOf depends on.
        rules.scarcity.emplace_back(key.get<std::string>(), found->second);
    }
}

PriceRules readPriceRules() {
    PriceRules rules;
    std::map<std::string, int> percents;
    std::set<std::string> seen;
    for (const ContentRow &row : readContentTable(contentFolder(), "rules/prices.jsonl")) {
        // Scarcity rows are taken out first because they may repeat, while the other keys are
        // allowed once.
        if (row.has("scarcity")) {
            readScarcity(row, percents, rules);
            continue;
        }
        // The row's first key decides its kind; allowOnly then refuses stray companions.
        const std::string key = row.object().begin().key();
        if (!seen.insert(key).second) {
            row.fail("\"" + key + "\" is already given");
        }
        if (key == "tiers") {
            row.allowOnly({"tiers"});
            rules.tiers = byTier<std::int64_t, 11>(row, "tiers", 0, 100000000);
        } else if (key == "raw") {
            row.allowOnly({"raw"});
            rules.raw = byTier<std::int64_t, 11>(row, "raw", 0, 100000000);
        } else if (key == "rawFamilies") {
            row.allowOnly({"rawFamilies"});
            readFamilies(row, rules);
        } else if (key == "work" || key == "byHand") {
            row.allowOnly({"work", "byHand"});
            rules.work = byTier<int, 11>(row, "work", 0, 1000);
            rules.byHand = row.integer("byHand", 0, 1000);
            // Marks both keys as given, so a second row is refused whichever of them it starts
            // with.
            seen.insert({"work", "byHand"});
        } else if (key == "split") {
            row.allowOnly({"split"});
            rules.split = row.integer("split", 1, 100);
        } else {
            row.fail("unknown key \"" + key + "\" (tiers, raw, rawFamilies, work, split, " +
                     "scarcity)");
        }
    }
    // Checked after the loop because rows may come in any order. Scarcity rows may be left out,
    // and "byHand" is read along with "work".
    for (const char *key : {"tiers", "raw", "rawFamilies", "work", "split"}) {
        if (seen.count(key) == 0) {
            throw ContentError("rules/prices.jsonl: no row gives \"" + std::string(key) + "\"");
        }
    }
    return rules;
}

} // namespace

// The last matching beginning wins, and a key without a match stays at 100. With "gem/" at 150
// followed by "gem/ruby" at 300, "gem/ruby" gets 300 and "gem/opal" 150; in the opposite order
// both would get 150.
int PriceRules::scarcityOf(const std::string &key) const {
    int percent = 100;
    for (const auto &[beginning, share] : scarcity) {
        if (key.starts_with(beginning)) {
            percent = share;
        }
    }
    return percent;
}

const PriceRules &priceRules() {
    static std::filesystem::path readFrom;
    static std::optional<PriceRules> rules;
    // A changed content folder causes a fresh read. The path is recorded only after the read
    // succeeds, so a failed one is tried again on the next call.
    if (!rules || readFrom != contentFolder()) {
        rules = readPriceRules();
        readFrom = contentFolder();
    }
    return *rules;
}

// Keeps two leading digits and leaves amounts under 100 alone. For 12345 the step grows to 1000,
// giving 12000 down or to nearest, and 13000 up.
std::int64_t shopPrice(std::int64_t copper, Rounding rounding) {
    if (copper < 100) {
        return copper;
    }
    std::int64_t step = 1;
    while (copper / step >= 100) {
        step *= 10;
    }
    const std::int64_t below = copper / step * step;
    // An amount that is already round must stop here, or rounding up would raise 12000 to 13000.
    if (below == copper || rounding == Rounding::down) {
        return below;
    }
    // To nearest, an exact half goes up: 12500 becomes 13000.
    if (rounding == Rounding::up || copper - below >= step / 2) {
        return below + step;
    }
    return below;
}
