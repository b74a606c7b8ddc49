// Armour, vanity clothes and accessories.
#include "engine/item_lines.h"
#include "engine/line_recipe.h"
#include "engine/line_stats.h"
#include "families.h"
#include "prng.h"

#include <deque>

namespace {

// Slot numbers are given out later in item order; this marks the slot an item fills.
constexpr const char *kSlotPending = "#";

// A kind of armour piece, such as a helmet for one slot, that addArmourLine crosses with a
// material. The slot is the field that receives the pending mark, and the price is a percentage of
// the tier's standard price.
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
    // The lines are read in the initialiser and the pieces in the body, so both are complete
    // before addArmour expands anything.
    ArmourTables() : lines(readContentTable(contentFolder(), "families/armour.jsonl")) {
        for (const ContentRow &row :
             readContentTable(contentFolder(), "families/armour-pieces.jsonl")) {
            addPiece(row);
        }
    }

    // Takes the whole row rather than a name, so that a wrong "piece" is reported against the row
    // that holds it. Nothing is returned after row.fail, so that call must not come back.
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
        // The two zeros are the defense range, filled by lineRange just below.
        Piece piece{{keep(row.text("en")), keep(row.text("zh"))},
                    lineChoice(row, "slot", kSlots),
                    lineIcon(row, "icon"),
                    0,
                    0,
                    row.integer("price", 1, 1000)};
        std::tie(piece.defense0, piece.defense10) = lineRange(row, "defense");
        pieces_.push_back(piece);
    }

    // Adding to a deque at its end leaves the earlier strings where they are, so views handed out
    // before stay valid. Pass the tables by reference: the Terms in a copy would still view the
    // strings of the original.
    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    std::deque<std::string> texts_; // the pieces' names, which their Terms view
    std::vector<Piece> pieces_;
};

// The (English, Chinese) name of what a line's item is made of: the member, or the one-off's
// "material".
std::pair<std::string, std::string> materialOf(const LineItem &line) {
    // A line from a ladder takes its rung's name and does not look at "material"; only a one-off
    // needs that column.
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
    a.tier = line.tier;
    a.rarity = line.tier;
    a.price = tierPrice(line.tier) * piece.pricePercent / 100;
    a.wantsRarity = Want::must;
    a.wantsValue = Want::must;
    // The mark is "#" plus the item's own key, which keeps the pending slots of different items
    // apart until they are numbered.
    a[piece.slot] = kSlotPending + key;
    // The row's percentage can only lower the piece's defense, as it runs from 1 to 100 and
    // defaults to 100. At 80 percent, 12 becomes 960 / 100 = 9, rounded down.
    const int percent = row.has("defense") ? row.integer("defense", 1, 100) : 100;
    a.set(Field::defense, tierLerp(piece.defense0, piece.defense10, line.tier) * percent / 100);
    a.icon = {piece.icon, base, accent, 0, 0, 0, {}};
    writeLineStats(a, row, line.tier);
    // A piece with a bonus says what it does.
    a.wantsDescription =
        lineWant(row, "description", row.has("stats") ? Want::likely : Want::never);
    // A row without a recipe leaves both the plan and the want as add set them.
    if (std::optional<LineRecipe> recipe = lineRecipe(row, line.tier)) {
        a.recipe = recipe->plan;
        a.wantsRecipe = recipe->want;
    }
}

void addArmour(Catalog &c, const ArmourTables &tables) {
    c.beginSection(section::armour);
    for (const LineItem &line : expandLines(tables.lines, "armour")) {
        addArmourLine(c, tables, line);
    }
}

// Rarity and price come from the key, not from a counter, so adding a theme leaves the figures of
// the other pieces alone. Rarity is 1 or 2; the price runs from 2000 to 2000 + 500 * 16 = 10000 in
// steps of 500. The price uses a second hash so that it is not tied to the rarity.
Item &addVanityPiece(Catalog &c, Term theme, Term noun, Field slot, IconKind icon, Rgb base,
                     Rgb accent) {
    std::string key = "vanity/" + slug(theme.en) + "-" + slug(noun.en);
    Item &v = c.add(key, Family::Vanity, enJoin(theme.en, noun.en), cat(theme.zh, noun.zh));
    v[slot] = kSlotPending + key;
    v.rarity = 1 + static_cast<int>(stableHash(key) % 2);
    v.price = 2000 + 500 * static_cast<int>(stableHash(key, 1) % 17);
    v.wantsRarity = Want::likely;
    v.wantsValue = Want::must;
    v.wantsDescription = Want::maybe;
    v.icon = {icon, base, accent, 0, 0, 0, {}};
    return v;
}

void addVanity(Catalog &c) {
    c.beginSection(section::vanity);
    std::size_t i = 0;
    for (const Term &theme : costumeThemes()) {
        // Steps of 7 and 11 through the colours keep neighbouring themes from looking alike: theme
        // 0 takes colours 0 and 3, theme 1 takes 7 and 14. The cloth repeats the index of the base
        // colour, so the material matches the look; change the two together.
        Rgb base = colours()[(i * 7) % colours().size()].rgb;
        Rgb accent = colours()[(i * 11 + 3) % colours().size()].rgb;
        const std::string cloth = "cloth/" + slug(colours()[(i * 7) % colours().size()].name.en);
        Item &h = addVanityPiece(c, theme, {"Hat", "帽"}, Field::headSlot, IconKind::Helmet, base,
                                 accent);
        h.recipe = RecipePlan{{"station/sewing"}, {{cloth, 3}}};
        h.wantsRecipe = Want::maybe;
        Item &s = addVanityPiece(c, theme, {"Shirt", "上衣"}, Field::bodySlot, IconKind::Chestplate,
                                 base, accent);
        s.recipe = RecipePlan{{"station/sewing"}, {{cloth, 5}}};
        s.wantsRecipe = Want::maybe;
        Item &p = addVanityPiece(c, theme, {"Pants", "裤子"}, Field::legSlot, IconKind::Greaves,
                                 base, accent);
        p.recipe = RecipePlan{{"station/sewing"}, {{cloth, 4}}};
        p.wantsRecipe = Want::maybe;
        ++i;
    }
    // Plain clothes in the first 25 colours, five garments each, 125 items. They share the
    // "vanity/" key pattern with the costumes, so a theme named like one of these colours would
    // produce the same key for its shirt.
    for (std::size_t k = 0; k < 25; ++k) {
        const Colour &col = colours()[k];
        Rgb accent = shade(col.rgb, 60);
        const std::string cloth = "cloth/" + slug(col.name.en);
        struct Garment {
            Term noun;
            Field slot;
            IconKind icon;
            int cloth;
        };
        const Garment garments[] = {{{"Shirt", "衬衫"}, Field::bodySlot, IconKind::Chestplate, 4},
                                    {{"Dress", "连衣裙"}, Field::bodySlot, IconKind::Chestplate, 6},
                                    {{"Trousers", "长裤"}, Field::legSlot, IconKind::Greaves, 4},
                                    {{"Cap", "便帽"}, Field::headSlot, IconKind::Helmet, 2},
                                    {{"Beanie", "毛线帽"}, Field::headSlot, IconKind::Helmet, 2}};
        for (const Garment &g : garments) {
            Item &v = addVanityPiece(c, col.name, g.noun, g.slot, g.icon, col.rgb, accent);
            // The first "cloth" is the key of the dyed cloth, the second the garment's count of
            // it.
            v.recipe = RecipePlan{{"station/loom"}, {{cloth, g.cloth}}};
            v.wantsRecipe = Want::likely;
        }
    }
    const Term hats[] = {
        {"Top Hat", "礼帽"},     {"Straw Hat", "草帽"},    {"Bowler Hat", "圆顶礼帽"},
        {"Sun Hat", "遮阳帽"},   {"Beret", "贝雷帽"},      {"Fez", "菲斯帽"},
        {"Bandana", "头巾"},     {"Flower Crown", "花冠"}, {"Goggles", "护目镜"},
        {"Headband", "发带"},    {"Tiara", "头冠"},        {"Witch Hat", "女巫帽"},
        {"Party Hat", "派对帽"}, {"Bunny Ears", "兔耳"},   {"Cat Ears", "猫耳"},
        {"Antlers", "鹿角"},     {"Halo", "光环"},         {"Monocle", "单片眼镜"},
        {"Eyepatch", "眼罩"},    {"Mustache", "小胡子"}};
    // The index sets rarity, price and colours, so moving a hat in the list changes all three.
    // Rarity cycles through 1, 2 and 3; the price climbs by 2500 a hat, from 5000 to 5000 + 2500 *
    // 19 = 52500. Unlike the clothes above, hats get no recipe here.
    std::size_t k = 0;
    for (const Term &hat : hats) {
        std::string key = "hat/" + slug(hat.en);
        Item &v = c.add(key, Family::Vanity, hat);
        v[Field::headSlot] = kSlotPending + key;
        v.rarity = 1 + static_cast<int>(k % 3);
        v.price = 5000 + 2500 * static_cast<int>(k);
        v.wantsRarity = Want::likely;
        v.wantsValue = Want::must;
        v.wantsDescription = Want::maybe;
        // Index 16 is the Halo, drawn as a ring. The colour indexes wrap at 30, so the table must
        // hold at least that many colours.
        v.icon = {k == 16 ? IconKind::Ring : IconKind::Helmet,
                  colours()[(k * 5) % 30].rgb,
                  colours()[(k * 9 + 4) % 30].rgb,
                  0,
                  0,
                  0,
                  {}};
        ++k;
    }
}

// Sets what accessories have in common and leaves bonuses and recipe to the caller. An accessory
// costs one and a half times the standard price of its tier, and a description is required.
Item &addAccessory(Catalog &c, const std::string &key, std::string english, std::string chinese,
                   int tier, IconKind icon, Rgb base, Rgb accent) {
    Item &a = c.add(key, Family::Accessory, std::move(english), std::move(chinese));
    a.flag(Field::isAccessory);
    a.tier = tier;
    a.rarity = tier;
    a.price = tierPrice(tier) * 3 / 2;
    a.wantsRarity = Want::must;
    a.wantsValue = Want::must;
    a.wantsDescription = Want::must;
    a.icon = {icon, base, accent, 0, 0, 0, {}};
    return a;
}

// The key is the group and the slug of the prefix; the noun is left out of it. Two items of a
// group therefore need different prefixes, and recipes refer to "ring/ruby", not to the full name.
Item &addNamedAccessory(Catalog &c, std::string_view group, Term prefix, Term noun, int tier,
                        IconKind icon, Rgb base, Rgb accent) {
    return addAccessory(c, std::string(group) + "/" + slug(prefix.en), enJoin(prefix.en, noun.en),
                        cat(prefix.zh, noun.zh), tier, icon, base, accent);
}

void craft(Item &item, std::vector<std::string> stations, std::vector<Ingredient> ingredients,
           Want want = Want::likely) {
    item.recipe = RecipePlan{std::move(stations), std::move(ingredients)};
    item.wantsRecipe = want;
}

// The crafting material of a metal. Those without ore have no bar: at tier 0 flint stands in, at
// higher tiers dragon bone.
std::string barOf(const Metal &m) {
    return m.hasOre ? "bar/" + slug(m.name.en) : m.tier == 0 ? "basic/flint" : "basic/dragon-bone";
}

// The first metal of the ladder at a tier (every tier 0..10 has one).
const Metal &metalOfTier(int tier) {
    for (const Metal &m : metals()) {
        if (m.tier == tier) {
            return m;
        }
    }
    // Reached only when no metal has the tier; the last of the ladder is then used, so callers get
    // a valid reference for any number.
    return metals().back();
}

void addAccessories(Catalog &c) {
    c.beginSection(section::accessories);
    // Bucklers take metals 1 to 11 and the spiked shields below go on with 12 to 15, so no metal
    // gets both.
    for (int i = 1; i <= 11; ++i) {
        const Metal &m = metals()[i];
        Item &a = addNamedAccessory(c, "buckler", m.name, {"Buckler", "圆盾"}, m.tier,
                                    IconKind::Shield, m.base, m.accent);
        // Multiplied before dividing, so low tiers are not lost: tier 1 gives 1 + 8 / 10 = 1, tier
        // 5 gives 5 and tier 10 gives 9.
        a.set(Field::defense, 1 + 8 * m.tier / 10);
        craft(a, {"station/anvil"}, {{barOf(m), 10}}, Want::must);
    }
    for (int i = 12; i <= 15; ++i) {
        const Metal &m = metals()[i];
        Item &a = addNamedAccessory(c, "spiked-shield", m.name, {"Spiked Shield", "尖刺盾"}, m.tier,
                                    IconKind::Shield, m.base, {200, 200, 210});
        a.set(Field::defense, 4 + 6 * m.tier / 10);
        // At tier 8 a spiked shield has 4 + 48 / 10 = 8 defense and 10 + 32 = 42 damage.
        a.set(Field::damage, 10 + 4 * m.tier);
        craft(a, {stationForTier(m.tier)}, {{barOf(m), 14}, {"basic/thorn", 6}}, Want::must);
    }
    for (int i = 1; i <= 4; ++i) {
        const Metal &m = metals()[i];
        Item &a = addNamedAccessory(c, "bracers", m.name, {"Bracers", "护腕"}, m.tier,
                                    IconKind::Shield, m.base, m.accent);
        a.icon.kind = IconKind::Ring;
        a.set(Field::defense, 1 + m.tier);
        craft(a, {"station/anvil"}, {{barOf(m), 6}});
    }
    for (int i = 0; i < 10; ++i) {
        const Element &e = elements()[i];
        Item &a = addNamedAccessory(c, "spike-charm", e.name, {"Spike Charm", "尖刺护符"}, e.tier,
                                    IconKind::Amulet, e.rgb, {180, 180, 190});
        a.set(Field::damage, 10 + 6 * e.tier);
        craft(a, {"station/tinker"}, {{"basic/thorn", 10}, {"essence/" + slug(e.name.en), 4}});
    }
    // Movement: boots and their speed share, from 5% to 15%.
    std::vector<Term> boots(hideAnimals().begin(), hideAnimals().end());
    boots.push_back({"Feather", "羽毛"});
    boots.push_back({"Storm", "风暴"});
    for (std::size_t i = 0; i < boots.size(); ++i) {
        // Fourteen is the last index of a list of fifteen: boot 0 is tier 0, boot 7 tier 5 and
        // boot 14 tier 10. The speed share uses the same divisor and reaches 10 at boot 7 and 15
        // at boot 14. If the list of boots changes length, both divisors should follow.
        int tier = static_cast<int>(i) * 10 / 14;
        Item &a = addNamedAccessory(c, "boots", boots[i], {"Boots", "靴"}, tier, IconKind::Boots,
                                    animals()[(i * 3) % animals().size()].rgb, {90, 60, 40});
        a[Field::moveSpeedBonus] = hundredths(5 + 10 * static_cast<int>(i) / 14);
        craft(a, {"station/sewing"}, {{"basic/leather", 6 + static_cast<int>(i)}});
    }
    // Twelve element wings, then moth and bat. The index is tested before elements() is read,
    // because positions 12 and 13 do not stand for elements here.
    for (std::size_t i = 0; i < 14; ++i) {
        Term name = i < 12    ? elements()[i].name
                    : i == 12 ? Term{"Moth", "蛾"}
                              : Term{"Bat", "蝙蝠"};
        // Element tiers are squeezed into the upper range: tier 4 becomes 3 + 28 / 9 = 6 and tier
        // 9 becomes 10, so no element gives wings below tier 3.
        int tier = i < 12 ? 3 + elements()[i].tier * 7 / 9 : 4;
        Rgb base = i < 12 ? elements()[i].rgb : i == 12 ? Rgb{210, 190, 150} : Rgb{90, 70, 90};
        Item &a = addNamedAccessory(c, "wings", name, {"Wings", "之翼"}, tier, IconKind::Wings,
                                    base, shade(base, 60));
        // Moth and bat have no essence to draw on, so silk takes its place.
        if (i < 12) {
            craft(a, {"station/tinker"}, {{"basic/feather", 12}, {"essence/" + slug(name.en), 20}});
        } else {
            craft(a, {"station/tinker"}, {{"basic/feather", 15}, {"basic/silk", 10}});
        }
    }
    // Emblems: a share of critical chance and of damage, stored in every bonus family.
    for (std::size_t i = 0; i < classTitles().size(); ++i) {
        // The share rises from 2 at the first title to 2 + 13 * 16 / 16 = 15 at index 16. The tier
        // follows from the share: 2 gives tier 1, 8 gives tier 5 and 15 gives tier 10.
        int v = 2 + 13 * static_cast<int>(i) / 16;
        Item &a = addNamedAccessory(c, "emblem", classTitles()[i], {"Emblem", "徽章"}, v * 10 / 15,
                                    IconKind::Coin, colours()[(i * 3) % 30].rgb, {230, 190, 70});
        // Two formats for one share: these four fields take it as a whole number, the three damage
        // fields below through hundredths(). A field moved from one list to the other would be
        // written in the wrong format.
        for (Field f :
             {Field::critBonus1, Field::critBonus2, Field::critBonus3, Field::damageBonus4}) {
            a.set(f, v);
        }
        for (Field f : {Field::damageBonus1, Field::damageBonus2, Field::damageBonus3}) {
            a[f] = hundredths(v);
        }
        // Struck in a metal of the emblem's own tier.
        craft(a, {"station/tinker"},
              {{barOf(metalOfTier(v * 10 / 15)), 8}, {"gem/" + slug(gems()[i % 12].name.en), 2}});
    }
    // Rings of might (damage share 2% to 22%): plain metal rings first, then gems set in a
    // metal of the ring's own tier, so that the setting and the stone decide its worth.
    for (std::size_t i = 0; i < 16; ++i) {
        // Positions 0 to 3 are metals 1 to 4, positions 4 to 15 the first twelve gems. i is
        // unsigned, so i - 4 may be worked out only when plain is false; the conditionals below
        // see to that.
        bool plain = i < 4;
        Term name = plain ? metals()[i + 1].name : gems()[i - 4].name;
        // The share climbs over both groups without a break: 2 at i = 0, 7 for the first gem and
        // 22 for the last.
        int share = 2 + 20 * static_cast<int>(i) / 15;
        // Gem rings have their own scale: the first is tier 2, the seventh 2 + 48 / 11 = 6 and the
        // last tier 10. The number of stones in the recipe follows it, from 1 at tier 2 to 4 at
        // tier 10.
        int tier = plain ? metals()[i + 1].tier : 2 + static_cast<int>(i - 4) * 8 / 11;
        const Metal &setting = metalOfTier(tier);
        Rgb base = plain ? metals()[i + 1].base : setting.base;
        Rgb accent = plain ? Rgb{240, 240, 240} : gems()[i - 4].rgb;
        Item &a = addNamedAccessory(c, "ring", name, {"Ring", "戒指"}, tier, IconKind::Ring, base,
                                    accent);
        a[Field::damageBonus1] = hundredths(share);
        craft(a, {"station/jeweler"},
              plain ? std::vector<Ingredient>{{barOf(metals()[i + 1]), 5}}
                    : std::vector<Ingredient>{{"gem/" + slug(name.en), 1 + tier / 3},
                                              {barOf(setting), 4}});
    }
    // Keys rather than references are kept, because more items are added before the bands get
    // their speed below.
    std::vector<std::string> haste;
    for (int i = 5; i <= 14; ++i) {
        const Metal &m = metals()[i];
        Item &a = addNamedAccessory(c, "band", m.name, {"Band", "指环"}, m.tier, IconKind::Ring,
                                    m.base, m.accent);
        craft(a, {"station/jeweler"}, {{barOf(m), 6}});
        haste.push_back(a.key);
    }
    const Term plainRings[] = {{"Lucky Ring", "幸运戒指"},
                               {"Wooden Ring", "木戒指"},
                               {"Bone Ring", "骨戒指"},
                               {"Twin Ring", "双生戒指"}};
    // These four rings share tier, colours and recipe and get no bonus.
    for (const Term &r : plainRings) {
        Item &a = addAccessory(c, "ring/" + slug(r.en), std::string(r.en), std::string(r.zh), 2,
                               IconKind::Ring, {200, 170, 120}, {120, 200, 120});
        craft(a, {"station/jeweler"}, {{"wood/oak", 2}}, Want::maybe);
    }
    // Haste comes from bands and gloves: 6% to 15% speed.
    std::vector<Term> gloves(hideAnimals().begin(), hideAnimals().begin() + 12);
    // One rank runs through the ten bands and then the twelve gloves, 22 items in all, so the last
    // rank is 21, the divisor. Bands get 6 to 6 + 81 / 21 = 9, gloves 10 to 15. Changing either
    // count means changing the divisor in both loops.
    int speedRank = 0;
    for (const std::string &key : haste) {
        c.at(key)[Field::speedBonus] = hundredths(6 + 9 * (speedRank++) / 21);
    }
    for (std::size_t i = 0; i < gloves.size(); ++i) {
        Item &a = addNamedAccessory(c, "gloves", gloves[i], {"Gloves", "手套"},
                                    static_cast<int>(i) * 10 / 11, IconKind::Ring,
                                    animals()[(i * 5) % animals().size()].rgb, {90, 60, 40});
        a.icon.kind = IconKind::Bag;
        a[Field::speedBonus] = hundredths(6 + 9 * (speedRank++) / 21);
        craft(a, {"station/sewing"}, {{"basic/leather", 5}});
    }
    // Mana pendants (the circlets add the rest of the maximum-mana items).
    for (std::size_t i = 0; i < 13; ++i) {
        // The last and strongest pendant is carved from dragon bone.
        Term name = i < 12 ? gems()[i].name : metals()[15].name;
        Item &a = addNamedAccessory(c, "pendant", name, {"Pendant", "吊坠"},
                                    1 + static_cast<int>(i) * 9 / 12, IconKind::Amulet,
                                    i < 12 ? gems()[i].rgb : metals()[15].base, {220, 200, 120});
        // The inner division comes first, so the bonus moves in steps of 5: pendant 0 gives 20,
        // pendant 6 gives 20 + 5 * (208 / 24) = 60 and pendant 12 gives 100. The factor i * 2 + 1
        // takes only the odd ranks of the scale.
        a.set(Field::maxManaBonus, 20 + 5 * (16 * (static_cast<int>(i) * 2 + 1) / 24));
        // Repeats the pendant's tier formula, so that the chain is of a metal of the same tier; a
        // metal without ore falls back to the plain chain.
        const Metal &setting = metalOfTier(1 + static_cast<int>(i) * 9 / 12);
        craft(a, {"station/jeweler"},
              {{i < 12 ? "gem/" + slug(name.en) : barOf(metals()[15]), 3},
               {setting.hasOre ? "chain/" + slug(setting.name.en) : "basic/chain", 1}});
    }
    for (int i = 0; i < 7; ++i) {
        const Element &e = elements()[i];
        Item &a = addNamedAccessory(c, "amulet", e.name, {"Amulet", "护身符"}, e.tier,
                                    IconKind::Amulet, e.rgb, {200, 170, 90});
        craft(a, {"station/jeweler"}, {{"essence/" + slug(e.name.en), 8}, {"basic/chain", 1}});
    }
    // Cloaks and the best quivers add critical chance (third family), rising with the tier:
    // 2% for a nature cloak to 14% for a holy one, 16% and 18% for maple and willow quivers.
    for (int i = 0; i < 10; ++i) {
        const Element &e = elements()[i];
        Item &a = addNamedAccessory(c, "cloak", e.name, {"Cloak", "斗篷"}, e.tier, IconKind::Banner,
                                    e.rgb, shade(e.rgb, 60));
        a.set(Field::critBonus3, 2 * e.tier);
        craft(a, {"station/sewing"}, {{"basic/silk", 8}, {"essence/" + slug(e.name.en), 3}});
    }
    for (int i = 0; i < 5; ++i) {
        const Wood &w = woods()[i];
        Item &a = addNamedAccessory(c, "quiver", w.prefix, {"Quiver", "箭袋"}, 1 + i, IconKind::Bag,
                                    w.colour, {120, 80, 50});
        // The quivers of the first three woods have no critical bonus.
        if (i >= 3) {
            a.set(Field::critBonus3, 16 + 2 * (i - 3));
        }
        craft(a, {"station/sewing"}, {{"wood/" + slug(w.prefix.en), 8}, {"basic/leather", 4}});
    }
    const Term gadgets[] = {{"Compass", "指南针"},       {"Pocket Watch", "怀表"},
                            {"Depth Gauge", "深度计"},   {"Barometer", "气压计"},
                            {"Sextant", "六分仪"},       {"Spyglass", "望远镜"},
                            {"Pedometer", "计步器"},     {"Metal Detector", "金属探测器"},
                            {"Tally Counter", "计数器"}, {"Weather Vane", "风向标"},
                            {"Hourglass", "沙漏"},       {"Thermometer", "温度计"},
                            {"Star Chart", "星图"},      {"Field Guide", "图鉴"},
                            {"Lucky Coin", "幸运币"},    {"Fish Finder", "探鱼器"},
                            {"Ore Lens", "寻矿透镜"},    {"Moon Dial", "月晷"},
                            {"Radio", "收音机"},         {"Seismograph", "地震仪"}};
    // The position picks the tier, cycling through 1 to 4, the number of gears, cycling through 1
    // to 3, and the icon: 12 and 13 are the Star Chart and Field Guide, 14 is the Lucky Coin.
    // Reordering the list changes all three.
    int g = 0;
    for (const Term &name : gadgets) {
        Item &a = addAccessory(c, "info/" + slug(name.en), std::string(name.en),
                               std::string(name.zh), 1 + g % 4,
                               g == 14              ? IconKind::Coin
                               : g == 13 || g == 12 ? IconKind::Tome
                                                    : IconKind::Key,
                               {190, 170, 110}, {80, 120, 190});
        // The instruments that find the way are made by every traveller; the rest are found.
        bool findsTheWay = name.en == "Compass" || name.en == "Sextant" ||
                           name.en == "Star Chart" || name.en == "Spyglass";
        craft(a, {"station/tinker"}, {{"part/gear", 1 + g % 3}, {"bar/zinc", 4}},
              findsTheWay ? Want::likely : Want::maybe);
        // Alters the plan craft has just made, so it has to follow that call. The want stays at
        // likely.
        if (name.en == "Star Chart") {
            // A chart is drawn, anywhere, in a book.
            a.recipe->stations.clear();
            a.recipe->ingredients = {{"basic/book", 1}};
            a.recipe->stationOptional = true;
        }
        ++g;
    }
    // The first eight colours at one tier: the dye is the only difference in their recipes.
    for (int i = 0; i < 8; ++i) {
        const Colour &col = colours()[i];
        Item &a = addNamedAccessory(c, "balloon", col.name, {"Balloon", "气球"}, 2,
                                    IconKind::Potion, col.rgb, {240, 240, 240});
        craft(a, {"station/tinker"}, {{"basic/silk", 2}, {"dye/" + slug(col.name.en), 1}});
    }
    for (int i = 0; i < 8; ++i) {
        // Eight belts spread over the whole range: i * 10 / 7 gives tier 0 for the first, 4 for
        // the fourth and 10 for the last.
        Item &a = addNamedAccessory(c, "belt", hideAnimals()[i], {"Belt", "腰带"}, i * 10 / 7,
                                    IconKind::Bag, {120, 90, 60}, {220, 190, 80});
        craft(a, {"station/sewing"}, {{"basic/leather", 4}}, Want::maybe);
    }
    Item &sash = addAccessory(c, "belt/battle-sash", "Battle Sash", "战斗腰带", 8, IconKind::Bag,
                              {170, 40, 40}, {230, 190, 70});
    // The same three damage fields that an emblem fills, written through hundredths() as there.
    for (Field f : {Field::damageBonus1, Field::damageBonus2, Field::damageBonus3}) {
        sash[f] = hundredths(16);
    }
    // The sash joins a dozen trophies of a campaign: the longest recipe of the catalog.
    craft(sash, {"station/tinker", "station/starforge"},
          {{"emblem/squire", 1},
           {"emblem/archer", 1},
           {"emblem/apprentice", 1},
           {"emblem/tamer", 1},
           {"ring/ruby", 1},
           {"ring/sapphire", 1},
           {"band/cinnabar", 1},
           {"cloak/fire", 1},
           {"boots/wolfhide", 1},
           {"belt/boarhide", 1},
           {"basic/silk", 20},
           {"bar/starmetal", 12}},
          Want::must);
    Item &builder = addAccessory(c, "belt/builders-belt", "Builder's Belt", "建筑腰带", 3,
                                 IconKind::Bag, {150, 110, 60}, {200, 200, 200});
    // Tool range is a whole number, not a share, so it is set directly, as for the grip below.
    builder.set(Field::toolRange, 1);
    craft(builder, {"station/sewing"}, {{"basic/leather", 6}, {"part/gear", 2}});
    Item &grip = addAccessory(c, "misc/extending-grip", "Extending Grip", "伸缩握把", 4,
                              IconKind::Hook, {170, 170, 180}, {220, 120, 40});
    grip.set(Field::toolRange, 1);
    craft(grip, {"station/tinker"}, {{"part/spring", 3}, {"bar/chrome", 6}});
    for (std::size_t i = 0; i < 20; ++i) {
        const Habitat &h = habitats()[i];
        Item &a = addNamedAccessory(c, "totem", h.name, {"Totem", "图腾"}, h.tier, IconKind::Statue,
                                    h.tint, {120, 90, 60});
        craft(a, {"station/workbench"}, {{"wood/elm", 10}}, Want::maybe);
        // Set after craft, which would otherwise overwrite it with a new plan. It lets a totem be
        // made without the workbench listed.
        a.recipe->stationOptional = true;
    }
    for (int i = 0; i < 9; ++i) {
        const Herb &h = herbs()[i];
        // Three herbs share a tier: the first three sachets are tier 1, the next three tier 2, the
        // last three tier 3.
        Item &a = addNamedAccessory(c, "sachet", h.name, {"Sachet", "香囊"}, 1 + i / 3,
                                    IconKind::Bag, h.rgb, {200, 60, 60});
        craft(a, {"station/sewing"}, {{"herb/" + slug(h.name.en), 5}, {"cloth/white", 1}});
    }
}

} // namespace

// Only armour is driven by the content tables; vanity and accessories are built from lists in the
// code. The calls open their sections in this order.
void addArmourAndAccessories(Catalog &catalog) {
    const ArmourTables tables;
    addArmour(catalog, tables);
    addVanity(catalog);
    addAccessories(catalog);
}
