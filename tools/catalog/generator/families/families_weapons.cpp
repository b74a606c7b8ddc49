// Tools, weapons, summoning staffs, ammunition and thrown weapons: the kinds and lines of
// content/families/weapon-kinds.jsonl, ammo-kinds.jsonl and weapons.jsonl.
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"
#include "prng.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace {

// Turns the weapon, ammunition and thrown-weapon rows of the content folder into catalog items.
// WeaponTables reads the rows and their kinds; for each section addWeaponLines expands one table
// into LineItems and hands them to an adder, which looks up the kind, works out figures from the
// tier and applies the row's own columns. Random parts are drawn from a generator seeded by the
// item's key, so they do not depend on the item's place in the catalog. Masterwork variants copy
// finished items, so their bases must already be there.
struct WeaponKind {
    Term noun;
    IconKind icon;
    Family family;
    Field classFlag;
    int damage0, damage10; // damage at tier 0 and tier 10
    int speed0, speed10;   // use time at tier 0 and tier 10 (smaller is faster)
    int knock0, knock10;   // knockback in hundredths
    int pricePercent;      // of the tier's standard price
};

// The weapon tables of the content folder.
class WeaponTables {
public:
    // Weapon kinds load before rounds into the same list, and kind() returns the first match, so a
    // name present in both files resolves to the weapon kind.
    WeaponTables() : lines(readContentTable(contentFolder(), "families/weapons.jsonl")) {
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/weapon-kinds.jsonl")) {
            addKind(row);
        }
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/ammo-kinds.jsonl")) {
            addRoundKind(row);
        }
    }

    // A miss throws, so callers need no null check. The reference points into kinds_, which only
    // the constructor fills, so it holds for as long as the tables do.
    const WeaponKind &kind(std::string_view name) const {
        for (const WeaponKind &k : kinds_) {
            if (k.noun.en == name) {
                return k;
            }
        }
        throw ContentError("families/weapon-kinds.jsonl: no kind \"" + std::string(name) + "\"");
    }

    const std::vector<ContentRow> lines;

private:
    void addKind(const ContentRow &row) {
        row.allowOnly(
            {"en", "zh", "icon", "family", "class", "damage", "useTime", "knockback", "price"});
        static const std::pair<const char *, Field> kClasses[] = {{"melee", Field::isMelee},
                                                                  {"ranged", Field::isRanged},
                                                                  {"magic", Field::isMagic},
                                                                  {"summon", Field::isSummon}};
        // The six zeros are the damage, speed and knockback pairs, filled by lineRange below. The
        // nouns go through keep() because a Term only views its text and needs a string that lives
        // as long as the kind.
        WeaponKind kind{{keep(row.text("en")), keep(row.text("zh"))},
                        lineIcon(row, "icon"),
                        lineFamily(row, "family"),
                        lineChoice(row, "class", kClasses),
                        0,
                        0,
                        0,
                        0,
                        0,
                        0,
                        row.integer("price", 1, 1000)};
        std::tie(kind.damage0, kind.damage10) = lineRange(row, "damage");
        std::tie(kind.speed0, kind.speed10) = lineRange(row, "useTime");
        std::tie(kind.knock0, kind.knock10) = lineRange(row, "knockback");
        kinds_.push_back(kind);
    }

    // Ammunition and thrown weapons: no damage class; thrown ones have a use time and knockback.
    void addRoundKind(const ContentRow &row) {
        row.allowOnly({"en", "zh", "family", "icon", "damage", "useTime", "knockback"});
        // Field::drops stands for "no damage class" here; addWeapon tests for it before setting a
        // class flag. The price percent stays 0 because ammunition and thrown weapons are priced
        // straight from the tier.
        WeaponKind kind{{keep(row.text("en")), keep(row.text("zh"))},
                        lineIcon(row, "icon"),
                        lineFamily(row, "family"),
                        Field::drops,
                        0,
                        0,
                        0,
                        0,
                        0,
                        0,
                        0};
        std::tie(kind.damage0, kind.damage10) = lineRange(row, "damage");
        if (kind.family == Family::Thrown) {
            // A thrown kind has one speed and one knockback for all tiers, so both ends get the
            // same value and addThrownLine reads speed0 and knock0 alone.
            kind.speed0 = kind.speed10 = row.integer("useTime", 1, 90);
            kind.knock0 = kind.knock10 = row.integer("knockback", 0, 2000);
        }
        kinds_.push_back(kind);
    }

    // Stores the text and returns a view of it. The container must leave its elements in place as
    // it grows: a vector would move the strings, and views of short ones, whose characters sit
    // inside the string object, would dangle.
    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    std::deque<std::string> texts_; // the kinds' names, which their Terms view
    std::vector<WeaponKind> kinds_;
};

// Damage grows faster at high tiers, as players expect from late-game gear.
int growDamage(int d0, int d10, int tier) {
    // The factor runs from 0 at tier 0 to 1 at tier 10 but is only 0.375 halfway: for 10 to 110,
    // tier 5 gives 10 + 100 * 75 / 200 = 47, where a straight line gives 60. Dividing last keeps
    // integer division from cutting the factor to 0.
    return d0 + (d10 - d0) * tier * (tier + 10) / 200;
}

Item &addWeapon(Catalog &c, const std::string &key, std::string english, std::string chinese,
                const WeaponKind &kind, int tier, Rgb base, Rgb accent) {
    Item &w = c.add(key, kind.family, std::move(english), std::move(chinese));
    w.noun = kind.noun.en;
    // The draws below are taken in the order damage, speed, knockback; a new draw placed among
    // them would change the figures after it.
    SplitMix rng(stableHash(key));
    w.tier = tier;
    w.rarity = tier;
    w.price = tierPrice(tier) * kind.pricePercent / 100;
    w.wantsRarity = Want::must;
    w.wantsValue = Want::must;
    if (kind.classFlag != Field::drops) {
        w.flag(kind.classFlag);
    }
    w.set(Field::damage, growDamage(kind.damage0, kind.damage10, tier) + rng.between(0, 2));
    w.set(Field::useSpeed, tierLerp(kind.speed0, kind.speed10, tier) + rng.between(-1, 1));
    setKnockback(w, tierLerp(kind.knock0, kind.knock10, tier) + 25 * rng.between(0, 2));
    w.icon = {kind.icon, base, accent, 0, 0, 0, 0, {}};
    return w;
}

// The (English, Chinese) name of a line's item: its own, or the member's name and the noun.
std::pair<std::string, std::string> weaponName(const LineItem &line, const WeaponKind &kind) {
    if (line.row.has("name")) {
        return linePair(line.row, "name");
    }
    if (!line.rung) {
        line.row.fail("a one-off needs a \"name\"");
    }
    auto [en, zh] = line.row.has("noun")
                        ? linePair(line.row, "noun")
                        : std::pair{std::string(kind.noun.en), std::string(kind.noun.zh)};
    return {enJoin(line.rung->name.en, en), cat(line.rung->name.zh, zh)};
}

// What a line's item is: the row's own noun, or its kind's.
std::string lineNoun(const ContentRow &row, const WeaponKind &kind) {
    return row.has("noun") ? linePair(row, "noun").first : std::string(kind.noun.en);
}

void addWeaponLine(Catalog &c, const WeaponTables &tables, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"kind",   "key",     "name",      "noun",   "tier",        "base", "accent",
                   "damage", "useTime", "knockback", "price",  "pick",        "axe",  "hammer",
                   "mana",   "crit",    "buff",      "recipe", "description", "calls"});
    const WeaponKind &kind = tables.kind(row.text("kind"));
    auto [english, chinese] = weaponName(line, kind);
    auto [base, accent] = lineColours(line);
    Item &w = addWeapon(c, row.text("key"), english, chinese, kind, line.tier, base, accent);
    w.madeBy = row.where();
    w.noun = lineNoun(row, kind);
    const std::pair<const char *, Field> kFigures[] = {
        {"damage", Field::damage}, {"useTime", Field::useSpeed},   {"pick", Field::pickPower},
        {"axe", Field::axePower},  {"hammer", Field::hammerPower}, {"mana", Field::manaCost},
        {"crit", Field::crit}};
    // These columns come after addWeapon so that they replace its computed figures; a column with
    // no figure for this tier leaves the field as it was.
    for (const auto &[key, field] : kFigures) {
        if (std::optional<int> figure = figureForTier(row, key, line.tier)) {
            w.set(field, *figure);
        }
    }
    if (std::optional<int> knockback = figureForTier(row, "knockback", line.tier)) {
        setKnockback(w, *knockback);
    }
    if (std::optional<int> price = figureForTier(row, "price", line.tier)) {
        w.price = *price;
    }
    if (row.has("calls")) {
        w.calls = row.text("calls");
    }
    if (row.has("buff") && row.flag("buff")) {
        w[Field::buffId] = "#" + w.key; // a buff of its own, numbered later
    }
    attachLineRecipe(w, row, line.tier);
    w.wantsDescription = lineWant(row, "description", Want::never);
}

// A round of ammunition; a coated round is never weaker or humbler than the round it coats.
void addAmmoLine(Catalog &c, const WeaponTables &tables, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly(
        {"kind", "key", "name", "tier", "base", "accent", "coats", "description", "recipe"});
    const WeaponKind &kind = tables.kind(row.text("kind"));
    auto [english, chinese] = weaponName(line, kind);
    auto [base, accent] = lineColours(line);
    // A "coats" key not yet in the catalog counts as uncoated and sets no floor, so the plain
    // round's row must come before the rows that coat it.
    const bool coated = row.has("coats") && c.contains(row.text("coats"));
    const int baseTier = coated ? c.at(row.text("coats")).tier : 0;
    const int baseDamage = coated ? std::stoi(c.at(row.text("coats"))[Field::damage]) : 0;
    const int tier = std::max(line.tier, baseTier);
    Item &a = c.add(row.text("key"), Family::Ammo, english, chinese);
    a.madeBy = row.where();
    a.noun = lineNoun(row, kind);
    a.tier = tier;
    a.rarity = tier;
    a.price = tierPrice(tier) / 200 + 1;
    a.wantsRarity = Want::maybe;
    a.wantsValue = Want::must;
    a.flag(Field::isConsumable);
    a.set(Field::damage, tierLerp(kind.damage0, kind.damage10, tier));
    // Over a plain round of 20 damage, a rung of tier 7 gives at least 20 + 1 + 7 / 3 = 23; the
    // figure from the tier stays if it is higher. The bonus uses the rung's own tier, not the
    // raised one.
    if (coated && line.rung) {
        a.set(Field::damage,
              std::max(std::stoi(a[Field::damage]), baseDamage + 1 + line.rung->tier / 3));
    }
    a.icon = {kind.icon, base, accent, 0, 0, 0, 0, {}};
    attachLineRecipe(a, row, tier);
    a.wantsDescription = lineWant(row, "description", Want::never);
}

// Damage follows tierLerp, not the late-rising curve of addWeapon, and the price is a small share
// of the tier's, as the item is used up. A row may swap the icon but has no columns for damage,
// speed or knockback.
void addThrownLine(Catalog &c, const WeaponTables &tables, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly(
        {"kind", "key", "name", "tier", "icon", "base", "accent", "description", "recipe"});
    const WeaponKind &kind = tables.kind(row.text("kind"));
    auto [english, chinese] = weaponName(line, kind);
    auto [base, accent] = lineColours(line);
    const std::string key = row.text("key");
    Item &t = c.add(key, Family::Thrown, english, chinese);
    t.madeBy = row.where();
    t.noun = lineNoun(row, kind);
    SplitMix rng(stableHash(key));
    t.tier = line.tier;
    t.rarity = line.tier;
    t.price = tierPrice(line.tier) / 60 + 5;
    t.wantsRarity = Want::maybe;
    t.wantsValue = Want::must;
    t.flag(Field::isConsumable);
    t.set(Field::damage, tierLerp(kind.damage0, kind.damage10, line.tier) + rng.between(0, 2));
    t.set(Field::useSpeed, kind.speed0 + rng.between(-2, 2));
    setKnockback(t, kind.knock0 + 50 * rng.between(0, 2));
    t.icon = {row.has("icon") ? lineIcon(row, "icon") : kind.icon, base, accent, 0, 0, 0, 0, {}};
    attachLineRecipe(t, row, line.tier);
    t.wantsDescription = lineWant(row, "description", Want::never);
}

void addWeaponLines(Catalog &c, const WeaponTables &tables, int section, std::string_view name,
                    void (*addLine)(Catalog &, const WeaponTables &,
                                    const LineItem &) = addWeaponLine) {
    c.beginSection(section);
    for (const LineItem &line : expandLines(tables.lines, name)) {
        addLine(c, tables, line);
    }
}

// A masterwork piece: the same weapon, honed: the same look, a little stronger, dearer, a
// rarity up; honed at the station its row gives for the piece's tier.
void addVariantLine(Catalog &catalog, const LineItem &line) {
    const ContentRow &row = line.row;
    row.allowOnly({"variantOf", "key", "name", "stations", "honedWith", "honing", "tier"});
    const std::string baseKey = row.text("variantOf");
    if (!catalog.contains(baseKey)) {
        row.fail("\"variantOf\": no item \"" + baseKey + "\"");
    }
    // Taken by value, so nothing read below depends on the base item staying in place once add has
    // put another item into the catalog.
    const Item copy = catalog.at(baseKey);
    auto [prefixEn, prefixZh] = linePair(row, "name");
    Item &v = catalog.add(row.text("key"), copy.family, enJoin(prefixEn, copy.english),
                          cat(prefixZh, copy.chinese));
    v.madeBy = row.where();
    v.noun = copy.noun;
    // The whole field set is copied first; the raised damage has to be written after it or the
    // copy would undo it.
    v.fields = copy.fields;
    v.tier = copy.tier;
    v.rarity = std::min(copy.tier + 1, 10);
    v.price = copy.price * 2;
    v.wantsRarity = Want::must;
    v.wantsValue = Want::must;
    v.wantsDescription = Want::likely;
    // 50 becomes 50 * 11 / 10 + 1 = 56. The added 1 makes weak weapons gain too: 5 * 11 / 10 alone
    // stays at 5.
    v.set(Field::damage, std::stoi(copy[Field::damage]) * 11 / 10 + 1);
    v.icon = copy.icon;
    v.icon.sharedWith = baseKey;
    std::string station;
    // The last step whose starting tier is not above the item's wins: with [0, A] and [5, B], tier
    // 3 gives A and tier 7 gives B. Steps must be listed in rising order, since a lower one placed
    // later would replace the right station.
    for (const nlohmann::json &step : row.json("stations")) {
        if (!step.is_array() || step.size() != 2 || !step[0].is_number_integer() ||
            !step[1].is_string()) {
            row.fail("\"stations\" must list [from tier, station] in rising tiers");
        }
        if (copy.tier >= step[0].get<int>()) {
            station = step[1].get<std::string>();
        }
    }
    const int honing = figureForTier(row, "honing", copy.tier).value_or(1);
    // The base item is itself an ingredient, so honing uses up the plain piece.
    v.recipe = RecipePlan{{station}, {{baseKey, 1}, {row.text("honedWith"), honing}}};
    v.wantsRecipe = Want::must;
}

} // namespace

// Run this once the base items are in the catalog; addVariantLine fails on a "variantOf" it cannot
// find.
void addMasterworkVariants(Catalog &catalog) {
    catalog.beginSection(section::variants);
    const WeaponTables tables;
    for (const LineItem &line : expandLines(tables.lines, "variants")) {
        addVariantLine(catalog, line);
    }
}

void addWeaponsAndTools(Catalog &catalog) {
    // One set of tables serves the seven sections; ammunition and thrown weapons pass their own
    // adders, and the other five use the default.
    const WeaponTables tables;
    addWeaponLines(catalog, tables, section::tools, "tools");
    addWeaponLines(catalog, tables, section::melee, "melee");
    addWeaponLines(catalog, tables, section::ranged, "ranged");
    addWeaponLines(catalog, tables, section::ammo, "ammo", addAmmoLine);
    addWeaponLines(catalog, tables, section::magic, "magic");
    addWeaponLines(catalog, tables, section::summon, "summon");
    addWeaponLines(catalog, tables, section::thrown, "thrown", addThrownLine);
}
