// Potions, food, pets, mounts, boss offerings and the gadgets a player holds and uses.
#include "families.h"
#include "prng.h"

namespace {

// Adds an item to the catalog, gives it the defaults shared by the usables here, and returns the
// catalog's own entry, so whatever a caller sets afterwards lands in the stored item. Callers
// finish one item before adding the next and do not hold the reference across a later add. The
// strings are taken by value and moved on, so a caller that passes a named key can still use it
// afterwards.
Item &addUsable(Catalog &c, std::string key, Family family, std::string english,
                std::string chinese, int useSpeed, int tier, IconKind icon, Rgb base, Rgb accent) {
    Item &u = c.add(std::move(key), family, std::move(english), std::move(chinese));
    u.set(Field::useSpeed, useSpeed);
    // One number drives tier, rarity and price together. A caller that wants them to differ has to
    // overwrite a field after this returns, as the mounts do with their price.
    u.tier = tier;
    u.rarity = tier;
    // A quarter of the tier's usual price plus a flat 50, so even the lowest tier costs something.
    // If tierPrice gave 1000, the price would be 300.
    u.price = tierPrice(tier) / 4 + 50;
    // These three are starting points. Flasks and food lower the wish for a rarity and pets and
    // mounts raise it, while toys, kites and minecarts lower the one for a description.
    u.wantsRarity = Want::likely;
    u.wantsValue = Want::must;
    u.wantsDescription = Want::must;
    u.icon = {icon, base, accent, 0, 0, 0, {}};
    return u;
}

// Gives an item a recipe made at a single station, replacing any plan it already had. The yield
// and the made-anywhere flag are left at RecipePlan's own defaults. Gadgets build their plan
// directly instead, since some of them set those two as well.
void brew(Item &item, std::vector<Ingredient> ingredients, std::string station,
          Want want = Want::likely) {
    item.recipe = RecipePlan{{std::move(station)}, std::move(ingredients)};
    // Pets and hair dyes rely on the default of likely. Potions, flasks, food and boss offerings
    // pass must.
    item.wantsRecipe = want;
}

struct Effect {
    // Kept apart from the name because the two can differ: the key "deepbreath" belongs to the
    // potion called Deepdive. Changing the shown name therefore leaves the key alone.
    std::string_view key; // the potion's catalog key, after "potion/"
    Term name;            // what it does, as a player calls it
    // Zero-based position in herbs(), used without a bounds check. The table goes up to 15, so
    // herbs() needs at least 16 entries, and reordering that list changes what the potions are
    // brewed from.
    int herb;             // index of the herb brewed in
};

// Fills the potions section with three groups: effect potions, healing flasks and cooked dishes.
// Tiers, fish, colours and food buffs are worked out from table positions, so a row inserted in
// the middle alters the items after it. New rows disturb least at the end of a table.
void addPotions(Catalog &c) {
    c.beginSection(section::potions);
    const Effect effects[] = {{"stoneskin", {"Stoneskin", "石肤"}, 3},
                              {"quickstep", {"Quickstep", "疾步"}, 0},
                              {"deepbreath", {"Deepdive", "潜水"}, 15},
                              {"nightsight", {"Nightsight", "夜视"}, 2},
                              {"glowskin", {"Glowlight", "荧光"}, 8},
                              {"featherstep", {"Featherlight", "轻身"}, 4},
                              {"oresight", {"Oresight", "寻矿"}, 11},
                              {"mason", {"Mason", "巧匠"}, 6},
                              {"keen-eye", {"Keen Eye", "锐目"}, 12},
                              {"bramblehide", {"Bramblehide", "荆甲"}, 6},
                              {"tracker", {"Tracker", "追踪"}, 13},
                              {"skyward", {"Skyward", "浮空"}, 9},
                              {"firebelly", {"Emberward", "御火"}, 5},
                              {"frostward", {"Frostward", "御寒"}, 4},
                              {"heartroot", {"Strongheart", "强心"}, 10},
                              {"steadfast", {"Steadfast", "坚毅"}, 3},
                              {"fury", {"Fury", "狂怒"}, 10},
                              {"focus", {"Focus", "专注"}, 2},
                              {"wellspring", {"Wellspring", "泉涌"}, 15},
                              {"beastcall", {"Beastcall", "唤兽"}, 7},
                              {"hidden", {"Hidden", "隐匿"}, 13},
                              {"tranquil", {"Tranquil", "宁静"}, 1},
                              {"angler", {"Angler", "渔夫"}, 15},
                              {"echo", {"Echo", "回声"}, 9},
                              {"warding", {"Warding", "守护"}, 12},
                              {"swiftfin", {"Swiftfin", "迅鳍"}, 15},
                              {"lucky", {"Lucky", "幸运"}, 1},
                              {"mending", {"Mending", "愈合"}, 0}};
    // Counts rows for the tier and the fish. The tier is 1 + i % 5, so it cycles from 1 to 5 down
    // the table: Stoneskin gets 1, Nightsight 4, Glowlight 5, and Featherlight is back at 1.
    int i = 0;
    for (const Effect &e : effects) {
        const Herb &h = herbs()[e.herb];
        std::string key = "potion/" + std::string(e.key);
        Item &p =
            addUsable(c, key, Family::Potion, enJoin(e.name.en, "Potion"), cat(e.name.zh, "药水"),
                      17, 1 + i % 5, IconKind::Potion, h.rgb, {150, 110, 70});
        p.flag(Field::isConsumable);
        // The buff is named by the potion's own key with a # in front, such as
        // "#potion/stoneskin". Building both from the same string keeps them in step when a key is
        // renamed.
        p[Field::buffId] = "#" + key;
        // The habitat repeats every 12 potions, and so would i * 5 % 12, which would give the same
        // fish again. Adding i / 12 moves the kind on by one each lap: potion 1 takes habitat 1
        // with kind 5, potion 13 takes habitat 1 with kind 66 % 12 = 6. Each potion thus needs a
        // fish of its own.
        brew(p,
             {{"basic/bottled-water", 1},
              {"herb/" + slug(h.name.en), 1},
              {"fish/" + slug(habitats()[i % 12].name.en) + "-" +
                   slug(fishKinds()[(i * 5 + i / 12) % 12].en),
               1}},
             "station/alchemy", Want::must);
        ++i;
    }
    // The blank third entry is the ordinary flask, which has no size word. It must stay between
    // Small and Greater, because the position sets both the tier and the amount of herb.
    const Term sizes[] = {{"Minor", "微型"}, {"Small", "小型"}, {"", ""}, {"Greater", "大型"}};
    const Term flasks[] = {{"Vitality Flask", "活力药瓶"},
                           {"Mana Flask", "法力药瓶"},
                           {"Restoration Flask", "复原药瓶"}};
    // Runs parallel to flasks, so a new kind of flask needs a liquid colour at the same position
    // and a higher limit in the outer loop.
    const Rgb liquids[] = {{220, 40, 60}, {60, 90, 230}, {200, 80, 220}};
    for (int f = 0; f < 3; ++f) {
        for (int s = 0; s < 4; ++s) {
            std::string english = enJoin(sizes[s].en, flasks[f].en);
            // The tier is s * 2 + f, running from 0 for the Minor Vitality Flask to 3 * 2 + 2 = 8
            // for the Greater Restoration Flask. Tiers overlap between kinds: Small Vitality and
            // Minor Restoration both come out at 2.
            Item &p = addUsable(c, "flask/" + slug(english), Family::Healing, english,
                                cat(sizes[s].zh, flasks[f].zh), 17, s * 2 + f, IconKind::Potion,
                                liquids[f], {160, 120, 80});
            p.flag(Field::isConsumable);
            p.wantsRarity = Want::maybe;
            // The herb index s * 3 + f runs from 0 to 11 without repeating, so no two flasks share
            // a herb, and the amount grows with the size. Small Mana, with s = 1 and f = 1, takes
            // two of herb 4.
            brew(p,
                 {{"basic/bottled-water", 1}, {"herb/" + slug(herbs()[s * 3 + f].name.en), 1 + s}},
                 "station/alchemy", Want::must);
        }
    }
    // Each dish is cooked from what its name says, seasoned as a cook would.
    struct Dish {
        Term name;
        std::vector<Ingredient> recipe;
    };
    // The order matters, since the buff given below depends on a dish's position and not on its
    // ingredients. Ingredient keys are written out by hand, so a change to how another family
    // spells its keys has to be carried over here.
    const Dish dishes[] = {
        {{"Berry Pie", "浆果派"},
         {{"cook/berry", 3}, {"cook/flour", 2}, {"cook/sugar", 1}, {"cook/butter", 1}}},
        {{"Mushroom Stew", "蘑菇炖汤"},
         {{"cook/mushroom", 3}, {"cook/potato", 1}, {"cook/onion", 1}, {"cook/salt", 1}}},
        {{"Roast Boar", "烤野猪肉"}, {{"cook/raw-meat", 3}, {"cook/pepper", 1}, {"cook/salt", 1}}},
        {{"Fish Soup", "鱼汤"}, {{"fish/marsh-catfish", 2}, {"cook/onion", 1}, {"cook/salt", 1}}},
        {{"Honey Bread", "蜂蜜面包"}, {{"cook/flour", 3}, {"cook/honey", 1}, {"cook/milk", 1}}},
        {{"Pumpkin Porridge", "南瓜粥"},
         {{"cook/pumpkin", 2}, {"cook/rice", 1}, {"cook/sugar", 1}}},
        {{"Apple Tart", "苹果挞"},
         {{"cook/apple", 2}, {"cook/flour", 2}, {"cook/butter", 1}, {"cook/sugar", 1}}},
        {{"Sushi Platter", "寿司拼盘"},
         {{"cook/rice", 2}, {"cook/fish-fillet", 1}, {"cook/salt", 1}}},
        {{"Dumplings", "饺子"}, {{"cook/flour", 2}, {"cook/raw-meat", 1}, {"cook/carrot", 1}}},
        {{"Noodle Soup", "汤面"}, {{"cook/noodles", 2}, {"cook/egg", 1}, {"cook/onion", 1}}},
        {{"Fried Egg", "煎蛋"}, {{"cook/egg", 2}, {"cook/butter", 1}, {"cook/salt", 1}}},
        {{"Seafood Stew", "海鲜炖汤"},
         {{"cook/fish-fillet", 2}, {"cook/potato", 1}, {"cook/onion", 1}}}};
    // The counter is shared with the potion loop and must go back to zero, or the dishes would
    // start with the wrong colours and buffs.
    i = 0;
    for (const Dish &d : dishes) {
        // Steps of 7 through 30 colours do not repeat within the table, because 7 and 30 share no
        // factor. Dish 5 takes colour 36 % 30 = 6.
        Item &f = addUsable(c, "food/" + slug(d.name.en), Family::Food, std::string(d.name.en),
                            std::string(d.name.zh), 17, 1, IconKind::Food,
                            colours()[(i * 7 + 1) % 30].rgb, {90, 150, 60});
        f.flag(Field::isConsumable);
        // The first eight dishes, up to Sushi Platter at position 7, give well-fed. Dumplings at 8
        // and the rest give hearty.
        f.wantsRarity = Want::maybe;
        // Every meal gives the same well-fed feeling; richer dishes give the stronger one.
        f[Field::buffId] = i < 8 ? "#buff/well-fed" : "#buff/hearty";
        brew(f, d.recipe, "station/cooking-pot", Want::must);
        ++i;
    }
}

// What each pet likes best; its bell comes with a handful.
std::string favouriteTreat(const Term &pet, int index) {
    const std::pair<std::string_view, std::string_view> kTreats[] = {
        {"Fox", "cook/raw-meat"},         {"Puppy", "basic/bone"},
        {"Owlet", "critter/grasshopper"}, {"Hedgehog", "critter/ladybird"},
        {"Bunny", "cook/carrot"},         {"Lamb", "cook/wheat"},
        {"Piglet", "cook/potato"},        {"Chick", "critter/grasshopper"},
        {"Ferret", "cook/egg"},           {"Squirrel", "cook/cocoa-bean"},
        {"Frog", "critter/dragonfly"},    {"Mouse", "cook/cheese"},
        {"Panda", "wood/bamboo"},         {"Koala", "cook/tea-leaves"},
        {"Sloth", "cook/plum"},           {"Raccoon", "cook/apple"},
        {"Gecko", "critter/grasshopper"}, {"Parrot", "cook/berry"},
        {"Hamster", "cook/corn"},         {"Firefly", "cook/honey"}};
    for (const auto &[name, treat] : kTreats) {
        if (pet.en == name) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix. Bugs need it because their catalog keys carry a colour that the
            // table leaves out.
            if (treat.rfind("critter/", 0) == 0) {
                // A bug of one colour, the pet's own choice.
                const Colour &col = colours()[(index * 4) % 15];
                // The 8 is the length of "critter/", so substr leaves just the bug's name and the
                // colour goes in front of it. At index 5 the colour is 20 % 15 = 5, and a
                // grasshopper becomes "critter/", that colour's slug, then "-grasshopper".
                return "critter/" + slug(col.name.en) + "-" + std::string(treat.substr(8));
            }
            return std::string(treat);
        }
    }
    // Everyone else (kitten, turtle, duckling, penguin, seal, otter) likes fish.
    return "fish/" + slug(habitats()[(index * 5) % 12].name.en) + "-" +
           slug(fishKinds()[(index * 7) % 12].en);
}

// Adds a bell for each pet and reins for each mount, both under the pets section. Each one's buff
// is its own key with a # in front, the same scheme as the effect potions.
void addCompanions(Catalog &c) {
    c.beginSection(section::pets);
    int i = 0;
    for (const Term &pet : petAnimals()) {
        std::string key = "pet/" + slug(pet.en);
        // The tier cycles from 2 to 6 with the pet's position, so neighbours in the list differ in
        // rarity and price.
        Item &p =
            addUsable(c, key, Family::Pet, enJoin(pet.en, "Bell"), cat(pet.zh, "铃铛"), 20,
                      2 + i % 5, IconKind::Critter, colours()[(i * 11) % 30].rgb, {230, 190, 70});
        // Replaces the icon kind given in the call above: every third bell, starting with the
        // first, shows a critter and the others a coin. The colours set there are kept.
        p.icon.kind = i % 3 == 0 ? IconKind::Critter : IconKind::Coin;
        p.wantsRarity = Want::must;
        p[Field::buffId] = "#" + key;
        std::string treat = favouriteTreat(pet, i);
        // A bell takes three of a bug but five of any other treat. The prefix test works here
        // because favouriteTreat keeps "critter/" at the front of the key it builds.
        brew(p, {{"basic/bell", 1}, {treat, treat.rfind("critter/", 0) == 0 ? 3 : 5}},
             "station/tinker");
        ++i;
    }
    // Starts again at zero so that mount tiers and colours count from the first mount, not from
    // the end of the pets.
    i = 0;
    for (const Term &mount : mountAnimals()) {
        std::string key = "mount/" + slug(mount.en);
        // A mount is called up by its reins, and named for them.
        Item &m = addUsable(c, key, Family::Mount, enJoin(mount.en, "Reins"), cat(mount.zh, "缰绳"),
                            20, 3 + i * 7 / 14, IconKind::Critter,
                            animals()[(i * 4) % animals().size()].rgb, {150, 90, 50});
        m.wantsRarity = Want::must;
        m[Field::buffId] = "#" + key;
        // Mounts cost the full tier price instead of the quarter plus 50 from addUsable. The tier
        // expression is repeated from the call above, so both have to change together or price and
        // rarity drift apart.
        m.price = tierPrice(3 + i * 7 / 14);
        ++i;
    }
}

// Adds the boss offerings and then the hair dyes. It begins no section of its own, so in the order
// used by addUsables its items follow the mounts while pets is still the latest section begun.
void addOfferings(Catalog &c) {
    struct Offering {
        Term name;
        IconKind icon;
        Rgb base;
        std::vector<Ingredient> recipe;
    };
    // Listed from the lowest tier to the highest: a row's position gives tier 2 + i, from 2 for
    // the Bramble Offering to 7 for the Void Sigil, and also decides the altar.
    const Offering offerings[] = {{{"Bramble Offering", "荆棘祭品"},
                                   IconKind::Plant,
                                   {110, 90, 60},
                                   {{"basic/thorn", 15}, {"wood/bramble", 10}}},
                                  {{"Frozen Horn", "冰封号角"},
                                   IconKind::Hook,
                                   {170, 220, 250},
                                   {{"essence/frost", 10}, {"bar/frostglass", 5}}},
                                  {{"Cracked Idol", "破裂神像"},
                                   IconKind::Statue,
                                   {150, 140, 130},
                                   {{"block/basalt", 30}, {"gem/onyx", 2}}},
                                  {{"Swamp Lily", "沼泽百合"},
                                   IconKind::Plant,
                                   {220, 200, 230},
                                   {{"herb/mirecap", 6}, {"herb/tidekelp", 6}}},
                                  {{"Storm Lens", "风暴透镜"},
                                   IconKind::Gem,
                                   {110, 130, 230},
                                   {{"essence/lightning", 8}, {"part/lens", 1}}},
                                  {{"Void Sigil", "虚空印记"},
                                   IconKind::Coin,
                                   {80, 40, 110},
                                   {{"bar/voidcrystal", 6}, {"essence/shadow", 10}}}};
    int i = 0;
    for (const Offering &o : offerings) {
        Item &u =
            addUsable(c, "offering/" + slug(o.name.en), Family::BossSummon, std::string(o.name.en),
                      std::string(o.name.zh), 45, 2 + i, o.icon, o.base, {200, 170, 90});
        u.flag(Field::isConsumable);
        // The first three offerings are made at the bone altar and the later three at the void
        // altar, so a row inserted early pushes one across.
        brew(u, o.recipe, i < 3 ? "station/bone-altar" : "station/void-altar", Want::must);
        ++i;
    }
    const Term dyes[] = {{"Rainbow Hair Dye", "彩虹染发剂"},
                         {"Silver Hair Dye", "银色染发剂"},
                         {"Ember Hair Dye", "余烬染发剂"}};
    i = 0;
    for (const Term &d : dyes) {
        // The dyes take colours 0, 9 and 18 from the shared list for their icons. These are
        // separate from the dye ingredients chosen below.
        Item &u = addUsable(c, "hair-dye/" + slug(d.en), Family::HairDye, std::string(d.en),
                            std::string(d.zh), 34, 2, IconKind::Dye, colours()[i * 9].rgb,
                            {230, 230, 230});
        u.flag(Field::isConsumable);
        // Matched to dyes by position, so each new hair dye needs an entry here too. Without one,
        // colourings[i] would read past the end.
        const std::vector<Ingredient> colourings[] = {
            {{"dye/red", 1}, {"dye/yellow", 1}, {"dye/blue", 1}},
            {{"dye/silver", 2}},
            {{"herb/emberweed", 3}}};
        // The bottle of water is common to all the hair dyes and goes first, with the dye's own
        // colouring added behind it.
        std::vector<Ingredient> parts{{"basic/bottled-water", 1}};
        parts.insert(parts.end(), colourings[i].begin(), colourings[i].end());
        brew(u, parts, "station/dye-vat");
        ++i;
    }
}

struct Gadget {
    Term name;
    IconKind icon;
    int useSpeed;
};

// Adds a group of gadgets that share one recipe and station. The group name becomes the front of
// each key, and the names "toy" and "paint-tool" also switch on special handling, so renaming
// either group changes more than its keys.
void addGadgetList(Catalog &c, std::string_view group, std::initializer_list<Gadget> list, int tier,
                   std::vector<Ingredient> recipe, std::string station) {
    int i = 0;
    for (const Gadget &g : list) {
        // The tier goes round in threes from the given base: recall items start at 3, so they get
        // 3, 4, 5 and then 3 again. The base also shifts the colour, so item 1 of the wiring
        // group, with base 2, takes colour 13 + 2 = 15.
        Item &u =
            addUsable(c, std::string(group) + "/" + slug(g.name.en), Family::Gadget,
                      std::string(g.name.en), std::string(g.name.zh), g.useSpeed, tier + i % 3,
                      g.icon, colours()[(i * 13 + tier) % 30].rgb, {110, 90, 70});
        // Toys and simple tools are put together anywhere.
        u.recipe = RecipePlan{{station}, recipe, 1, group == "toy" || group == "paint-tool"};
        u.wantsRecipe = Want::maybe;
        if (group == "toy") {
            u.wantsDescription = Want::likely; // a toy is for play, as everyone knows
        }
        ++i;
    }
}

// Fills the gadgets section, partly through addGadgetList for groups with a common recipe and
// partly through loops of its own where the ingredients follow the metal, wood or colour. Key
// prefixes such as "umbrella/" and "hand-lantern/" keep apart items that use the same colour.
void addGadgets(Catalog &c) {
    c.beginSection(section::gadgets);
    for (const Metal &m : metals()) {
        Item &u = addUsable(c, "hook/" + slug(m.name.en), Family::Gadget,
                            enJoin(m.name.en, "Grappling Hook"), cat(m.name.zh, "钩爪"), 20, m.tier,
                            IconKind::Hook, m.base, {140, 140, 150});
        // Only metals with ore are given a bar of their own. The rest use flint at tier 0 and
        // dragon bone at higher tiers, so no recipe asks for the bar of a metal without ore.
        std::string bar = m.hasOre      ? "bar/" + slug(m.name.en)
                          : m.tier == 0 ? "basic/flint"
                                        : "basic/dragon-bone";
        // The hook hangs on a chain of its own metal.
        std::string chain = m.hasOre ? "chain/" + slug(m.name.en) : "basic/chain";
        u.recipe = RecipePlan{{"station/anvil"}, {{bar, 12}, {chain, 3}}};
        u.wantsRecipe = Want::likely;
    }
    for (const Wood &w : woods()) {
        // Works out the wood's position from its address. This holds only while woods() returns
        // the same contiguous storage on each call and the loop variable stays a reference; with a
        // copy the subtraction would be meaningless.
        std::size_t i = static_cast<std::size_t>(&w - woods().data());
        // Every three woods share a tier: positions 0 to 2 give tier 0, 3 to 5 give tier 1, and so
        // on. Reordering the woods therefore changes the rods' rarity and price.
        Item &u =
            addUsable(c, "rod/" + slug(w.prefix.en), Family::Gadget,
                      enJoin(w.prefix.en, "Fishing Rod"), cat(w.prefix.zh, "鱼竿"), 8,
                      static_cast<int>(i) / 3, IconKind::FishingRod, w.colour, {220, 220, 220});
        // Bamboo is recognised by its raw name and given a fixed key, while other woods build
        // theirs from the prefix. The rod's own key uses the prefix in both cases.
        u.recipe =
            RecipePlan{{"station/workbench"},
                       {{w.raw.en == "Bamboo" ? "wood/bamboo" : "wood/" + slug(w.prefix.en), 8},
                        {"basic/string", 1}}};
        u.wantsRecipe = Want::likely;
    }
    addGadgetList(c, "bucket",
                  {{{"Empty Bucket", "空桶"}, IconKind::Bucket, 15},
                   {{"Water Bucket", "水桶"}, IconKind::Bucket, 15},
                   {{"Lava Bucket", "岩浆桶"}, IconKind::Bucket, 15},
                   {{"Honey Bucket", "蜂蜜桶"}, IconKind::Bucket, 15},
                   {{"Milk Bucket", "牛奶桶"}, IconKind::Bucket, 15},
                   {{"Oil Bucket", "油桶"}, IconKind::Bucket, 15}},
                  0, {{"bar/zinc", 3}}, "station/anvil");
    addGadgetList(c, "recall",
                  {{{"Recall Mirror", "回城镜"}, IconKind::Coin, 90},
                   {{"Pocket Mirror", "袖珍镜"}, IconKind::Coin, 75},
                   {{"Travel Conch", "旅行海螺"}, IconKind::Hook, 80},
                   {{"Homing Lantern", "归途提灯"}, IconKind::Lamp, 60}},
                  3, {{"gem/diamond", 2}, {"bar/moonsilver", 8}}, "station/altar");
    addGadgetList(c, "wiring",
                  {{{"Red Wrench", "红色扳手"}, IconKind::Key, 15},
                   {{"Blue Wrench", "蓝色扳手"}, IconKind::Key, 15},
                   {{"Green Wrench", "绿色扳手"}, IconKind::Key, 15},
                   {{"Yellow Wrench", "黄色扳手"}, IconKind::Key, 15},
                   {{"Wire Cutter", "剪线钳"}, IconKind::Key, 15},
                   {{"Soldering Iron", "烙铁"}, IconKind::Wand, 15},
                   {{"Circuit Tester", "电路测试仪"}, IconKind::Wand, 15},
                   {{"Lever Puller", "拉杆器"}, IconKind::Key, 15}},
                  2, {{"bar/chrome", 5}, {"part/wire", 2}}, "station/tinker");
    addGadgetList(c, "paint-tool",
                  {{{"Paintbrush", "油漆刷"}, IconKind::Wand, 15},
                   {{"Paint Roller", "油漆滚筒"}, IconKind::Hammer, 15},
                   {{"Paint Scraper", "刮刀"}, IconKind::Dagger, 15},
                   {{"Spray Can", "喷漆罐"}, IconKind::Dye, 12},
                   {{"Palette Knife", "调色刀"}, IconKind::Dagger, 15},
                   {{"Stencil Kit", "模板套装"}, IconKind::Bag, 20}},
                  1, {{"wood/pine", 4}, {"basic/bristle", 2}}, "station/workbench");
    addGadgetList(c, "instrument",
                  {{{"Harp", "竖琴"}, IconKind::MusicBox, 12},
                   {{"Lute", "鲁特琴"}, IconKind::MusicBox, 12},
                   {{"Flute", "长笛"}, IconKind::Wand, 12},
                   {{"Drum", "鼓"}, IconKind::MusicBox, 18},
                   {{"Horn", "号角"}, IconKind::Hook, 24},
                   {{"Guitar", "吉他"}, IconKind::MusicBox, 12},
                   {{"Violin", "小提琴"}, IconKind::MusicBox, 12},
                   {{"Ocarina", "陶笛"}, IconKind::Potion, 12},
                   {{"Tambourine", "铃鼓"}, IconKind::Coin, 14},
                   {{"Banjo", "班卓琴"}, IconKind::MusicBox, 12},
                   {{"Accordion", "手风琴"}, IconKind::MusicBox, 16},
                   {{"Bagpipe", "风笛"}, IconKind::Bag, 20}},
                  1, {{"wood/maple", 10}, {"basic/string", 3}}, "station/sawmill");
    addGadgetList(c, "net",
                  {{{"Bug Net", "捕虫网"}, IconKind::FishingRod, 25},
                   {{"Silk Bug Net", "丝绸捕虫网"}, IconKind::FishingRod, 23},
                   {{"Golden Bug Net", "金色捕虫网"}, IconKind::FishingRod, 21}},
                  1, {{"wood/birch", 6}, {"basic/silk", 4}}, "station/loom");
    // Takes every third colour, 0, 3, 6, 9 and 12, and asks for cloth of the same colour.
    for (int i = 0; i < 5; ++i) {
        const Colour &col = colours()[i * 3];
        Item &u = addUsable(c, "umbrella/" + slug(col.name.en), Family::Gadget,
                            enJoin(col.name.en, "Umbrella"), cat(col.name.zh, "雨伞"), 20, 1,
                            IconKind::Hook, col.rgb, {90, 70, 50});
        u.recipe =
            RecipePlan{{"station/sewing"}, {{"cloth/" + slug(col.name.en), 5}, {"wood/bamboo", 2}}};
        u.wantsRecipe = Want::maybe;
    }
    // Uses the first eight colours, and the recipe needs a torch in each of them. The final true
    // lets the lantern be put together anywhere, as with toys.
    for (int i = 0; i < 8; ++i) {
        const Colour &col = colours()[i];
        Item &u = addUsable(c, "hand-lantern/" + slug(col.name.en), Family::Gadget,
                            enJoin(col.name.en, "Hand Lantern"), cat(col.name.zh, "提灯"), 15, 1,
                            IconKind::Lamp, col.rgb, {80, 70, 60});
        u.recipe = RecipePlan{{"station/workbench"},
                              {{"basic/glass-bottle", 1}, {"torch/" + slug(col.name.en), 1}},
                              1,
                              true};
        u.wantsRecipe = Want::likely;
    }
    // Carries on at colour 8, where the hand lanterns stop, and ends at 19, so no kite shares a
    // colour with a lantern.
    for (int i = 8; i < 20; ++i) {
        const Colour &col = colours()[i];
        Item &u =
            addUsable(c, "kite/" + slug(col.name.en), Family::Gadget, enJoin(col.name.en, "Kite"),
                      cat(col.name.zh, "风筝"), 25, 1, IconKind::Banner, col.rgb, {240, 240, 240});
        u.recipe =
            RecipePlan{{"station/loom"}, {{"cloth/" + slug(col.name.en), 3}, {"basic/string", 2}}};
        u.wantsRecipe = Want::maybe;
        u.wantsDescription = Want::likely; // a kite needs no explaining
    }
    // Starts at 1 to leave out the first metal, and needs metals() to hold at least 11. Unlike the
    // hooks, the recipe names a bar without asking hasOre, so the range must cover only metals
    // that have one.
    for (int i = 1; i <= 10; ++i) {
        const Metal &m = metals()[i];
        Item &u = addUsable(c, "minecart/" + slug(m.name.en), Family::Gadget,
                            enJoin(m.name.en, "Minecart"), cat(m.name.zh, "矿车"), 20, m.tier,
                            IconKind::Chest, m.base, {60, 60, 60});
        u.recipe =
            RecipePlan{{"station/anvil"}, {{"bar/" + slug(m.name.en), 15}, {"part/bearing", 4}}};
        u.wantsRecipe = Want::likely;
        u.wantsDescription = Want::likely;
    }
    addGadgetList(c, "farming",
                  {{{"Watering Can", "洒水壶"}, IconKind::Bucket, 20},
                   {{"Sickle", "镰刀"}, IconKind::Axe, 18},
                   {{"Hoe", "锄头"}, IconKind::Pickaxe, 22},
                   {{"Rake", "耙子"}, IconKind::Pickaxe, 22},
                   {{"Shears", "剪刀"}, IconKind::Dagger, 16},
                   {{"Trowel", "泥铲"}, IconKind::Dagger, 16},
                   {{"Seed Spreader", "播种器"}, IconKind::Bag, 24},
                   {{"Pruning Hook", "修枝钩"}, IconKind::Hook, 20}},
                  0, {{"bar/bronze", 4}, {"wood/oak", 3}}, "station/anvil");
    addGadgetList(c, "toy",
                  {{{"Bubble Wand", "泡泡棒"}, IconKind::Wand, 10},
                   {{"Party Horn", "派对号角"}, IconKind::Hook, 20},
                   {{"Kazoo", "卡祖笛"}, IconKind::Wand, 14},
                   {{"Snow Globe", "雪花球"}, IconKind::Gem, 30},
                   {{"Pinwheel", "风车"}, IconKind::Thrown, 12},
                   {{"Spinning Top", "陀螺"}, IconKind::Yoyo, 26},
                   {{"Rubber Duck", "橡皮鸭"}, IconKind::Critter, 30},
                   {{"Kaleidoscope", "万花筒"}, IconKind::Staff, 40},
                   {{"UFO", "UFO"}, IconKind::Coin, 30}},
                  0, {{"basic/sponge", 2}}, "station/tinker");
    // Drones go by their model codes in both languages.
    const char *drones[] = {"BX-3",  "Q-7",  "MK-4", "ZR-1",  "TX-9", "VX-5", "K-12", "LM-2",
                            "RX-40", "P-88", "JX-6", "S-100", "GX-2", "NX-7", "CT-5", "DV-8"};
    int i = 0;
    for (const char *code : drones) {
        // The code goes into the key as it stands, without slug, giving "drone/BX-3". The tier
        // climbs slowly from 3 to 10 across the list: drone 5 gets 3 + 35 / 15 = 5, and the last,
        // at 15, gets 3 + 7 = 10.
        Item &u = addUsable(c, std::string("drone/") + code, Family::Gadget, code, code, 30,
                            3 + i * 7 / 15, IconKind::Critter, {150, 160, 170},
                            colours()[(i * 7) % 30].rgb);
        // Circuit boards go up by one every four drones, from one for the first four to 1 + 15 / 4
        // = 4 for the last four. The other parts stay the same.
        u.recipe =
            RecipePlan{{"station/tinker"},
                       {{"part/circuit-board", 1 + i / 4}, {"bar/chrome", 6}, {"part/battery", 1}}};
        u.wantsRecipe = Want::likely;
        ++i;
    }
    // Chime stones that sound one note each; players call them by the note.
    const char *notes[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    i = 0;
    for (const char *note : notes) {
        // The key keeps the note's capital letter, as in "note/Do". Colours are taken four apart,
        // so the last note reaches index 24.
        Item &u = addUsable(c, std::string("note/") + note, Family::Gadget, note, note, 12, 1,
                            IconKind::Gem, colours()[i * 4].rgb, {240, 240, 240});
        // Each note is cut from the gem at its own position, so gems() needs at least seven
        // entries and its order decides which stone sounds which note.
        u.recipe = RecipePlan{{"station/jeweler"}, {{"gem/" + slug(gems()[i].name.en), 1}}};
        u.wantsRecipe = Want::maybe;
        ++i;
    }
    const char *dice[] = {"D4", "D6", "D8", "D10", "D12", "D20"};
    i = 0;
    for (const char *die : dice) {
        Item &u = addUsable(c, std::string("die/") + die, Family::Gadget, die, die, 20, 1,
                            IconKind::Block, {236, 232, 220}, {40, 40, 40});
        // One piece of ivory makes one die, whatever its number of sides, and the final true
        // allows it to be made anywhere.
        u.recipe = RecipePlan{{"station/workbench"}, {{"basic/ivory", 1}}, 1, true};
        u.wantsRecipe = Want::maybe;
        ++i;
    }
}

} // namespace

// Adds all the usables in a fixed order. The order counts because addOfferings begins no section
// and relies on addCompanions having run just before it; moved after addGadgets, its items would
// follow the gadgets section instead.
void addUsables(Catalog &catalog) {
    addPotions(catalog);
    addCompanions(catalog);
    addOfferings(catalog);
    addGadgets(catalog);
}
