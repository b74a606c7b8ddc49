// Potions, food, pets, mounts, boss offerings and the gadgets a player holds and uses: the kinds
// and lines of content/families/usable-kinds.jsonl and usables.jsonl.
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"

#include <algorithm>

namespace {

constexpr const char *kKindsTable = "families/usable-kinds.jsonl";
constexpr const char *kLinesTable = "families/usables.jsonl";

// A kind of usable item: its family, and the keys its items take unless their row sets its own.
struct UsableKind {
    std::string name;
    Family family;
    nlohmann::json defaults;
};

// The usables tables of the content folder.
class UsableTables {
public:
    UsableTables() : lines(readContentTable(contentFolder(), kLinesTable)) {
        for (const ContentRow &row : readContentTable(contentFolder(), kKindsTable)) {
            addKind(row);
        }
    }

    const UsableKind &kindOf(const ContentRow &row) const {
        const std::string name = row.text("kind");
        for (const UsableKind &kind : kinds_) {
            if (kind.name == name) {
                return kind;
            }
        }
        row.fail("\"kind\": " + std::string(kKindsTable) + " has no kind \"" + name + "\"");
    }

    const std::vector<ContentRow> lines;

private:
    void addKind(const ContentRow &row) {
        row.allowOnly({"en", "family", "noun", "icon", "useTime", "base", "accent", "consumable",
                       "buff", "price", "rarity", "description", "recipe"});
        static const std::pair<const char *, Family> kFamilies[] = {
            {"potion", Family::Potion},    {"healing", Family::Healing},
            {"food", Family::Food},        {"pet", Family::Pet},
            {"mount", Family::Mount},      {"boss summon", Family::BossSummon},
            {"hair dye", Family::HairDye}, {"gadget", Family::Gadget}};
        const std::string family = row.text("family");
        const auto found = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                        [&family](const auto &f) { return family == f.first; });
        if (found == std::end(kFamilies)) {
            row.fail("\"family\": no such family \"" + family + "\"");
        }
        for (const char *key : {"price", "rarity", "description"}) {
            if (!row.has(key)) {
                // Said by every kind, so that no item takes them by chance.
                row.fail("a kind needs \"" + std::string(key) + "\"");
            }
        }
        nlohmann::json defaults = row.object();
        defaults.erase("en");
        defaults.erase("family");
        kinds_.push_back({row.text("en"), found->second, std::move(defaults)});
    }

    std::vector<UsableKind> kinds_;
};

// The line's item as its kind and its row make it: the row's keys over the kind's, and a row's
// recipe over the kind's key by key (a kind may give the station, the row the materials).
ContentRow rowOverKind(const LineItem &line, const UsableKind &kind) {
    nlohmann::json keys = kind.defaults;
    nlohmann::json own = line.row.object();
    own.erase("kind");
    keys.merge_patch(own);
    return {line.row.where(), std::move(keys)};
}

std::pair<std::string, std::string> usableName(const ContentRow &row, const LineItem &line) {
    if (row.has("name")) {
        return linePair(row, "name");
    }
    if (!line.rung || !row.has("noun")) {
        row.fail("an item needs a \"name\", or a line's kind a \"noun\"");
    }
    auto [en, zh] = linePair(row, "noun");
    return {enJoin(line.rung->name.en, en), cat(line.rung->name.zh, zh)};
}

std::int64_t usablePrice(const ContentRow &row, int tier) {
    ContentRow price(row.where(), row.json("price"));
    price.allowOnly({"percent", "plus"});
    return tierPrice(tier) * price.integer("percent", 0, 1000) / 100 +
           price.integer("plus", 0, 1000000);
}

void addUsable(Catalog &c, const UsableTables &tables, const LineItem &line) {
    const UsableKind &kind = tables.kindOf(line.row);
    const ContentRow row = rowOverKind(line, kind);
    row.allowOnly({"key", "name", "noun", "tier", "icon", "useTime", "base", "accent", "consumable",
                   "buff", "price", "rarity", "description", "recipe"});
    const std::string key = row.text("key");
    auto [english, chinese] = usableName(row, line);
    Item &u = c.add(key, kind.family, std::move(english), std::move(chinese));
    u.madeBy = row.where();
    if (row.has("noun")) {
        u.noun = linePair(row, "noun").first;
    }
    if (kind.family == Family::Pet) {
        u.noun = u.english; // each pet's bell calls its own animal: a fox bell is no kitten bell
    }
    u.set(Field::useSpeed, row.integer("useTime", 1, 999));
    u.tier = line.tier;
    u.rarity = line.tier;
    u.price = usablePrice(row, line.tier);
    u.wantsRarity = lineWant(row, "rarity", Want::never);
    u.wantsValue = Want::must;
    u.wantsDescription = lineWant(row, "description", Want::never);
    if (!line.rung && !row.has("base")) {
        row.fail("a one-off needs its icon colour \"base\"");
    }
    if (!row.has("accent")) {
        row.fail("the item or its kind needs an icon colour \"accent\"");
    }
    const Rgb base = lineColour(row, "base", {}, line.rung ? line.rung->base : Rgb{});
    const Rgb accent = lineColour(row, "accent", base, {});
    u.icon = {lineIcon(row, "icon"), base, accent, 0, 0, 0, 0, {}};
    if (row.has("consumable") && row.flag("consumable")) {
        u.flag(Field::isConsumable);
    }
    if (row.has("buff")) {
        const std::string buff = row.text("buff");
        u[Field::buffId] = "#" + (buff == "own" ? key : buff);
    }
    attachLineRecipe(u, row, line.tier);
}

void addUsableSection(Catalog &c, const UsableTables &tables, int section, std::string_view name) {
    c.beginSection(section);
    for (const LineItem &line : expandLines(tables.lines, name)) {
        addUsable(c, tables, line);
    }
}

} // namespace

void addUsables(Catalog &catalog) {
    const UsableTables tables;
    addUsableSection(catalog, tables, section::potions, "potions");
    addUsableSection(catalog, tables, section::pets, "pets");
    addUsableSection(catalog, tables, section::gadgets, "gadgets");
}
