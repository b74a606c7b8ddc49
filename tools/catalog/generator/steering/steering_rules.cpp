/*
 * Turns two rule tables of the content folder into the values the steering passes consult.
 * irregularValues() keeps its table until the content folder changes, while readRecipeRules()
 * reads its file at each call, so writeRecipes() asks once and hands the result on. The three key
 * tests of RecipeRules share one prefix match.
 */
#include "steering_rules.h"

#include "content_table.h"
#include "vocabulary.h"

#include <algorithm>

namespace {

std::vector<IrregularValue> readIrregularValues() {
    std::vector<IrregularValue> values;
    for (const ContentRow &row :
         readContentTable(contentFolder(), "rules/irregular-values.jsonl")) {
        row.allowOnly({"item", "field", "text"});
        const FieldSchema *schema = findFieldSchema(row.text("field"));
        // An unknown field name gives null and must be tested before irregularAllowed is read. The
        // code below dereferences schema, so it relies on fail() not returning.
        if (schema == nullptr || !schema->irregularAllowed) {
            row.fail("\"field\": \"" + row.text("field") +
                     "\" is no position that may hold a formula");
        }
        const Field field = static_cast<Field>(schema->position);
        if (std::any_of(values.begin(), values.end(),
                        [field](const IrregularValue &v) { return v.field == field; })) {
            row.fail("\"field\": \"" + row.text("field") + "\" already holds a formula");
        }
        values.push_back({row.text("item"), field, row.text("text")});
    }
    return values;
}

} // namespace

const std::vector<IrregularValue> &irregularValues() {
    // Read once per content folder: the figures ask for them as often as the passes.
    static std::filesystem::path readFrom;
    static std::vector<IrregularValue> values;
    // A table without rows leaves values empty and is read again at each call. The folder is noted
    // only after a successful read, so a throw keeps the earlier pair together. A reread changes
    // the vector behind references already handed out.
    if (readFrom != contentFolder() || values.empty()) {
        values = readIrregularValues();
        readFrom = contentFolder();
    }
    return values;
}

namespace {

// An empty list matches no item, but an empty beginning would match every one.
bool beginsWithAny(const Item &item, const std::vector<std::string> &beginnings) {
    return std::any_of(beginnings.begin(), beginnings.end(),
                       [&item](const std::string &key) { return item.key.starts_with(key); });
}

} // namespace

// A match keeps settleHandRecipes() from clearing the station and markUnfinished() from picking
// the recipe.
bool RecipeRules::isAsWritten(const Item &item) const {
    return beginsWithAny(item, asWritten);
}

bool RecipeRules::isMadeByHand(const Item &item) const {
    return beginsWithAny(item, madeByHand);
}

bool RecipeRules::isFoundOrBought(const Item &item) const {
    return beginsWithAny(item, foundOrBought);
}

RecipeRules readRecipeRules() {
    RecipeRules rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "rules/recipes.jsonl")) {
        if (row.has("secondStation")) {
            row.allowOnly({"secondStation", "adds"});
            rules.secondStations.push_back({row.text("secondStation"), row.text("adds")});
        } else if (row.has("handBench")) {
            row.allowOnly({"handBench"});
            rules.handBench = row.text("handBench");
        } else if (row.has("asWritten")) {
            row.allowOnly({"asWritten"});
            rules.asWritten.push_back(row.text("asWritten"));
        } else if (row.has("madeByHand")) {
            row.allowOnly({"madeByHand"});
            rules.madeByHand.push_back(row.text("madeByHand"));
        } else if (row.has("foundOrBought")) {
            row.allowOnly({"foundOrBought"});
            rules.foundOrBought.push_back(row.text("foundOrBought"));
        } else {
            row.fail("a rule is \"secondStation\", \"handBench\", \"asWritten\", "
                     "\"madeByHand\" or \"foundOrBought\"");
        }
    }
    // settleHandRecipes() adds this bench as a station, and rendering looks it up in the catalog,
    // so it can't be left out. If several rows name one, the last wins.
    if (rules.handBench.empty()) {
        throw ContentError("rules/recipes.jsonl: no \"handBench\"");
    }
    return rules;
}
