// Everything a player places in the world: the kinds, furniture pieces and lines of
// content/families/placeable-kinds.jsonl, furniture-pieces.jsonl and placeables.jsonl. Tile and
// wall numbers are given out later by type.
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"
#include "price_rules.h"

#include <map>

namespace {

// Reads three tables and turns them into the catalog's placeable items. Kinds are loaded first,
// because each placeables row is laid over the keys of its kind as it is read. Every section then
// expands its rows into lines, and a line goes one of two ways: a plain one becomes a single item,
// while one with a "set" is rewritten into a complete row for each furniture piece and sent down
// the same path. Names, icons, prices and origins are worked out by small helpers that report a
// bad row through its own fail call.
constexpr const char *kKindsTable = "families/placeable-kinds.jsonl";

// Every key a placeables row may carry once its kind's keys are filled in and its line expanded.
void allowPlaceableKeys(const ContentRow &row) {
    // Kind rows are held to this list too, since their keys end up in the placeables rows. A new
    // key has to be added here before either table can use it.
    row.allowOnly({"kind",        "family",    "places", "useTime",    "key",     "name",
                   "noun",        "tile",      "icon",   "base",       "accent",  "tier",
                   "price",       "valueWant", "rarity", "rarityWant", "damage",  "origin",
                   "description", "recipe",    "set",    "recipeWant", "fieldSet"});
}

// The families a placeable may be of.
Family placeableFamily(const ContentRow &row) {
    static const std::pair<const char *, Family> kFamilies[] = {
        {"block", Family::Block},           {"brick", Family::Brick},     {"wall", Family::Wall},
        {"furniture", Family::Furniture},   {"station", Family::Station}, {"light", Family::Light},
        {"decoration", Family::Decoration}, {"seed", Family::Seed},       {"trap", Family::Trap}};
    return lineChoice(row, "family", kFamilies);
}

bool placesWall(const ContentRow &row) {
    static const std::pair<const char *, bool> kPlaces[] = {{"tile", false}, {"wall", true}};
    return lineChoice(row, "places", kPlaces);
}

// The placeable tables of the content folder: each row of placeables.jsonl over the keys of its
// kind, and the pieces of a furniture set.
class PlaceableTables {
public:
    // The order matters: overItsKind looks in kinds_, so the kinds must all be in place before the
    // first placeables row is read.
    PlaceableTables() {
        for (const ContentRow &row : readContentTable(contentFolder(), kKindsTable)) {
            addKind(row);
        }
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/furniture-pieces.jsonl")) {
            addPiece(row);
        }
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/placeables.jsonl")) {
            lines.push_back(overItsKind(row));
        }
    }

    std::vector<ContentRow> lines;
    std::vector<ContentRow> pieces;

private:
    void addKind(const ContentRow &row) {
        allowPlaceableKeys(row);
        // The results of these three reads are dropped. They are made for their checks, so that a
        // bad value is reported at the kind's row and not at some line that uses it.
        placeableFamily(row);
        placesWall(row);
        row.integer("useTime", 1, 600);
        nlohmann::json keys = row.object();
        // The name serves as the map key. A merged row gets its "kind" back from the placeables
        // row itself.
        keys.erase("kind");
        if (!kinds_.emplace(row.text("kind"), std::move(keys)).second) {
            row.fail("\"kind\": \"" + row.text("kind") + "\" is already a kind");
        }
    }

    // Reads each key once for its checks, so a faulty piece is reported while loading, even if no
    // furniture set is ever expanded. The values are read again in addFurnitureSet.
    void addPiece(const ContentRow &row) {
        row.allowOnly({"en", "zh", "icon", "material", "price", "station", "also"});
        row.text("en");
        row.text("zh");
        lineIcon(row, "icon");
        row.integer("material", 1, 999);
        row.integer("price", 0, 1000000);
        row.text("station");
        if (row.has("also") && !row.json("also").is_array()) {
            row.fail("\"also\" must list [item key, count] pairs");
        }
        pieces.push_back(row);
    }

    // The row with its kind's keys filled in where it leaves them out.
    ContentRow overItsKind(const ContentRow &row) const {
        auto kind = kinds_.find(row.text("kind"));
        if (kind == kinds_.end()) {
            row.fail("\"kind\": no kind \"" + row.text("kind") + "\" in " + kKindsTable);
        }
        nlohmann::json keys = kind->second;
        // The row wins key by key, but only at the top level: nested objects are replaced whole. A
        // kind's price {"tierPrice": [1, 40], "plus": 5} under a row's {"plus": 9} leaves just
        // {"plus": 9}.
        keys.update(row.object());
        return {row.where(), std::move(keys)};
    }

    std::map<std::string, nlohmann::json, std::less<>> kinds_;
};

// Tries the sources in a fixed order: the member's raw material for "raw", the row's own pair,
// then the ladder member's name, joined with the noun if there is one.
std::pair<std::string, std::string> placeableName(const LineItem &line) {
    const ContentRow &row = line.row;
    // A "name" that is a string can only be the word "raw"; a pair of names is an array and is
    // handled further down.
    if (row.has("name") && row.json("name").is_string()) {
        if (row.text("name") != "raw") {
            row.fail("\"name\" must be [English, Chinese] or \"raw\"");
        }
        if (!line.rung || !line.rung->raw) {
            row.fail("\"name\": \"raw\" needs a ladder that names its members' raw materials");
        }
        return {std::string(line.rung->raw->en), std::string(line.rung->raw->zh)};
    }
    if (row.has("name")) {
        return linePair(row, "name");
    }
    if (!line.rung) {
        row.fail("a one-off needs a \"name\"");
    }
    const Term &member = line.rung->name;
    if (!row.has("noun")) {
        return {std::string(member.en), std::string(member.zh)};
    }
    auto [en, zh] = linePair(row, "noun");
    return {enJoin(member.en, en), cat(member.zh, zh)};
}

IconPlan placeableIcon(const LineItem &line) {
    const ContentRow &row = line.row;
    // The two checks here make sure each colour has a source, so the empty Rgb{} fallbacks below
    // never stand in for a missing one.
    if (!line.rung && !row.has("base")) {
        row.fail("a one-off needs its icon colour \"base\"");
    }
    if (!row.has("accent") && !(line.rung && line.rung->accent)) {
        row.fail("the ladder has no accent colour; give \"accent\"");
    }
    const Rgb base = lineColour(row, "base", {}, line.rung ? line.rung->base : Rgb{});
    // Reading the accent takes the finished base colour as an argument, so the base has to be
    // worked out first.
    const Rgb accent =
        lineColour(row, "accent", base, line.rung ? line.rung->accent.value_or(Rgb{}) : Rgb{});
    return {lineIcon(row, "icon"), base, accent, 0, 0, 0, 0, {}};
}

// A price in copper, or one that follows the item's tier or damage; none for the families
// priced as gathered things.
std::int64_t placeablePrice(const ContentRow &row, Family family, int tier) {
    // For these families the item leaves here with a price of 0, and a row that tries to set one
    // is refused.
    if (priceRules().rawFamilies.count(family) != 0) {
        if (row.has("price")) {
            row.fail("\"price\": what a " + row.text("family") +
                     " fetches is rules/prices.jsonl's (its tier and scarcity, or its making)");
        }
        return 0;
    }
    const nlohmann::json &price = row.json("price");
    if (price.is_number_integer()) {
        return row.integer("price", 0, 100000000);
    }
    if (!price.is_object()) {
        row.fail("\"price\" must be copper, or {\"tierPrice\": [1, 40], \"perDamage\": 20, "
                 "\"plus\": 5}");
    }
    // The three parts are optional and add up. With a tier price of 2000, damage 20 and the rule
    // {"tierPrice": [1, 40], "perDamage": 20, "plus": 5} the sum is 5 + 50 + 400 = 455 copper.
    ContentRow rule(row.where(), price);
    rule.allowOnly({"tierPrice", "perDamage", "plus"});
    std::int64_t copper = rule.has("plus") ? rule.integer("plus", 0, 100000000) : 0;
    if (rule.has("tierPrice")) {
        const nlohmann::json &share = rule.json("tierPrice");
        // The second number is the divisor below, so anything under 1 is refused, zero included.
        if (!share.is_array() || share.size() != 2 || !share[0].is_number_integer() ||
            !share[1].is_number_integer() || share[1].get<int>() < 1) {
            row.fail("\"tierPrice\" must be [parts, of], e.g. [1, 40]: a fortieth");
        }
        // Multiplying before dividing matters in whole numbers: 1 / 40 on its own would be 0. What
        // remains after the division is dropped.
        copper += tierPrice(tier) * share[0].get<int>() / share[1].get<int>();
    }
    if (rule.has("perDamage")) {
        // The product is taken in 64 bits because both limits together allow 10,000,000,000, more
        // than a 32-bit int holds. The damage comes from the item's row, not from the rule.
        copper +=
            std::int64_t{rule.integer("perDamage", 0, 100000)} * row.integer("damage", 0, 100000);
    }
    return copper;
}

// Where the item is found: a text, or [[highest tier, text], ...] by its tier.
std::string originFor(const ContentRow &row, int tier) {
    const nlohmann::json &origin = row.json("origin");
    if (origin.is_string()) {
        return row.text("origin");
    }
    // The first step whose limit is not below the tier wins, so steps must be listed from low to
    // high. With [[3, a], [6, b]] tier 4 gets b and tier 7 reaches the failure at the end. A value
    // that is neither text nor array is treated as an empty list and fails there too.
    for (const nlohmann::json &step : origin.is_array() ? origin : nlohmann::json::array()) {
        if (!step.is_array() || step.size() != 2 || !step[0].is_number_integer() ||
            !step[1].is_string()) {
            row.fail("\"origin\" must be a text or [[highest tier, text], ...]");
        }
        if (tier <= step[0].get<int>()) {
            return step[1].get<std::string>();
        }
    }
    row.fail("\"origin\" has no text for tier " + std::to_string(tier));
}

// Builds one item from a complete row, whether it came from the table or was put together by
// addFurnitureSet. The allowed keys are checked first, before anything enters the catalog.
void addPlaceable(Catalog &c, const LineItem &line) {
    const ContentRow &row = line.row;
    allowPlaceableKeys(row);
    auto [english, chinese] = placeableName(line);
    const std::string key = row.text("key");
    Item &p = c.add(key, placeableFamily(row), english, chinese);
    p.madeBy = row.where();
    p.fieldSet = row.has("fieldSet") ? row.text("fieldSet") : "";
    if (row.has("noun")) {
        p.noun = linePair(row, "noun").first;
    }
    p.flag(Field::isConsumable);
    // The "#" text holds the place of a number given out later. Tiles may share one by naming the
    // same "tile", while a wall always uses its own key and ignores "tile".
    if (placesWall(row)) {
        p[Field::wallId] = "#" + key;
    } else {
        p[Field::tileId] = "#" + (row.has("tile") ? row.text("tile") : key);
    }
    p.set(Field::useSpeed, row.integer("useTime", 1, 600));
    p.tier = line.tier;
    // Uses the family stored on the item, and reads "damage" from the row itself, so it does not
    // depend on the damage field being set further down.
    p.price = placeablePrice(row, p.family, line.tier);
    p.wantsValue = lineWant(row, "valueWant", Want::maybe);
    if (row.has("rarity")) {
        // The text "tier" makes the rarity follow the line's tier; otherwise it must be a number
        // from 0 to 10. "rarityWant" is read only when "rarity" is given.
        const bool byTier = row.json("rarity").is_string() && row.text("rarity") == "tier";
        p.rarity = byTier ? line.tier : row.integer("rarity", 0, 10);
        p.wantsRarity = lineWant(row, "rarityWant", Want::must);
    }
    if (row.has("damage")) {
        p.set(Field::damage, row.integer("damage", 0, 100000));
    }
    if (row.has("origin")) {
        p.origin = originFor(row, line.tier);
    }
    p.icon = placeableIcon(line);
    attachLineRecipe(p, row, line.tier);
    p.wantsDescription = lineWant(row, "description", Want::never);
}

std::string withPiece(const ContentRow &row, const char *key, const std::string &piece) {
    std::string text = row.text(key);
    // Only the first "{piece}" is replaced: "oak-{piece}" with "chair" gives "oak-chair". The mark
    // is required because otherwise every piece of the set would end up with the same text.
    const std::size_t at = text.find("{piece}");
    if (at == std::string::npos) {
        row.fail("\"" + std::string(key) + "\" of a furniture set must name the \"{piece}\"");
    }
    return text.replace(at, std::string_view("{piece}").size(), piece);
}

// A furniture set: one item for every piece, made of the set's material.
void addFurnitureSet(Catalog &c, const std::vector<ContentRow> &pieces, const LineItem &line) {
    const ContentRow &row = line.row;
    // Without this check a set with neither a ladder member nor a name would dereference an empty
    // rung just below.
    if (!line.rung && !row.has("name")) {
        row.fail("a one-off furniture set needs a \"name\"");
    }
    auto [setEn, setZh] = row.has("name") ? linePair(row, "name")
                                          : std::pair{std::string(line.rung->name.en),
                                                      std::string(line.rung->name.zh)};
    for (const ContentRow &piece : pieces) {
        const std::string pieceSlug = slug(piece.text("en"));
        // Each piece starts from a fresh copy of the set's row, so nothing written for one piece
        // carries over to the next. "set" and "recipeWant" are removed because they are folded
        // into the recipe built below.
        nlohmann::json own = row.object();
        own.erase("set");
        own.erase("recipeWant");
        own["key"] = withPiece(row, "key", pieceSlug);
        if (row.has("tile")) {
            own["tile"] = withPiece(row, "tile", pieceSlug);
        }
        // placeableName prefers "name" over "noun", so the full name is used as it stands and the
        // noun only fills the item's noun field.
        own["name"] = {enJoin(setEn, piece.text("en")), cat(setZh, piece.text("zh"))};
        own["noun"] = {piece.text("en"), piece.text("zh")};
        own["icon"] = piece.text("icon");
        own["price"] = piece.integer("price", 0, 1000000);
        // The arrays are spelled out because nlohmann::json reads a braced list of [text, value]
        // pairs as an object. A set of "wood" and a piece that needs 4 gives [["wood", 4]], with
        // the piece's "also" pairs appended after it.
        nlohmann::json materials = nlohmann::json::array(
            {nlohmann::json::array({row.text("set"), piece.integer("material", 1, 999)})});
        for (const nlohmann::json &also :
             piece.has("also") ? piece.json("also") : nlohmann::json::array()) {
            materials.push_back(also);
        }
        // Here the braced pairs are meant to become an object. It replaces any recipe from the row
        // or its kind, and the want is "must" unless the set says otherwise.
        own["recipe"] = {{"station", piece.text("station")},
                         {"materials", std::move(materials)},
                         {"want", row.has("recipeWant") ? row.text("recipeWant") : "must"}};
        // The line's member, index and tier are passed on unchanged, so colours left out of the
        // row still come from the ladder and all pieces share the set's tier.
        addPlaceable(c,
                     {ContentRow(row.where(), std::move(own)), line.rung, line.index, line.tier});
    }
}

void addPlaceableLines(Catalog &c, const PlaceableTables &tables, int section,
                       std::string_view name) {
    c.beginSection(section);
    for (const LineItem &line : expandLines(tables.lines, name)) {
        // The test is made on the merged row, so a kind can supply "set" as well as the line
        // itself.
        if (line.row.has("set")) {
            addFurnitureSet(c, tables.pieces, line);
        } else {
            addPlaceable(c, line);
        }
    }
}

} // namespace

void addPlaceables(Catalog &catalog) {
    // All three tables are read and checked in full before the first section begins, and the same
    // tables serve every section.
    const PlaceableTables tables;
    addPlaceableLines(catalog, tables, section::naturalBlocks, "blocks");
    addPlaceableLines(catalog, tables, section::bricks, "bricks");
    addPlaceableLines(catalog, tables, section::walls, "walls");
    addPlaceableLines(catalog, tables, section::furniture, "furniture");
    addPlaceableLines(catalog, tables, section::stations, "stations");
    addPlaceableLines(catalog, tables, section::lights, "lights");
    addPlaceableLines(catalog, tables, section::decorations, "decorations");
    addPlaceableLines(catalog, tables, section::traps, "traps");
    addPlaceableLines(catalog, tables, section::misc, "misc");
}
