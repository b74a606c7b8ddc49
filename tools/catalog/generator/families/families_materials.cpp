// Crafting materials, ingredients, dyes, fish, critters and collectibles (the lines of
// content/families/materials.jsonl), and creature drops.
#include "content_table.h"
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"
#include "price_rules.h"
#include "prng.h"

#include <algorithm>

namespace {

// Turns the lines of the materials table into catalog items section by section, then tops the
// catalog up with creature drops and provides its blank entry. Table lines and drops both start
// from one helper that derives price, rarity and wants from the tier, and their callers overwrite
// what a row or creature says differently. The helper returns a reference into the catalog, so
// those later steps edit the stored item. A section must be begun before its items are added.
// Drops are counted against the items already present, so items added after them play no part in
// that sum.
Item &addMaterial(Catalog &c, std::string key, Family family, std::string english,
                  std::string chinese, int tier, IconKind icon, Rgb base, Rgb accent) {
    Item &m = c.add(std::move(key), family, std::move(english), std::move(chinese));
    m.tier = tier;
    m.rarity = tier;
    m.price = tierPrice(tier) / 30 + 5;
    m.wantsRarity = tier >= 2 ? Want::likely : Want::maybe;
    m.wantsValue = Want::likely;
    m.wantsDescription = Want::maybe;
    m.icon = {icon, base, accent, 0, 0, 0, 0, {}};
    return m;
}

// The (English, Chinese) name of a line's item: its own, or the member's name and the noun.
std::pair<std::string, std::string> materialName(const LineItem &line) {
    // A line without a ladder member also takes this branch, so line.rung is known to be set where
    // it is dereferenced below.
    if (line.row.has("name") || !line.rung) {
        return linePair(line.row, "name");
    }
    auto [en, zh] = linePair(line.row, "noun");
    return {enJoin(line.rung->name.en, en), cat(line.rung->name.zh, zh)};
}

// Each want the row leaves out keeps the value the item already has, so this must run after
// addMaterial has set the defaults.
void readWants(Item &item, const ContentRow &row) {
    if (!row.has("wants")) {
        return;
    }
    // The nested object is wrapped as a row of its own, under the outer row's position, so that
    // the same key checks and readers work on it.
    const ContentRow wants(row.where(), row.json("wants"));
    wants.allowOnly({"rarity", "value", "description"});
    item.wantsRarity = lineWant(wants, "rarity", item.wantsRarity);
    item.wantsValue = lineWant(wants, "value", item.wantsValue);
    item.wantsDescription = lineWant(wants, "description", item.wantsDescription);
}

void addMaterialLine(Catalog &c, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"family", "key", "name", "noun", "tier", "icon", "base", "accent", "price",
                   "origin", "wants", "recipe"});
    const Family family = row.has("family") ? lineFamily(row, "family") : Family::Material;
    auto [english, chinese] = materialName(line);
    auto [base, accent] = lineColours(line);
    Item &m = addMaterial(c, row.text("key"), family, english, chinese, line.tier,
                          lineIcon(row, "icon"), base, accent);
    m.madeBy = row.where();
    if (row.has("noun")) {
        m.noun = linePair(row, "noun").first;
    }
    // Families priced by the price rules may not set a figure here. A row without "family" counts
    // as material, which is why the message falls back to that word.
    if (row.has("price") && priceRules().rawFamilies.count(family) != 0) {
        row.fail("\"price\": what a " + (row.has("family") ? row.text("family") : "material") +
                 " fetches is rules/prices.jsonl's (its tier and scarcity, or its making)");
    }
    // With no figure for this tier the price from addMaterial stands: a thirtieth of the tier's
    // price plus 5, so 105 where tierPrice gives 3000.
    if (std::optional<int> price = figureForTier(row, "price", line.tier)) {
        m.price = *price;
    }
    if (row.has("origin")) {
        m.origin = row.text("origin");
    }
    readWants(m, row);
    attachLineRecipe(m, row, line.tier, Want::likely);
}

} // namespace

void addMaterials(Catalog &catalog) {
    const std::vector<ContentRow> rows =
        readContentTable(contentFolder(), "families/materials.jsonl");
    // Sections are added in this order. The number goes to beginSection and the name picks the
    // section's lines out of the table, so lines under a name that is not listed here are not
    // added.
    const std::pair<int, const char *> kSections[] = {{section::bars, "bars"},
                                                      {section::basics, "basics"},
                                                      {section::gems, "gems"},
                                                      {section::herbs, "herbs"},
                                                      {section::dyes, "dyes"},
                                                      {section::cloth, "cloth"},
                                                      {section::cooking, "cooking"},
                                                      {section::fish, "fish"},
                                                      {section::critters, "critters"},
                                                      {section::parts, "parts"},
                                                      {section::collectibles, "collectibles"}};
    for (const auto &[number, name] : kSections) {
        catalog.beginSection(number);
        for (const LineItem &line : expandLines(rows, name)) {
            addMaterialLine(catalog, line);
        }
    }
}

namespace {

// "蜘蛛" and "蛛丝" make "蜘蛛丝", as one says it, not "蜘蛛蛛丝": a part name that starts with
// the creature's last character shares it.
std::string joinOverlapping(const std::string &creature, std::string_view part) {
    const std::size_t kHanBytes = 3; // one character in UTF-8
    // For "蜘蛛" and "蛛丝" the comparison starts at byte 3 of the creature, finds "蛛" on both sides
    // and appends only "丝". The part must be longer than one character, or a part equal to the
    // shared character would vanish from the name.
    if (creature.size() >= kHanBytes && part.size() > kHanBytes &&
        creature.compare(creature.size() - kHanBytes, kHanBytes, part, 0, kHanBytes) == 0) {
        return creature + std::string(part.substr(kHanBytes));
    }
    return creature + std::string(part);
}

} // namespace

// Fills the catalog up to `total` items with a positive section number. If it already holds that
// many, the loop body never runs and no drop is added.
void addCreatureDrops(Catalog &catalog, int total) {
    catalog.beginSection(section::creatureParts);
    int positives = 0;
    for (const Item &item : catalog.items()) {
        positives += item.section > 0 ? 1 : 0;
    }
    const std::vector<Creature> &list = creatures();
    // Four steps go to each creature: i = 5 is the second part of the second creature. The loop
    // stops as soon as the total is reached, so the last creature used may have only some of its
    // parts in the catalog.
    for (std::size_t i = 0; positives < total; ++i) {
        // Checked before the list is indexed. Ten creatures give at most 40 drops, so with 43
        // items wanted i = 40 throws and reports 3 missing.
        if (i / 4 >= list.size()) {
            throw ContentError("ladders/creatures.jsonl: every creature has dropped its parts "
                               "and the catalog is still short of items by " +
                               std::to_string(total - positives));
        }
        const Creature &cr = list[i / 4];
        const Term &part = cr.animal->parts[i % 4];
        // useCreatureParts and pickPart rebuild this key from the creature's and the part's
        // English names to find the drop, so its form must change in all three places together.
        Item &m =
            addMaterial(catalog, "drop/" + slug(enJoin(cr.en, part.en)), Family::CreaturePart,
                        enJoin(cr.en, part.en), joinOverlapping(cr.zh, part.zh), cr.habitat->tier,
                        IconKind::Material, cr.animal->rgb, cr.habitat->tint);
        m.madeBy = cr.row;
        // Every creature of one animal drops the same parts: a cave lizard's claw and a void
        // lizard's are one kind of thing, a lizard's claw and a mole's are not.
        m.noun = enJoin(cr.animal->name.en, part.en);
        // Replaces the price addMaterial worked out: a habitat of tier 3 gives 200.
        m.price = 20 + 60 * cr.habitat->tier;
        m.origin = "由" + cr.zh + "掉落";
        // Built from the creature alone, so all drops of one creature share the same value.
        m.fieldSet = "drop/" + slug(cr.en);
        m.creature = cr.en;
        ++positives;
    }
}

// Goes straight to the catalog instead of through addMaterial, so none of the tier, price and
// wants defaults are applied to this item.
void addBlank(Catalog &catalog) {
    catalog.beginSection(section::blank);
    Item &blank = catalog.add("blank", Family::Blank, "", "");
    blank.icon = {IconKind::Blank, {0, 0, 0}, {0, 0, 0}, 16, 16, 0, 0, {}};
}
