// Armour, clothes and accessories: the pieces and lines of content/families/armour-pieces.jsonl
// and armour.jsonl.
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"
#include "line_stats.h"

#include <deque>

namespace {

// Slot numbers are given out later in item order; this marks the slot an item fills.
constexpr const char *kSlotPending = "#";

struct Piece {
    Term noun;
    Field slot;
    IconKind icon;
    int defense0, defense10; // defense at tier 0 and 10
    int pricePercent;
};

// The armour tables of the content folder.
class ArmourTables {
public:
    ArmourTables() : lines(readContentTable(contentFolder(), "families/armour.jsonl")) {
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/armour-pieces.jsonl")) {
            addPiece(row);
        }
    }

    const Piece &piece(const ContentRow &row) const {
        const std::string name = row.text("piece");
        for (const Piece &p : pieces_) {
            if (p.noun.en == name) {
                return p;
            }
        }
        row.fail("\"piece\": no piece \"" + name + "\" in families/armour-pieces.jsonl");
    }

    const std::vector<ContentRow> lines;

private:
    void addPiece(const ContentRow &row) {
        row.allowOnly({"en", "zh", "slot", "icon", "defense", "price"});
        static const std::pair<const char *, Field> kSlots[] = {
            {"head", Field::headSlot}, {"body", Field::bodySlot}, {"legs", Field::legSlot}};
        Piece piece{{keep(row.text("en")), keep(row.text("zh"))},
                    lineChoice(row, "slot", kSlots),
                    lineIcon(row, "icon"),
                    0,
                    0,
                    row.integer("price", 1, 1000)};
        std::tie(piece.defense0, piece.defense10) = lineRange(row, "defense");
        pieces_.push_back(piece);
    }

    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    std::deque<std::string> texts_; // the pieces' names, which their Terms view
    std::vector<Piece> pieces_;
};

// The (English, Chinese) name of what a line's item is made of: the member, or the one-off's
// "material".
std::pair<std::string, std::string> materialOf(const LineItem &line) {
    if (line.rung) {
        return {std::string(line.rung->name.en), std::string(line.rung->name.zh)};
    }
    return linePair(line.row, "material");
}

void addArmourLine(Catalog &c, const ArmourTables &tables, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"piece", "key", "material", "tier", "base", "accent", "defense", "stats",
                   "recipe", "description"});
    const Piece &piece = tables.piece(row);
    auto [materialEn, materialZh] = materialOf(line);
    auto [base, accent] = lineColours(line);
    const std::string key = row.text("key");
    Item &a = c.add(key, Family::Armour, enJoin(materialEn, piece.noun.en),
                    cat(materialZh, piece.noun.zh));
    a.madeBy = row.where();
    a.noun = piece.noun.en;
    a.tier = line.tier;
    a.rarity = line.tier;
    a.price = tierPrice(line.tier) * piece.pricePercent / 100;
    a.wantsRarity = Want::must;
    a.wantsValue = Want::must;
    a[piece.slot] = kSlotPending + key;
    const int percent = row.has("defense") ? row.integer("defense", 1, 100) : 100;
    a.set(Field::defense, tierLerp(piece.defense0, piece.defense10, line.tier) * percent / 100);
    a.icon = {piece.icon, base, accent, 0, 0, 0, 0, {}};
    writeLineStats(a, row, line.tier);
    // A piece with a bonus says what it does.
    a.wantsDescription =
        lineWant(row, "description", row.has("stats") ? Want::likely : Want::never);
    attachLineRecipe(a, row, line.tier);
}

// The name of a clothes or accessory line's item: its own, or the member's name and the noun.
std::pair<std::string, std::string> nameOf(const LineItem &line) {
    if (line.row.has("name") || !line.rung) {
        return linePair(line.row, "name");
    }
    auto [en, zh] = linePair(line.row, "noun");
    return {enJoin(line.rung->name.en, en), cat(line.rung->name.zh, zh)};
}

void addVanityLine(Catalog &c, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"noun", "name", "key", "slot", "icon", "tier", "base", "accent", "rarity",
                   "price", "recipe", "fieldSet"});
    static const std::pair<const char *, Field> kSlots[] = {
        {"head", Field::headSlot}, {"body", Field::bodySlot}, {"legs", Field::legSlot}};
    const std::string key = row.text("key");
    auto [english, chinese] = nameOf(line);
    auto [base, accent] = lineColours(line);
    Item &v = c.add(key, Family::Vanity, english, chinese);
    v.madeBy = row.where();
    v.fieldSet = row.has("fieldSet") ? row.text("fieldSet") : "";
    if (row.has("noun")) {
        v.noun = linePair(row, "noun").first;
    }
    v[lineChoice(row, "slot", kSlots)] = kSlotPending + key;
    // Clothes are worth what a tailor asks, not what they protect: a tenth of the standard price
    // of their rarity, or what they are made of where that is more.
    v.rarity = row.has("rarity") ? row.integer("rarity", 0, 10) : 1;
    v.price = row.has("price") ? row.integer("price", 0, 5'000'000) : tierPrice(v.rarity) / 10;
    v.wantsRarity = Want::likely;
    v.wantsValue = Want::must;
    v.wantsDescription = Want::maybe;
    v.icon = {lineIcon(row, "icon"), base, accent, 0, 0, 0, 0, {}};
    attachLineRecipe(v, row, line.tier);
}

void addAccessoryLine(Catalog &c, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"noun", "name", "key", "icon", "tier", "base", "accent", "stats", "recipe"});
    auto [english, chinese] = nameOf(line);
    auto [base, accent] = lineColours(line);
    Item &a = c.add(row.text("key"), Family::Accessory, english, chinese);
    a.madeBy = row.where();
    if (row.has("noun")) {
        a.noun = linePair(row, "noun").first;
    }
    a.flag(Field::isAccessory);
    a.tier = line.tier;
    a.rarity = line.tier;
    a.price = tierPrice(line.tier) * 3 / 2;
    a.wantsRarity = Want::must;
    a.wantsValue = Want::must;
    a.wantsDescription = Want::must;
    a.icon = {lineIcon(row, "icon"), base, accent, 0, 0, 0, 0, {}};
    writeLineStats(a, row, line.tier);
    attachLineRecipe(a, row, line.tier, Want::likely);
}

} // namespace

void addArmourAndAccessories(Catalog &catalog) {
    const ArmourTables tables;
    catalog.beginSection(section::armour);
    for (const LineItem &line : expandLines(tables.lines, "armour")) {
        addArmourLine(catalog, tables, line);
    }
    catalog.beginSection(section::vanity);
    for (const LineItem &line : expandLines(tables.lines, "vanity")) {
        addVanityLine(catalog, line);
    }
    catalog.beginSection(section::accessories);
    for (const LineItem &line : expandLines(tables.lines, "accessories")) {
        addAccessoryLine(catalog, line);
    }
}
