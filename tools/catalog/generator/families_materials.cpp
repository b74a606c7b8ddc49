// Crafting materials, ingredients, dyes, fish, critters, collectibles and creature drops.
#include "families.h"
#include "prng.h"

#include <algorithm>

namespace {

// Adds one item and fills in the defaults shared by the materials, dyes, fish and collectibles
// below. Rarity starts equal to tier, and the price is derived from the tier, so a caller that
// wants another price or a stronger Want must overwrite the field afterwards. The returned
// reference points at the item in the catalog, which is how callers attach a recipe, an origin or
// a fixed price.
Item &addMaterial(Catalog &c, std::string key, Family family, std::string english,
                  std::string chinese, int tier, IconKind icon, Rgb base, Rgb accent) {
    Item &m = c.add(std::move(key), family, std::move(english), std::move(chinese));
    m.tier = tier;
    m.rarity = tier;
    m.price = tierPrice(tier) / 30 + 5;
    // Tiers 0 and 1 get the weaker request for a rarity; from tier 2 up it becomes likely. Relics
    // and the crown raise it to must themselves.
    m.wantsRarity = tier >= 2 ? Want::likely : Want::maybe;
    m.wantsValue = Want::likely;
    m.wantsDescription = Want::maybe;
    m.icon = {icon, base, accent, 0, 0, 0, {}};
    return m;
}

// Stores a recipe and how strongly it is wanted, replacing whatever plan the item had. Ingredients
// are plain catalog keys and no catalog is passed in, so nothing is looked up here: a recipe may
// name an item that is added later or by another function, but a misspelt key goes unnoticed at
// this point. Each call below that passes an empty station list also passes stationOptional =
// true.
void recipe(Item &item, std::vector<std::string> stations, std::vector<Ingredient> parts,
            int yield = 1, Want want = Want::likely, bool stationOptional = false) {
    item.recipe = RecipePlan{std::move(stations), std::move(parts), yield, stationOptional};
    item.wantsRecipe = want;
}

// Gives each metal with ore a bar, a nugget and a chain. Metals without ore are skipped entirely,
// so no "bar/" key exists for them, and any recipe elsewhere that asks for a bar has to pick a
// metal whose hasOre is set.
void addBars(Catalog &c) {
    c.beginSection(section::bars);
    for (const Metal &m : metals()) {
        if (!m.hasOre) {
            continue;
        }
        Item &b = addMaterial(c, "bar/" + slug(m.name.en), Family::Bar, enJoin(m.name.en, "Bar"),
                              cat(m.name.zh, "锭"), m.tier, IconKind::Bar, m.base, m.accent);
        b.wantsValue = Want::must;
        // Ore cost grows by one for every three tiers through integer division: tiers 0 to 2 take
        // 3 ore, tier 3 takes 4, tier 6 takes 5. The station changes separately, from furnace to
        // forge at tier 5.
        recipe(b, {m.tier <= 4 ? "station/furnace" : "station/forge"},
               {{"ore/" + slug(m.name.en), 3 + m.tier / 3}}, 1, Want::must);
        Item &n = addMaterial(c, "nugget/" + slug(m.name.en), Family::Material,
                              enJoin(m.name.en, "Nugget"), cat(m.name.zh, "粒"), m.tier,
                              IconKind::Ore, m.base, shade(m.base, 60));
        // One bar breaks into 5 nuggets by hand, while the chain below gets 10 pieces out of the
        // same bar but needs an anvil.
        recipe(n, {}, {{"bar/" + slug(m.name.en), 1}}, 5, Want::likely, true);
        Item &l =
            addMaterial(c, "chain/" + slug(m.name.en), Family::Material, enJoin(m.name.en, "Chain"),
                        cat(m.name.zh, "链条"), m.tier, IconKind::Hook, m.base, shade(m.base, 60));
        recipe(l, {"station/anvil"}, {{"bar/" + slug(m.name.en), 1}}, 10, Want::maybe);
    }
}

// Adds the general goods from a table, then attaches recipes to those that can be crafted. The two
// passes matter because c.at() looks an item up by key, so the whole table has to be in the
// catalog first. Goods without a recipe call below, such as flint or feather, are left with no
// plan.
void addBasics(Catalog &c) {
    c.beginSection(section::basics);
    struct Basic {
        Term name;
        IconKind icon;
        Rgb base;
        int tier;
    };
    const Basic basics[] = {
        {{"Flint", "燧石"}, IconKind::Ore, {128, 126, 118}, 0},
        {{"Dragon Bone", "龙骨"}, IconKind::Material, {236, 226, 200}, 10},
        {{"String", "弦线"}, IconKind::Material, {230, 226, 210}, 0},
        {{"Sponge", "海绵"}, IconKind::Material, {240, 220, 90}, 0},
        {{"Gunpowder", "火药"}, IconKind::Material, {60, 60, 66}, 1},
        {{"Rope", "绳子"}, IconKind::Material, {180, 150, 100}, 0},
        {{"Leather", "皮革"}, IconKind::Material, {140, 90, 50}, 0},
        {{"Book", "书"}, IconKind::Tome, {120, 60, 50}, 0},
        {{"Feather", "羽毛"}, IconKind::Material, {236, 236, 240}, 0},
        {{"Reed", "芦苇"}, IconKind::Plant, {190, 180, 110}, 0},
        {{"Thorn", "尖刺"}, IconKind::Material, {110, 86, 60}, 1},
        {{"Silk", "丝绸"}, IconKind::Material, {240, 236, 250}, 2},
        {{"Chain", "锁链"}, IconKind::Hook, {140, 140, 150}, 1},
        {{"Bottled Water", "瓶装水"}, IconKind::Potion, {90, 150, 240}, 0},
        {{"Bell", "铃铛"}, IconKind::Coin, {230, 190, 70}, 1},
        {{"Bristle", "猪鬃"}, IconKind::Material, {90, 70, 50}, 0},
        {{"Glass Bottle", "玻璃瓶"}, IconKind::Potion, {210, 236, 240}, 0},
        {{"Ivory", "象牙"}, IconKind::Material, {240, 230, 210}, 3},
        {{"Whetstone", "磨刀石"}, IconKind::Material, {110, 116, 126}, 1},
        {{"Resin", "树脂"}, IconKind::Gem, {220, 150, 40}, 0},
        {{"Bone", "骨头"}, IconKind::Material, {226, 220, 196}, 0},
        {{"Crystal", "水晶"}, IconKind::Gem, {200, 180, 250}, 3},
        {{"Coral", "珊瑚"}, IconKind::Plant, {240, 130, 110}, 2},
        {{"Honeycomb", "蜂巢"}, IconKind::Material, {240, 190, 60}, 1},
        {{"Coal", "煤炭"}, IconKind::Ore, {50, 50, 56}, 0},
        {{"Sulfur", "硫磺"}, IconKind::Ore, {230, 220, 80}, 1},
        {{"Saltpeter", "硝石"}, IconKind::Ore, {230, 230, 236}, 1},
        {{"Cotton", "棉花"}, IconKind::Plant, {246, 246, 246}, 0},
        {{"Wool", "羊毛"}, IconKind::Material, {236, 230, 214}, 0},
    };
    for (const Basic &b : basics) {
        // The key is the slug of the English name, so renaming a row also changes the key that the
        // c.at() calls below and recipes in other functions spell out, for example
        // "basic/bottled-water" in the extracts and dyes.
        Item &m =
            addMaterial(c, "basic/" + slug(b.name.en), Family::Material, std::string(b.name.en),
                        std::string(b.name.zh), b.tier, b.icon, b.base, shade(b.base, 60));
        (void)m;
    }
    recipe(c.at("basic/gunpowder"), {},
           {{"basic/sulfur", 1}, {"basic/saltpeter", 1}, {"basic/coal", 1}}, 2, Want::must, true);
    recipe(c.at("basic/string"), {"station/loom"}, {{"basic/cotton", 2}}, 1, Want::likely);
    recipe(c.at("basic/rope"), {}, {{"basic/reed", 3}}, 1, Want::likely, true);
    recipe(c.at("basic/silk"), {"station/loom"}, {{"basic/cotton", 4}}, 1, Want::likely);
    // The workbench is named and yet optional, unlike the other optional recipes in this function,
    // which name no station.
    recipe(c.at("basic/book"), {"station/workbench"}, {{"basic/leather", 1}, {"wood/birch", 2}}, 1,
           Want::likely, true);
    recipe(c.at("basic/chain"), {"station/anvil"}, {{"bar/zinc", 1}}, 10, Want::likely);
    recipe(c.at("basic/bottled-water"), {}, {{"basic/glass-bottle", 1}}, 1, Want::must, true);
    recipe(c.at("basic/glass-bottle"), {"station/glass-kiln"}, {{"glass/glass", 1}}, 2, Want::must);
    recipe(c.at("basic/bell"), {"station/anvil"}, {{"bar/pyrite", 2}});
    recipe(c.at("basic/whetstone"), {"station/stonecutter"}, {{"block/shale", 3}});
    c.at("basic/dragon-bone").wantsDescription = Want::must;
}

// Builds two chains. A gem splits into shards, shards grind into dust, and several gems make a
// flawless one; an element's fragments combine into its essence. Dyes later draw on both the gem
// dust and the essences.
void addGemsAndEssences(Catalog &c) {
    c.beginSection(section::gems);
    int i = 0;
    for (const Gem &g : gems()) {
        // Tier comes from the position in gems(): the first three are tier 1, the next three tier
        // 2, so gem 7 is 1 + 7 / 3 = 3. Reordering that list changes tiers, and with them prices
        // and rarities.
        int tier = 1 + i / 3;
        std::string s = slug(g.name.en);
        Item &gem =
            addMaterial(c, "gem/" + s, Family::Material, std::string(g.name.en),
                        std::string(g.name.zh), tier, IconKind::Gem, g.rgb, shade(g.rgb, 140));
        gem.wantsValue = Want::must;
        Item &shard =
            addMaterial(c, "gem-shard/" + s, Family::Material, enJoin(g.name.en, "Shard"),
                        cat(g.name.zh, "碎片"), tier, IconKind::Gem, g.rgb, shade(g.rgb, 60));
        // One gem gives 4 shards and the dust below takes 2 shards, so a gem is worth 2 dust in
        // all.
        recipe(shard, {}, {{"gem/" + s, 1}}, 4, Want::likely, true);
        Item &dust =
            addMaterial(c, "gem-dust/" + s, Family::Material, enJoin(g.name.en, "Dust"),
                        cat(g.name.zh, "粉末"), tier, IconKind::Material, g.rgb, shade(g.rgb, 70));
        recipe(dust, {}, {{"gem-shard/" + s, 2}}, 1, Want::likely, true);
        // Flawless gems sit two tiers above their gem, so a tier 3 gem has a tier 5 flawless form,
        // and the higher tier also feeds the default price and rarity.
        Item &flawless = addMaterial(c, "gem-flawless/" + s, Family::Material,
                                     enJoin("Flawless", g.name.en), cat("无瑕", g.name.zh),
                                     tier + 2, IconKind::Gem, shade(g.rgb, 115), {255, 255, 255});
        recipe(flawless, {"station/jeweler"}, {{"gem/" + s, 5}}, 1, Want::maybe);
        ++i;
    }
    for (const Element &e : elements()) {
        std::string s = slug(e.name.en);
        Item &es =
            addMaterial(c, "essence/" + s, Family::Material, enJoin(e.name.en, "Essence"),
                        cat(e.name.zh, "精华"), e.tier, IconKind::Potion, e.rgb, {240, 240, 250});
        es.wantsValue = Want::must;
        es.wantsDescription = Want::likely;
        Item &sh =
            addMaterial(c, "element-shard/" + s, Family::Material, enJoin(e.name.en, "Fragment"),
                        cat(e.name.zh, "残片"), e.tier, IconKind::Gem, e.rgb, shade(e.rgb, 60));
        // The recipe is attached once the fragment it consumes has been added too, so es is held
        // across another add and references into the catalog have to stay valid while it grows.
        recipe(es, {"station/altar"}, {{"element-shard/" + s, 5}}, 1, Want::likely);
        (void)sh;
    }
}

// Adds each herb with its extract, then bark and sap for the listed trees. Herbs, bark and sap
// have no recipe and carry an origin text instead, which says how they are gathered.
void addHerbs(Catalog &c) {
    c.beginSection(section::herbs);
    for (const Herb &h : herbs()) {
        std::string s = slug(h.name.en);
        Item &herb = addMaterial(c, "herb/" + s, Family::Material, std::string(h.name.en),
                                 std::string(h.name.zh), 1, IconKind::Plant, h.rgb, {80, 140, 60});
        herb.origin = "生长在野外，可以直接采摘";
        Item &x = addMaterial(c, "extract/" + s, Family::Material, enJoin(h.name.en, "Extract"),
                              cat(h.name.zh, "提取液"), 2, IconKind::Potion, h.rgb, {160, 120, 80});
        recipe(x, {"station/alchemy"}, {{"herb/" + s, 3}, {"basic/bottled-water", 1}});
    }
    // Bark and sap come from trees; bamboo, driftwood and bramble give neither.
    const Term trees[] = {{"Oak", "橡树"},      {"Pine", "松树"},     {"Birch", "桦树"},
                          {"Maple", "枫树"},    {"Willow", "柳树"},   {"Cedar", "雪松"},
                          {"Walnut", "胡桃树"}, {"Cherry", "樱桃树"}, {"Ashwood", "白蜡树"},
                          {"Elm", "榆树"},      {"Yew", "紫杉"}};
    for (const Term &tree : trees) {
        // Finds the wood whose prefix equals the tree's English name, and dereferences the result
        // directly. Each name in the table must therefore match a prefix in woods() exactly; a new
        // or renamed tree has to be changed in both places. The wood supplies the colour, while
        // the Chinese text uses the tree's own name from the table.
        const Wood &w = *std::find_if(woods().begin(), woods().end(), [&tree](const Wood &wood) {
            return wood.prefix.en == tree.en;
        });
        std::string s = slug(w.prefix.en);
        Item &bark =
            addMaterial(c, "bark/" + s, Family::Material, enJoin(w.prefix.en, "Bark"),
                        cat(tree.zh, "皮"), 0, IconKind::Material, shade(w.colour, 70), w.colour);
        bark.origin = cat("从", tree.zh, "上剥下的树皮");
        Item &sap = addMaterial(c, "sap/" + s, Family::Material, enJoin(w.prefix.en, "Sap"),
                                cat(tree.zh, "汁"), 1, IconKind::Potion, {220, 170, 60}, w.colour);
        sap.origin = cat("割开", tree.zh, "的树干收集而来");
    }
}

// Adds every finish of every colour, then the element dyes, paints and glazes, and in a second
// section cloth and yarn. The plain dye is the root of most of this: finished dyes, paint and yarn
// all consume "dye/" plus the colour slug, and glaze consumes paint.
void addDyes(Catalog &c) {
    c.beginSection(section::dyes);
    const Term finishes[] = {
        {"", ""}, {"Bright", "亮"}, {"Dark", "暗"}, {"Glowing", "荧光"}, {"Pale", "浅"}};
    for (const Term &finish : finishes) {
        for (const Colour &col : colours()) {
            std::string english = enJoin(finish.en, enJoin(col.name.en, "Dye"));
            // With the empty finish the key has to come out as "dye/" plus the colour slug, since
            // the recipes for finished dyes, paint and yarn build exactly that key. A finish goes
            // in front of the colour in the slug.
            std::string key = "dye/" + slug(enJoin(finish.en, col.name.en));
            // Dark and Pale change the base colour of the icon; the plain, Bright and Glowing dyes
            // all pass the same value of 100.
            int brightness = finish.en == "Dark" ? 60 : finish.en == "Pale" ? 130 : 100;
            Item &d = addMaterial(c, key, Family::Dye, english, cat(finish.zh, col.name.zh, "染料"),
                                  finish.en.empty() ? 1 : 2, IconKind::Dye,
                                  shade(col.rgb, brightness), {230, 230, 236});
            // A flat price replaces the tier price, so plain dyes at tier 1 and finished ones at
            // tier 2 cost the same.
            d.price = 1500;
            // The first fifteen colours are pressed from insects of that colour, the rest
            // steeped from herbs.
            std::size_t index = static_cast<std::size_t>(&col - colours().data());
            // The insect names must match the slugs made in addFishAndCritters, which adds all
            // four insects in each of the first fifteen colours; the limit of 15 must agree in
            // both places. Colour 5 takes 5 % 4 = 1, a dragonfly of its own colour. Colour 20
            // takes herb 20 % 16 = 4. The index is a pointer difference, so col has to remain a
            // reference into colours() and not a copy.
            const char *const bugs[] = {"butterfly", "dragonfly", "ladybird", "grasshopper"};
            std::string source = index < 15 ? "critter/" + slug(col.name.en) + "-" + bugs[index % 4]
                                            : "herb/" + slug(herbs()[index % 16].name.en);
            if (finish.en.empty()) {
                recipe(d, {"station/dye-vat"}, {{"basic/bottled-water", 1}, {source, 2}}, 1,
                       Want::likely);
            } else {
                // A finished dye starts from the plain dye of its colour. Glowing adds glowcap;
                // the other finishes add gem dust chosen by colour index modulo 12, so colour 14
                // uses gem 2. That needs at least twelve entries in gems().
                recipe(d, {"station/dye-vat"},
                       {{"dye/" + slug(col.name.en), 1},
                        {finish.en == "Glowing"
                             ? "herb/glowcap"
                             : "gem-dust/" + slug(gems()[(&col - colours().data()) % 12].name.en),
                         1}},
                       1, Want::maybe, true);
            }
        }
    }
    for (const Element &e : elements()) {
        // The "-element" suffix keeps the key apart from "dye/" plus a colour, even where an
        // element and a colour have the same name.
        Item &d = addMaterial(c, "dye/" + slug(e.name.en) + "-element", Family::Dye,
                              enJoin(e.name.en, "Dye"), cat(e.name.zh, "染料"), e.tier,
                              IconKind::Dye, e.rgb, {240, 240, 240});
        d.wantsDescription = Want::likely;
        recipe(d, {"station/dye-vat"},
               {{"essence/" + slug(e.name.en), 1}, {"basic/bottled-water", 1}});
    }
    for (const Colour &col : colours()) {
        std::string s = slug(col.name.en);
        Item &p =
            addMaterial(c, "paint/" + s, Family::Dye, enJoin(col.name.en, "Paint"),
                        cat(col.name.zh, "油漆"), 0, IconKind::Bucket, col.rgb, {120, 120, 126});
        p.price = 25;
        // One dye stretches to 10 paints, and two paints with one chalk give 5 glazes, so a single
        // dye can end up as 25 glazes.
        recipe(p, {}, {{"dye/" + s, 1}, {"basic/bottled-water", 1}}, 10, Want::must, true);
        Item &g = addMaterial(c, "glaze/" + s, Family::Dye, enJoin(col.name.en, "Glaze"),
                              cat(col.name.zh, "釉料"), 1, IconKind::Dye, col.rgb, {200, 190, 170});
        recipe(g, {"station/kiln"}, {{"paint/" + s, 2}, {"block/chalk", 1}}, 5, Want::maybe);
    }
    c.beginSection(section::cloth);
    for (const Colour &col : colours()) {
        std::string s = slug(col.name.en);
        Item &cl = addMaterial(c, "cloth/" + s, Family::Material, enJoin(col.name.en, "Cloth"),
                               cat(col.name.zh, "布料"), 0, IconKind::Material, col.rgb,
                               shade(col.rgb, 70));
        // Cloth names its yarn before the yarn item exists, which works because the recipe holds
        // just the key. Yarn comes two at a time, so a single cloth takes two batches: 4 wool and
        // 2 dye for 4 yarn, with one left over.
        recipe(cl, {"station/loom"}, {{"yarn/" + s, 3}}, 1, Want::likely);
        Item &y =
            addMaterial(c, "yarn/" + s, Family::Material, enJoin(col.name.en, "Yarn"),
                        cat(col.name.zh, "毛线"), 0, IconKind::Material, col.rgb, {240, 240, 240});
        recipe(y, {}, {{"basic/wool", 2}, {"dye/" + s, 1}}, 2, Want::must, true);
    }
}

// Adds the kitchen ingredients, then gives recipes to the four that are made from others. Row
// order in the table matters, because both price and icon colour are computed from the position;
// inserting a row shifts them for all rows after it.
void addCooking(Catalog &c) {
    c.beginSection(section::cooking);
    const Term foods[] = {
        {"Flour", "面粉"},    {"Sugar", "糖"},     {"Salt", "盐"},         {"Egg", "鸡蛋"},
        {"Milk", "牛奶"},     {"Butter", "黄油"},  {"Honey", "蜂蜜"},      {"Rice", "大米"},
        {"Apple", "苹果"},    {"Plum", "梅子"},    {"Berry", "浆果"},      {"Pumpkin", "南瓜"},
        {"Carrot", "胡萝卜"}, {"Potato", "土豆"},  {"Onion", "洋葱"},      {"Cheese", "奶酪"},
        {"Pepper", "辣椒"},   {"Noodles", "面条"}, {"Tea Leaves", "茶叶"}, {"Cocoa Bean", "可可豆"},
        {"Corn", "玉米"},     {"Wheat", "小麦"},   {"Raw Meat", "生肉"},   {"Fish Fillet", "鱼片"},
        {"Mushroom", "蘑菇"}};
    int i = 0;
    for (const Term &f : foods) {
        Item &m = addMaterial(c, "cook/" + slug(f.en), Family::Material, std::string(f.en),
                              std::string(f.zh), 0, IconKind::Food,
                              colours()[(i * 11 + 5) % 30].rgb, {90, 150, 60});
        // Prices climb with the position, from 40 for flour to 280 for mushroom at position 24, in
        // place of the tier 0 price.
        m.price = 40 + 10 * i;
        ++i;
    }
    recipe(c.at("cook/flour"), {}, {{"cook/wheat", 2}}, 1, Want::likely, true);
    recipe(c.at("cook/butter"), {}, {{"cook/milk", 2}}, 1, Want::likely, true);
    recipe(c.at("cook/cheese"), {"station/cooking-pot"}, {{"cook/milk", 3}, {"cook/salt", 1}});
    recipe(c.at("cook/noodles"), {}, {{"cook/flour", 2}, {"cook/egg", 1}}, 1, Want::likely, true);
}

// Crosses the first twelve habitats with every kind of fish, then four insects with the first
// fifteen colours. Neither group is crafted: each item gets a fixed price and an origin text
// telling where it is caught.
void addFishAndCritters(Catalog &c) {
    c.beginSection(section::fish);
    for (int h = 0; h < 12; ++h) {
        const Habitat &hab = habitats()[h];
        for (const Term &fish : fishKinds()) {
            std::string key = "fish/" + slug(hab.name.en) + "-" + slug(fish.en);
            Item &f =
                addMaterial(c, key, Family::Fish, enJoin(hab.name.en, fish.en),
                            cat(hab.name.zh, fish.zh), hab.tier, IconKind::Fish, hab.tint,
                            fishKinds()[0].en == fish.en ? Rgb{230, 200, 90} : Rgb{200, 200, 210});
            f.price = 100 + 150 * hab.tier;
            f.origin = cat("钓自", hab.name.zh, "水域");
        }
    }
    c.beginSection(section::critters);
    const Term bugs[] = {{"Butterfly", "蝴蝶"},
                         {"Dragonfly", "蜻蜓"},
                         {"Ladybird", "瓢虫"},
                         {"Grasshopper", "蚱蜢"}};
    const char *const whereCaught[] = {"在花丛间用捕虫网捕捉", "在水边用捕虫网捕捉",
                                       "常停在树叶上，伸手就能捉到", "在草地上用捕虫网捕捉"};
    // Insects are the outer loop, so all fifteen colours of one insect stand together. These keys
    // feed the plain dye recipes in addDyes, and dropping an insect or a colour here would leave a
    // dye asking for an item that does not exist.
    for (const Term &bug : bugs) {
        for (int i = 0; i < 15; ++i) {
            const Colour &col = colours()[i];
            Item &b =
                addMaterial(c, "critter/" + slug(col.name.en) + "-" + slug(bug.en), Family::Critter,
                            enJoin(col.name.en, bug.en), cat(col.name.zh, bug.zh), 0,
                            IconKind::Critter, col.rgb, {40, 40, 40});
            b.price = 200;
            // The position of the insect in its table selects the text, so whereCaught must keep
            // the same order and length as bugs.
            b.origin = whereCaught[&bug - bugs];
        }
    }
}

// Adds machine parts, then the collectibles: fossils, boss relics, coins, the crown, keys and map
// fragments. Apart from the parts and the metal keys, nothing here has a recipe, and most groups
// ask for a description instead.
void addPartsAndCollectibles(Catalog &c) {
    c.beginSection(section::parts);
    const Term parts[] = {{"Gear", "齿轮"},   {"Spring", "弹簧"}, {"Lever", "拉杆"},
                          {"Pulley", "滑轮"}, {"Wire", "电线"},   {"Coil", "线圈"},
                          {"Piston", "活塞"}, {"Valve", "阀门"},  {"Bearing", "轴承"},
                          {"Crank", "曲柄"},  {"Lens", "透镜"},   {"Circuit Board", "电路板"},
                          {"Battery", "电池"}};
    int i = 0;
    for (const Term &p : parts) {
        Item &m =
            addMaterial(c, "part/" + slug(p.en), Family::Material, std::string(p.en),
                        std::string(p.zh), 2, IconKind::Material, {150, 150, 160}, {200, 160, 60});
        if (p.en == "Gear" || p.en == "Bearing") {
            m.icon.kind = IconKind::Coin;
        }
        if (p.en == "Lens") {
            m.icon.kind = IconKind::Gem;
        }
        // Parts are forged at the anvil (the tinker's bench is itself built from gears); a lens
        // is ground from glass.
        if (p.en == "Lens") {
            recipe(m, {"station/glass-kiln"}, {{"glass/glass", 2}}, 1, Want::likely);
        } else {
            // Metal and amount both follow from the position: the gear at 0 takes 1 bar of metal
            // 1, the spring at 1 takes 2 bars of metal 2, and the circuit board at 11 takes 3 bars
            // of metal 6. Metal 0 is skipped, and metals 1 to 6 must have ore, or the bar key
            // would not exist.
            recipe(m, {"station/anvil"}, {{"bar/" + slug(metals()[1 + i % 6].name.en), 1 + i % 3}},
                   1, Want::likely);
        }
        ++i;
    }
    c.beginSection(section::collectibles);
    // Fossils of creatures with bones or shells; golems and wraiths leave none.
    const std::size_t fossilAnimals[] = {0, 2, 4, 6, 8, 10, 1, 14, 16, 18, 9, 22};
    for (std::size_t k : fossilAnimals) {
        const Animal &a = animals()[k];
        Item &f = addMaterial(c, "fossil/" + slug(a.name.en), Family::Collectible,
                              enJoin(a.name.en, "Fossil"), cat(a.name.zh, "化石"), 3, IconKind::Ore,
                              {200, 186, 150}, {120, 110, 90});
        f.wantsDescription = Want::likely;
    }
    const Term bosses[] = {{"Bramble King", "荆棘之王"},    {"Frost Wyrm", "冰霜巨龙"},
                           {"Hollow Colossus", "空心巨像"}, {"Mire Queen", "泥沼女王"},
                           {"Storm Eye", "风暴之眼"},       {"Void Herald", "虚空使者"}};
    // "冰霜巨龙之心", but "荆棘之王的心脏": one 之 to a name.
    const Term relics[] = {{"Heart", "之心"}, {"Crown", "之冠"}};
    const Term relicsAfterZhi[] = {{"Heart", "的心脏"}, {"Crown", "的王冠"}};
    i = 0;
    for (const Term &b : bosses) {
        // True for the Bramble King and the Storm Eye, whose Chinese names already contain the
        // particle. Only the Chinese text switches tables; key, English name and icon still come
        // from relics, so both tables must stay in the same order.
        bool hasZhi = std::string(b.zh).find("之") != std::string::npos;
        for (std::size_t k = 0; k < std::size(relics); ++k) {
            const Term &r = relics[k];
            const Term &zh = hasZhi ? relicsAfterZhi[k] : r;
            // i counts relics and not bosses, so i / 2 gives both relics of a boss the same tier:
            // 3 for the Bramble King, up to 8 for the Void Herald. The colour steps by 5 and
            // returns to 0 at the seventh relic.
            Item &m = addMaterial(c, "relic/" + slug(enJoin(b.en, r.en)), Family::Collectible,
                                  enJoin(b.en, r.en), cat(b.zh, zh.zh), 3 + i / 2,
                                  r.en == "Heart" ? IconKind::Gem : IconKind::Ring,
                                  colours()[(i * 5) % 30].rgb, {230, 190, 70});
            m.wantsRarity = Want::must;
            m.wantsDescription = Want::likely;
            ++i;
        }
    }
    const Term coins[] = {{"Copper Coin", "铜币"},
                          {"Silver Coin", "银币"},
                          {"Gold Coin", "金币"},
                          {"Platinum Coin", "铂币"}};
    const Rgb coinColours[] = {{190, 110, 60}, {200, 204, 214}, {240, 196, 60}, {220, 230, 240}};
    const int coinValues[] = {1, 100, 10000, 1000000};
    for (int k = 0; k < 4; ++k) {
        // The position doubles as the tier, from 0 for copper to 3 for platinum, and also indexes
        // the colour and value tables, so the three tables must line up.
        Item &m = addMaterial(c, "coin/" + slug(coins[k].en), Family::Collectible,
                              std::string(coins[k].en), std::string(coins[k].zh), k, IconKind::Coin,
                              coinColours[k], shade(coinColours[k], 70));
        // The price is five times the coin's face value, so silver with a value of 100 is priced
        // at 500.
        m.price = coinValues[k] * 5;
        m.wantsValue = Want::must;
        m.wantsDescription = Want::likely;
    }
    // The highest price of the game: a hundred platinum coins of gold leaf.
    Item &crown = addMaterial(c, "relic/sovereign-crown", Family::Collectible, "Sovereign Crown",
                              "君王之冠", 10, IconKind::Ring, {246, 200, 60}, {200, 30, 60});
    crown.price = 5000000;
    crown.wantsValue = Want::must;
    crown.wantsRarity = Want::must;
    crown.wantsDescription = Want::must;
    const Term keys[] = {{"Skeleton Key", "万能钥匙"},
                         {"Rusty Key", "生锈的钥匙"},
                         {"Crystal Key", "水晶钥匙"},
                         {"Shadow Key", "暗影钥匙"}};
    for (const Term &k : keys) {
        Item &m = addMaterial(c, "key/" + slug(k.en), Family::Collectible, std::string(k.en),
                              std::string(k.zh), 3, IconKind::Key, {200, 170, 90}, {120, 90, 50});
        m.wantsDescription = Want::likely;
    }
    // Takes metals 1 to 8, leaving out metal 0. Each key costs 2 bars, so these metals need ore.
    // The named keys above keep "-key" in their slug, as in "key/crystal-key", whereas a metal key
    // is just "key/" plus the metal.
    for (int k = 1; k <= 8; ++k) {
        const Metal &m = metals()[k];
        Item &key =
            addMaterial(c, "key/" + slug(m.name.en), Family::Collectible, enJoin(m.name.en, "Key"),
                        cat(m.name.zh, "钥匙"), m.tier, IconKind::Key, m.base, m.accent);
        recipe(key, {"station/anvil"}, {{"bar/" + slug(m.name.en), 2}}, 1, Want::maybe);
    }
    const Term maps[] = {{"North", "北部"}, {"South", "南部"}, {"East", "东部"},
                         {"West", "西部"},  {"Coast", "海岸"}, {"Mountain", "高山"},
                         {"Sky", "天空"},   {"Depths", "深渊"}};
    for (const Term &m : maps) {
        Item &p = addMaterial(c, "map/" + slug(m.en), Family::Collectible,
                              enJoin(m.en, "Map Fragment"), cat(m.zh, "地图残片"), 2,
                              IconKind::Painting, {220, 200, 150}, {140, 100, 60});
        p.wantsDescription = Want::likely;
    }
}

} // namespace

// Runs the groups one after another, and this order is the order in which the items enter the
// catalog. Recipes do not depend on it: dyes already refer to critters that are added two calls
// later.
void addMaterials(Catalog &catalog) {
    addBars(catalog);
    addBasics(catalog);
    addGemsAndEssences(catalog);
    addHerbs(catalog);
    addDyes(catalog);
    addCooking(catalog);
    addFishAndCritters(catalog);
    addPartsAndCollectibles(catalog);
}

namespace {

// "蜘蛛" and "蛛丝" make "蜘蛛丝", as one says it, not "蜘蛛蛛丝": a part name that starts with
// the creature's last character shares it.
std::string joinOverlapping(const std::string &creature, std::string_view part) {
    const std::size_t kHanBytes = 3; // one character in UTF-8
    // The part must be longer than one character, or sharing it would leave nothing of the part.
    // The size check on the creature also keeps the subtraction from wrapping below zero. For "蜘蛛"
    // and "蛛丝" the last three bytes equal the first three, so only "丝" is appended.
    if (creature.size() >= kHanBytes && part.size() > kHanBytes &&
        creature.compare(creature.size() - kHanBytes, kHanBytes, part, 0, kHanBytes) == 0) {
        return creature + std::string(part.substr(kHanBytes));
    }
    return creature + std::string(part);
}

} // namespace

// Fills the catalog up to total with creature drops. It counts the items already there in sections
// above zero, then adds drops until the count is reached; with total already met it adds none. It
// has to run after the other counted items are in, since anything added to such a section later
// pushes the count past total.
void addCreatureDrops(Catalog &catalog, int total) {
    catalog.beginSection(section::creatureParts);
    int positives = 0;
    for (const Item &item : catalog.items()) {
        positives += item.section > 0 ? 1 : 0;
    }
    const std::vector<Creature> &list = creatures();
    for (std::size_t i = 0; positives < total; ++i) {
        // Each creature supplies four drops in a row: i = 9 is creature 2, part 1. The total can
        // stop the loop partway through a creature. If the creatures run out first, at() throws
        // std::out_of_range, so too large a total fails loudly.
        const Creature &cr = list.at(i / 4);
        const Term &part = cr.animal->parts[i % 4];
        Item &m =
            addMaterial(catalog, "drop/" + slug(enJoin(cr.en, part.en)), Family::CreaturePart,
                        enJoin(cr.en, part.en), joinOverlapping(cr.zh, part.zh), cr.habitat->tier,
                        IconKind::Material, cr.animal->rgb, cr.habitat->tint);
        m.price = 20 + 60 * cr.habitat->tier;
        m.origin = "由" + cr.zh + "掉落";
        // All drops of one creature carry the same fieldSet name, built from the creature alone
        // without the part.
        m.fieldSet = "drop/" + slug(cr.en);
        ++positives;
    }
}

// Goes straight to catalog.add() and not through addMaterial, so no tier price or Want is set for
// this entry.
void addBlank(Catalog &catalog) {
    catalog.beginSection(section::blank);
    Item &blank = catalog.add("blank", Family::Blank, "", "");
    blank.icon = {IconKind::Blank, {0, 0, 0}, {0, 0, 0}, 16, 16, 0, {}};
}

// Adds a stronger copy of every broadsword, shortsword and bow. All three must already be in the
// catalog for every entry of metals(), including metals without ore, because each base key is
// looked up with at().
void addMasterworkVariants(Catalog &catalog) {
    // Masterwork pieces are the same weapons, honed: same look, a little stronger, dearer.
    std::vector<std::string> bases;
    for (const char *group : {"broadsword/", "shortsword/", "bow/"}) {
        for (const Metal &m : metals()) {
            bases.push_back(group + slug(m.name.en));
        }
    }
    catalog.beginSection(section::variants);
    for (const std::string &baseKey : bases) {
        // Taken by value, so the base item's data stays usable however the catalog stores items
        // when the next one is added.
        Item copy = catalog.at(baseKey);
        Item &v = catalog.add("masterwork/" + baseKey, copy.family,
                              enJoin("Masterwork", copy.english), cat("精工", copy.chinese));
        v.fields = copy.fields;
        v.tier = copy.tier;
        // One step rarer than the base, capped at 10: tier 9 gives 10, and tier 10 stays at 10.
        v.rarity = copy.tier < 10 ? copy.tier + 1 : 10;
        v.price = copy.price * 2;
        v.wantsRarity = Want::must;
        v.wantsValue = Want::must;
        v.wantsDescription = Want::likely;
        // Must follow the copy of fields, which would otherwise put the old damage back. Integer
        // arithmetic drops the fraction and the extra 1 guarantees a gain even for small values:
        // 15 becomes 165 / 10 + 1 = 17, and 1 becomes 2. std::stoi throws if the base weapon has
        // no numeric damage.
        v.set(Field::damage, std::stoi(copy[Field::damage]) * 11 / 10 + 1);
        v.icon = copy.icon;
        // Set after the icon is copied, since the assignment above replaces the whole icon,
        // including this link to the base item.
        v.icon.sharedWith = baseKey;
        // Consumes the base weapon itself plus 2 + tier of a honing material, so a tier 4 sword
        // takes 6 whetstones. The rfind call with position 0 tests for the "bow/" prefix, and bows
        // take string instead. From tier 5 the work moves to the moonsilver anvil.
        v.recipe = RecipePlan{
            {copy.tier >= 5 ? "station/moonsilver-anvil" : "station/anvil"},
            {{baseKey, 1},
             {baseKey.rfind("bow/", 0) == 0 ? "basic/string" : "basic/whetstone", 2 + copy.tier}}};
        v.wantsRecipe = Want::must;
    }
}
