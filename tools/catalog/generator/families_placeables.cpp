// Everything a player places in the world: blocks, walls, furniture, stations, lights,
// decorations and traps. Tile and wall numbers are given out later by type.
#include "families.h"
#include "prng.h"

namespace {

// A placeable names its tile type; items of one type (all chairs) share a tile number.
Item &addPlaceable(Catalog &c, std::string key, Family family, std::string english,
                   std::string chinese, std::string tileType, IconKind icon, Rgb base, Rgb accent) {
    // The string arguments are taken by value, so a caller can pass the same key as both the item
    // key and the tile type and still use its own copy afterwards. The reference returned by add
    // is what gets filled in here and handed back. The functions below finish with one item before
    // they add the next.
    Item &p = c.add(std::move(key), family, std::move(english), std::move(chinese));
    p.flag(Field::isConsumable);
    // The tile is stored as a symbolic name, not a number. Two items that pass the same tileType
    // get identical text here, for example "#platform" for a wooden and a metal platform, and that
    // shared text is what puts them on one tile. Changing the string at one call site splits that
    // item from its group.
    p[Field::tileId] = "#" + tileType;
    p.set(Field::useSpeed, 15);
    // This and the price of 10 are only starting values. Callers overwrite them after the call, so
    // a family that sets neither keeps a price of 10 and a value that is merely optional.
    p.wantsValue = Want::maybe;
    p.price = 10;
    p.icon = {icon, base, accent, 0, 0, 0, {}};
    return p;
}

// Attaches a complete recipe and how strongly it is wanted, replacing whatever recipe the item
// held before. Ingredients and stations are plain key strings that are stored without being looked
// up here, so a recipe may name an item that is added later, but a misspelled key will not be
// noticed at this point. An empty station list stands for crafting by hand.
void recipe(Item &item, std::vector<std::string> stations, std::vector<Ingredient> ingredients,
            int yield, Want want, bool stationOptional = false) {
    item.recipe = RecipePlan{std::move(stations), std::move(ingredients), yield, stationOptional};
    item.wantsRecipe = want;
}

// Natural blocks come first, then the bricks, gem blocks, glass and tiles made from them. Each
// item passes its own key as the tile type, so none of them shares a tile with another. The keys
// built here are spelled again in the wall, platform and furniture recipes, so a changed prefix
// such as "block/" or "wood/" has to be changed there too.
void addBlocks(Catalog &c) {
    c.beginSection(section::naturalBlocks);
    for (const Stone &s : stones()) {
        std::string key = "block/" + slug(s.name.en);
        addPlaceable(c, key, Family::Block, std::string(s.name.en), std::string(s.name.zh), key,
                     IconKind::Block, s.colour, shade(s.colour, 70));
    }
    // The plainest block sells for nothing at all.
    c.at("block/loam").wantsValue = Want::must;
    // Overrides the 10 that addPlaceable gave the block, so it has to run after the loop above. It
    // also depends on the stone table holding an entry whose slug is "loam".
    c.at("block/loam").price = 0;
    for (const Metal &m : metals()) {
        // Metals without an ore get no ore block. The brick loop below and the metal brick walls
        // in addWalls repeat this test, which keeps their recipes from naming an ore or brick that
        // was never added.
        if (!m.hasOre) {
            continue;
        }
        std::string key = "ore/" + slug(m.name.en);
        Item &o = addPlaceable(c, key, Family::Block, enJoin(m.name.en, "Ore"),
                               cat(m.name.zh, "矿"), key, IconKind::Ore, m.base, {110, 106, 100});
        o.tier = m.tier;
        // Rarity follows the tier one for one, so moving a metal to another tier also changes its
        // rarity, its price and the origin text below.
        o.rarity = m.tier;
        o.wantsRarity = Want::likely;
        // A small share of the tier price plus a floor of 5, so low tiers still sell for
        // something. A tier price of 1000 would give 1000 / 40 + 5 = 30.
        o.price = tierPrice(m.tier) / 40 + 5;
        o.wantsValue = Want::likely;
        // The tests run from low to high and the first match wins, so each bound only needs its
        // upper end. Tiers up to 2 are mined in shallow caves, 3 to 5 deep underground, 6 and 7 in
        // veins near lava, and 8 or more only on floating islands and in void rifts.
        o.origin = m.tier <= 2   ? "在浅层的洞穴里开采"
                   : m.tier <= 5 ? "在地下深处开采"
                   : m.tier <= 7 ? "在熔岩附近的矿脉中开采"
                                 : "只在浮空岛和虚空裂隙中找到";
    }
    for (const Wood &w : woods()) {
        // The key is built from the prefix while the displayed name comes from raw. Recipes that
        // use this wood must therefore build their key from the prefix as well, as the platforms,
        // walls and furniture do.
        std::string key = "wood/" + slug(w.prefix.en);
        addPlaceable(c, key, Family::Block, std::string(w.raw.en), std::string(w.raw.zh), key,
                     IconKind::Block, w.colour, shade(w.colour, 65));
    }
    c.beginSection(section::bricks);
    for (const Stone &s : stones()) {
        // Only some stones have a brick form. The brick wall loop in addWalls checks the same
        // flag, so the two must stay in step.
        if (!s.hasBrick) {
            continue;
        }
        std::string key = "brick/" + slug(s.name.en);
        Item &b =
            addPlaceable(c, key, Family::Brick, enJoin(s.name.en, "Brick"), cat(s.name.zh, "砖"),
                         key, IconKind::Brick, s.colour, {200, 196, 186});
        // Two blocks of a stone are fired into one brick of the same stone. Both keys use the same
        // slug, which ties the brick to its block.
        recipe(b, {"station/furnace"}, {{"block/" + slug(s.name.en), 2}}, 1, Want::likely);
    }
    for (const Metal &m : metals()) {
        if (!m.hasOre) {
            continue;
        }
        // Metal bricks share the "brick/" prefix with the stone bricks above, so a metal and a
        // stone with the same slug would end up with the same key.
        std::string key = "brick/" + slug(m.name.en);
        Item &b = addPlaceable(c, key, Family::Brick, enJoin(m.name.en, "Brick"),
                               cat(m.name.zh, "砖"), key, IconKind::Brick, m.base, {90, 90, 96});
        // One slate block and one ore give one brick, so metal bricks use raw ore and not smelted
        // bars. The slate must exist in the stone table under that slug.
        recipe(b, {"station/furnace"}, {{"block/slate", 1}, {"ore/" + slug(m.name.en), 1}}, 1,
               Want::likely);
    }
    for (const Gem &g : gems()) {
        std::string key = "gem-block/" + slug(g.name.en);
        Item &b = addPlaceable(c, key, Family::Brick, enJoin(g.name.en, "Block"),
                               cat(g.name.zh, "块"), key, IconKind::Block, g.rgb, shade(g.rgb, 60));
        // The gem block costs a single gem plus a slate block. The final true marks the
        // stonecutter as optional, unlike the furnace in the brick recipes above.
        recipe(b, {"station/stonecutter"}, {{"gem/" + slug(g.name.en), 1}, {"block/slate", 1}}, 1,
               Want::maybe, true);
    }
    // This list and glassColours are read by the same index, so entries must be added or moved in
    // both. The order also matters to the recipe below, which treats index 0 and index 1
    // specially. The names appear once more in addWalls, where they are used to rebuild the glass
    // keys.
    const Term glasses[] = {{"Glass", "玻璃"},
                            {"Frosted Glass", "磨砂玻璃"},
                            {"Red Stained Glass", "红色彩绘玻璃"},
                            {"Blue Stained Glass", "蓝色彩绘玻璃"},
                            {"Green Stained Glass", "绿色彩绘玻璃"},
                            {"Yellow Stained Glass", "黄色彩绘玻璃"}};
    const Rgb glassColours[] = {{200, 230, 240}, {230, 236, 240}, {220, 80, 80},
                                {80, 110, 220},  {80, 190, 100},  {240, 220, 90}};
    // The bound is written out and must match the length of both arrays. A longer list would leave
    // its extra entries unused, while a shorter one would be read past its end.
    for (int i = 0; i < 6; ++i) {
        std::string key = "glass/" + slug(glasses[i].en);
        Item &g = addPlaceable(c, key, Family::Brick, std::string(glasses[i].en),
                               std::string(glasses[i].zh), key, IconKind::Block, glassColours[i],
                               {250, 250, 250});
        // Plain glass at index 0 is made from two quartz sand. Each of the others starts from one
        // plain glass: frosted glass at index 1 adds chalk, and the stained ones add a dye named
        // by the first word of the glass. For "Red Stained Glass" the first space is at position
        // 3, so the word is "Red" and the dye is "dye/red". A new stained glass must therefore
        // begin with the name of an existing dye.
        recipe(g, {"station/glass-kiln"},
               i == 0 ? std::vector<Ingredient>{{"block/quartz-sand", 2}}
                      : std::vector<Ingredient>{{"glass/glass", 1},
                                                {i == 1 ? "block/chalk"
                                                        : "dye/" + slug(glasses[i].en.substr(
                                                                       0, glasses[i].en.find(' '))),
                                                 1}},
               1, Want::likely);
    }
    // Only the first 16 colours become tiles. addWalls uses the same count for its tile walls, so
    // raising one without the other leaves tiles without walls or walls without tiles.
    for (int i = 0; i < 16; ++i) {
        const Colour &col = colours()[i];
        std::string key = "tile/" + slug(col.name.en);
        Item &t =
            addPlaceable(c, key, Family::Brick, enJoin(col.name.en, "Tile"),
                         cat(col.name.zh, "瓷砖"), key, IconKind::Brick, col.rgb, {236, 236, 230});
        // One red clay and one paint make four tiles, unlike the bricks, gem blocks and glass
        // above, which yield one per craft.
        recipe(t, {"station/kiln"}, {{"block/red-clay", 1}, {"paint/" + slug(col.name.en), 1}}, 4,
               Want::maybe);
    }
}

void addPlatforms(Catalog &c) {
    // One plank makes two platform pieces, by hand.
    for (const Wood &w : woods()) {
        // Wooden and metal platforms share both the "platform/" prefix and the tile type
        // "platform". They therefore need different slugs to keep separate keys, even though they
        // are placed as the same tile.
        std::string key = "platform/" + slug(w.prefix.en);
        Item &p = addPlaceable(c, key, Family::Block, enJoin(w.prefix.en, "Platform"),
                               cat(w.prefix.zh, "平台"), "platform", IconKind::Platform, w.colour,
                               shade(w.colour, 60));
        recipe(p, {}, {{"wood/" + slug(w.prefix.en), 1}}, 2, Want::must, true);
    }
    // The metal at index 0 is left out, and the next six are taken by position with no check of
    // hasOre. The metal table needs at least seven entries, and reordering it changes which metals
    // get a platform.
    for (int i = 1; i <= 6; ++i) {
        const Metal &m = metals()[i];
        std::string key = "platform/" + slug(m.name.en);
        Item &p = addPlaceable(c, key, Family::Block, enJoin(m.name.en, "Platform"),
                               cat(m.name.zh, "平台"), "platform", IconKind::Platform, m.base,
                               shade(m.base, 60));
        // One bar makes two platforms, the same yield as the wooden kind, but the recipe names the
        // anvil where the wooden one names no station.
        recipe(p, {"station/anvil"}, {{"bar/" + slug(m.name.en), 1}}, 2, Want::likely, true);
    }
}

// Every wall goes through one helper, and the loops below only choose its source material, name,
// colour and whether it is made by hand. The tests and counts in these loops mirror those in
// addBlocks, because each source key must match a block, brick or tile that was added there.
void addWalls(Catalog &c) {
    c.beginSection(section::walls);
    // Walls do not use addPlaceable because they carry a wallId and no tileId. The source is the
    // key of the single ingredient, and hand chooses between an empty station list and the
    // workbench.
    auto wall = [&c](const std::string &source, std::string english, std::string chinese, Rgb base,
                     bool hand) {
        // The key is derived from the wall's name and not from its source. This lets one wood
        // supply both a wall and a fence under different keys. It must be computed before the next
        // line moves the name away.
        std::string key = "wall/" + slug(english);
        Item &w = c.add(key, Family::Wall, std::move(english), std::move(chinese));
        w.flag(Field::isConsumable);
        // The full key serves as the wall type, so every wall gets a type of its own, unlike
        // platforms or torches, which share one.
        w[Field::wallId] = "#" + key;
        w.set(Field::useSpeed, 10);
        w.wantsValue = Want::maybe;
        w.price = 2;
        w.icon = {IconKind::Wall, base, shade(base, 60), 0, 0, 0, {}};
        // One block makes four walls, by hand or at a bench alike.
        w.recipe = RecipePlan{hand ? std::vector<std::string>{}
                                   : std::vector<std::string>{"station/workbench"},
                              {{source, 1}},
                              4,
                              true};
        w.wantsRecipe = Want::must;
    };
    for (const Stone &s : stones()) {
        wall("block/" + slug(s.name.en), enJoin(s.name.en, "Wall"), cat(s.name.zh, "墙"), s.colour,
             true);
    }
    // Stone brick walls are a separate pass from the plain stone walls above, so all plain walls
    // are added before the first brick wall.
    for (const Stone &s : stones()) {
        if (s.hasBrick) {
            wall("brick/" + slug(s.name.en), enJoin(s.name.en, "Brick Wall"),
                 cat(s.name.zh, "砖墙"), s.colour, true);
        }
    }
    // Metal brick walls pass false for hand, so their recipe names the workbench, while walls of
    // stone and stone brick name no station.
    for (const Metal &m : metals()) {
        if (m.hasOre) {
            wall("brick/" + slug(m.name.en), enJoin(m.name.en, "Brick Wall"),
                 cat(m.name.zh, "砖墙"), m.base, false);
        }
    }
    for (const Wood &w : woods()) {
        wall("wood/" + slug(w.prefix.en), enJoin(w.prefix.en, "Wall"), cat(w.prefix.zh, "墙"),
             w.colour, false);
    }
    // These names have to match the glass list in addBlocks letter for letter, since the source
    // key is rebuilt from them. A name that differs would give a wall whose ingredient is not in
    // the catalog.
    for (const Term &g :
         {Term{"Glass", "玻璃"}, Term{"Frosted Glass", "磨砂玻璃"},
          Term{"Red Stained Glass", "红色彩绘玻璃"}, Term{"Blue Stained Glass", "蓝色彩绘玻璃"},
          Term{"Green Stained Glass", "绿色彩绘玻璃"},
          Term{"Yellow Stained Glass", "黄色彩绘玻璃"}}) {
        // All six glass walls are drawn in the same pale blue, so the stained ones do not take the
        // colour of their glass.
        wall("glass/" + slug(g.en), enJoin(g.en, "Wall"), cat(g.zh, "墙"), {200, 226, 236}, false);
    }
    for (const Gem &g : gems()) {
        wall("gem-block/" + slug(g.name.en), enJoin(g.name.en, "Wall"), cat(g.name.zh, "墙"), g.rgb,
             false);
    }
    for (int i = 0; i < 16; ++i) {
        wall("tile/" + slug(colours()[i].name.en), enJoin(colours()[i].name.en, "Tile Wall"),
             cat(colours()[i].name.zh, "瓷砖墙"), colours()[i].rgb, false);
    }
    // Fences are wall items as well, since they go through the same helper and get a wallId and a
    // yield of four. Only the first nine woods have one. Those are also the woods with ranks 0 to
    // 8 in addFurniture, whose recipes are required.
    for (int i = 0; i < 9; ++i) {
        wall("wood/" + slug(woods()[i].prefix.en), enJoin(woods()[i].prefix.en, "Fence"),
             cat(woods()[i].prefix.zh, "栅栏"), woods()[i].colour, true);
    }
}

// One row describes a kind of furniture for every set at once. addFurniture pairs each row with
// each set, so a new row adds one item per wood and one for each of the eight special sets.
struct FurniturePiece {
    // Besides naming the item, the noun forms part of its key, names the shared tile and decides
    // the extra ingredients in addFurniture. Renaming a piece here without updating those
    // comparisons silently drops its extras.
    Term noun;
    // Icon kinds are reused for pieces of a similar shape: the clock is drawn as a door and the
    // bathtub as a bucket.
    IconKind icon;
    int material; // how much of the set's material one piece takes
    bool sawmill; // fine joinery needs the sawmill
};

const FurniturePiece kPieces[] = {
    {{"Chair", "椅"}, IconKind::Chair, 4, false},
    {{"Table", "桌"}, IconKind::Table, 8, false},
    {{"Door", "门"}, IconKind::Door, 6, false},
    {{"Bed", "床"}, IconKind::Bed, 15, false},
    {{"Chest", "箱"}, IconKind::Chest, 8, false},
    {{"Lamp", "灯"}, IconKind::Lamp, 3, false},
    {{"Candle", "蜡烛"}, IconKind::Candle, 4, false},
    {{"Bookcase", "书架"}, IconKind::Station, 20, true},
    {{"Sofa", "沙发"}, IconKind::Bed, 5, true},
    {{"Workbench", "工作台"}, IconKind::Station, 10, false},
    {{"Grandfather Clock", "落地钟"}, IconKind::Door, 10, true},
    {{"Bathtub", "浴缸"}, IconKind::Bucket, 14, true},
    {{"Piano", "钢琴"}, IconKind::Table, 15, true},
    {{"Dresser", "梳妆台"}, IconKind::Chest, 16, true},
    {{"Sink", "水槽"}, IconKind::Bucket, 6, false},
    {{"Chandelier", "吊灯"}, IconKind::Lamp, 4, true},
    {{"Lantern", "灯笼"}, IconKind::Lamp, 6, false},
    {{"Bench", "长椅"}, IconKind::Table, 8, false},
    {{"Wardrobe", "衣柜"}, IconKind::Door, 18, true},
    {{"Candelabra", "烛台"}, IconKind::Candle, 5, true},
};

// Builds the list of sets first, woods and then special materials, and crosses it with kPieces.
// With 20 pieces, every added set brings 20 more items.
void addFurniture(Catalog &c) {
    c.beginSection(section::furniture);
    struct Set {
        Term prefix;
        // The catalog key of the one ingredient that all pieces of the set are made from. It is
        // the amount, not the key, that varies from piece to piece.
        std::string material;
        Rgb colour;
        int rank; // earlier sets are the everyday ones, and always craftable
    };
    std::vector<Set> sets;
    for (const Wood &w : woods()) {
        // The rank is the size of the list before this element goes in, so the first wood gets 0,
        // the second 1 and so on. The cast is needed because a braced initialiser does not accept
        // a narrowing conversion from size_t to int.
        sets.push_back(
            {w.prefix, "wood/" + slug(w.prefix.en), w.colour, static_cast<int>(sets.size())});
    }
    // These ranks are written by hand and do not follow from the number of woods. From 14 to 21
    // they all lie above the limit of 9 used below, so recipes of the special sets are likely and
    // not required.
    const Set special[] = {{{"Bone", "骸骨"}, "basic/bone", {226, 220, 196}, 14},
                           {{"Glass", "玻璃"}, "glass/glass", {190, 226, 240}, 15},
                           {{"Crystal", "水晶"}, "basic/crystal", {200, 180, 250}, 16},
                           {{"Coral", "珊瑚"}, "basic/coral", {240, 130, 110}, 17},
                           {{"Honeycomb", "蜂巢"}, "basic/honeycomb", {240, 190, 60}, 18},
                           {{"Mushroom", "蘑菇"}, "cook/mushroom", {200, 120, 100}, 19},
                           {{"Slate", "板岩"}, "block/slate", {90, 98, 110}, 20},
                           {{"Frostglass", "霜晶"}, "bar/frostglass", {146, 214, 242}, 21}};
    sets.insert(sets.end(), std::begin(special), std::end(special));
    for (const Set &s : sets) {
        for (const FurniturePiece &piece : kPieces) {
            // The set and the piece together make the key, as in "furniture/bone-chair". The tile
            // type passed below uses the piece alone, "furniture/chair", so chairs of every set
            // share one tile.
            std::string key = "furniture/" + slug(s.prefix.en) + "-" + slug(piece.noun.en);
            Item &f =
                addPlaceable(c, key, Family::Furniture, enJoin(s.prefix.en, piece.noun.en),
                             cat(s.prefix.zh, piece.noun.zh), "furniture/" + slug(piece.noun.en),
                             piece.icon, s.colour, shade(s.colour, 55));
            // The price follows the amount of material and ignores what the material is. A chair
            // of 4 comes to 240 and a bookcase of 20 to 1200, in oak and in crystal alike.
            f.price = 60 * piece.material;
            f.wantsDescription = Want::maybe;
            std::vector<Ingredient> parts{{s.material, piece.material}};
            // The pieces that give light also need a torch. The comparison is exact, so "Candle"
            // does not match "Candelabra", and a new light has to be listed here by its full noun.
            if (piece.noun.en == "Candle" || piece.noun.en == "Candelabra" ||
                piece.noun.en == "Chandelier" || piece.noun.en == "Lamp" ||
                piece.noun.en == "Lantern") {
                // A chandelier takes four torches and the other lights take one. A glass
                // chandelier thus needs 4 glass and 4 torches, is made at the sawmill, costs 60 *
                // 4 = 240 and, with rank 15, has a likely recipe. The key "torch/yellow" belongs
                // to the plain torch from addLights.
                parts.push_back({"torch/yellow", piece.noun.en == "Chandelier" ? 4 : 1});
            }
            if (piece.noun.en == "Chest") {
                parts.push_back({"basic/chain", 1});
            }
            if (piece.noun.en == "Bookcase") {
                parts.push_back({"basic/book", 10});
            }
            if (piece.noun.en == "Bed" || piece.noun.en == "Sofa") {
                parts.push_back({"basic/silk", 5});
            }
            if (piece.noun.en == "Sink" || piece.noun.en == "Bathtub") {
                parts.push_back({"bucket/water-bucket", 1});
            }
            // The piece picks the station and the set picks how firmly the recipe is wanted. Ranks
            // 0 to 8, the first nine woods, must have one; later woods and the special sets are
            // only likely to.
            recipe(f, {piece.sawmill ? "station/sawmill" : "station/workbench"}, parts, 1,
                   s.rank < 9 ? Want::must : Want::likely);
        }
    }
}

// Stations are themselves crafted at stations, so the table below forms a chain that starts at the
// workbench. For example, the workbench makes the anvil, the anvil makes the moonsilver anvil, and
// that one makes the starforge.
void addStations(Catalog &c) {
    c.beginSection(section::stations);
    struct Station {
        std::string_view key; // short handle that recipes name
        Term name;
        IconKind icon;
        Rgb base;
        // The stations where this one is built. An empty list means it is made by hand, which
        // holds only for the workbench; giving the workbench an entry here would leave the chain
        // without a starting point.
        std::vector<std::string> at;
        // A part may be another station, which is then used up: the forge takes a furnace, the
        // starforge takes a forge and the dragon forge takes a starforge.
        std::vector<Ingredient> parts;
    };
    const Station stationList[] = {
        {"workbench",
         {"Workbench", "工作台"},
         IconKind::Station,
         {150, 106, 62},
         {},
         {{"wood/oak", 10}}},
        {"furnace",
         {"Furnace", "熔炉"},
         IconKind::Furnace,
         {110, 104, 100},
         {"station/workbench"},
         {{"block/slate", 20}, {"wood/oak", 4}, {"torch/yellow", 3}}},
        {"anvil",
         {"Anvil", "铁砧"},
         IconKind::Anvil,
         {90, 90, 100},
         {"station/workbench"},
         {{"bar/bronze", 5}}},
        {"sawmill",
         {"Sawmill", "锯木台"},
         IconKind::Station,
         {170, 120, 70},
         {"station/workbench"},
         {{"wood/oak", 10}, {"bar/zinc", 2}, {"basic/chain", 1}}},
        {"loom",
         {"Loom", "织布机"},
         IconKind::Station,
         {190, 150, 100},
         {"station/sawmill"},
         {{"wood/pine", 12}}},
        {"alchemy",
         {"Alchemy Table", "炼金台"},
         IconKind::Table,
         {120, 90, 140},
         {"station/workbench"},
         {{"basic/glass-bottle", 3}, {"wood/walnut", 8}}},
        {"kiln",
         {"Kiln", "陶窑"},
         IconKind::Furnace,
         {176, 90, 64},
         {"station/workbench"},
         {{"block/red-clay", 20}}},
        {"dye-vat",
         {"Dye Vat", "染缸"},
         IconKind::Bucket,
         {110, 80, 150},
         {"station/workbench"},
         {{"wood/oak", 10}, {"bar/zinc", 2}}},
        {"cooking-pot",
         {"Cooking Pot", "烹饪锅"},
         IconKind::Bucket,
         {70, 70, 76},
         {"station/anvil"},
         {{"bar/bog-iron", 10}}},
        {"tinker",
         {"Tinker's Bench", "工匠台"},
         IconKind::Station,
         {140, 120, 90},
         {"station/workbench"},
         {{"wood/ashwood", 10}, {"part/gear", 4}}},
        {"forge",
         {"Forge", "锻造炉"},
         IconKind::Furnace,
         {160, 70, 50},
         {"station/anvil"},
         {{"station/furnace", 1}, {"bar/chrome", 10}}},
        {"moonsilver-anvil",
         {"Moonsilver Anvil", "月银砧"},
         IconKind::Anvil,
         {204, 214, 240},
         {"station/anvil"},
         {{"bar/moonsilver", 12}}},
        {"starforge",
         {"Starforge", "星辰熔炉"},
         IconKind::Furnace,
         {124, 84, 206},
         {"station/moonsilver-anvil"},
         {{"bar/starmetal", 15}, {"station/forge", 1}}},
        {"altar",
         {"Crystal Altar", "水晶祭坛"},
         IconKind::Statue,
         {200, 180, 250},
         {"station/workbench"},
         {{"basic/crystal", 10}, {"gem/diamond", 1}}},
        {"glass-kiln",
         {"Glass Kiln", "玻璃窑"},
         IconKind::Furnace,
         {200, 220, 230},
         {"station/workbench"},
         {{"block/slate", 15}, {"block/quartz-sand", 10}}},
        {"stonecutter",
         {"Stonecutter", "切石台"},
         IconKind::Station,
         {120, 120, 126},
         {"station/anvil"},
         {{"block/basalt", 20}, {"bar/nickel", 4}}},
        {"brewery",
         {"Brewing Barrel", "酿造桶"},
         IconKind::Chest,
         {130, 90, 60},
         {"station/sawmill"},
         {{"wood/cedar", 12}, {"basic/chain", 1}}},
        {"jeweler",
         {"Jeweler's Bench", "珠宝台"},
         IconKind::Station,
         {170, 150, 120},
         {"station/workbench"},
         {{"wood/cherry", 10}, {"gem/topaz", 2}}},
        {"bone-altar",
         {"Bone Altar", "骸骨祭坛"},
         IconKind::Statue,
         {226, 220, 196},
         {"station/workbench"},
         {{"basic/bone", 30}}},
        {"sewing",
         {"Sewing Table", "缝纫台"},
         IconKind::Table,
         {180, 140, 110},
         {"station/workbench"},
         {{"wood/birch", 8}, {"basic/string", 3}}},
        {"lectern",
         {"Arcane Lectern", "奥术讲台"},
         IconKind::Station,
         {120, 60, 150},
         {"station/sawmill"},
         {{"wood/yew", 12}, {"basic/book", 3}}},
        {"void-altar",
         {"Void Altar", "虚空祭坛"},
         IconKind::Statue,
         {70, 34, 104},
         {"station/starforge"},
         {{"bar/voidcrystal", 12}}},
        {"dragon-forge",
         {"Dragon Forge", "龙焰锻炉"},
         IconKind::Furnace,
         {200, 60, 40},
         {"station/starforge"},
         {{"basic/dragon-bone", 20}, {"station/starforge", 1}}},
        {"potters-wheel",
         {"Potter's Wheel", "陶轮"},
         IconKind::Station,
         {160, 110, 80},
         {"station/workbench"},
         {{"wood/elm", 8}, {"block/red-clay", 5}}},
    };
    for (const Station &s : stationList) {
        // The handle plus this prefix must give the exact text that recipes use, such as
        // "station/furnace". Renaming a handle therefore means changing every recipe that names
        // it. The handle is copied to a string first because a string_view cannot be appended with
        // + here.
        std::string key = "station/" + std::string(s.key);
        Item &p = addPlaceable(c, key, Family::Station, std::string(s.name.en),
                               std::string(s.name.zh), key, s.icon, s.base, shade(s.base, 60));
        p.price = 3000; // until its materials are priced
        // Marks the 3000 above as provisional, in contrast to the fixed prices given to the other
        // families here.
        p.pricedByMaterials = true;
        p.wantsValue = Want::likely;
        p.wantsDescription = Want::likely;
        // The station counts as optional exactly when none is listed, so only the workbench gets
        // true.
        recipe(p, s.at, s.parts, 1, Want::must, s.at.empty());
    }
}

void addLights(Catalog &c) {
    c.beginSection(section::lights);
    // The first ten colours each give a torch. The plain one is picked by position, so the colour
    // at index 2 has to stay yellow.
    for (int i = 0; i < 10; ++i) {
        const Colour &col = colours()[i];
        // The key always uses the colour, even for the plain torch, which is displayed simply as
        // "Torch" but stored as "torch/yellow". The furnace, the lit furniture and the elemental
        // torches below all refer to it by that key.
        std::string key = "torch/" + slug(col.name.en);
        // The plain torch burns yellow and needs no dye; the others are named for their colour.
        bool plain = i == 2;
        Item &t = addPlaceable(c, key, Family::Light,
                               plain ? std::string("Torch") : enJoin(col.name.en, "Torch"),
                               plain ? std::string("火把") : cat(col.name.zh, "火把"), "torch",
                               IconKind::Torch, col.rgb, {130, 90, 50});
        t.price = 50;
        t.wantsValue = Want::likely;
        std::vector<Ingredient> parts{{"wood/oak", 1}, {"basic/resin", 1}};
        if (!plain) {
            parts.push_back({"dye/" + slug(col.name.en), 1});
        }
        // Three torches come from one oak and one resin, plus one dye for every colour but the
        // plain one. No station is named.
        recipe(t, {}, parts, 3, Want::must, true);
    }
    for (int i = 0; i < 6; ++i) {
        const Element &e = elements()[i];
        // Elemental torches use the same "torch/" prefix as the coloured ones, so an element must
        // not have the same slug as one of the first ten colours.
        std::string key = "torch/" + slug(e.name.en);
        Item &t =
            addPlaceable(c, key, Family::Light, enJoin(e.name.en, "Torch"), cat(e.name.zh, "火把"),
                         "torch", IconKind::Torch, e.rgb, {130, 90, 50});
        t.price = 80;
        t.wantsDescription = Want::maybe;
        // Three plain torches and one essence return three elemental torches, so the craft
        // converts torches and does not multiply them.
        recipe(t, {}, {{"torch/yellow", 3}, {"essence/" + slug(e.name.en), 1}}, 3, Want::likely,
               true);
    }
}

void addDecorations(Catalog &c) {
    c.beginSection(section::decorations);
    // Takes every third creature starting at index 1, so i = 0, 1 and 39 pick creatures 1, 4 and
    // 118. The creature table needs at least 119 entries, and reordering it changes which
    // creatures have banners.
    for (int i = 0; i < 40; ++i) {
        const Creature &cr = creatures()[i * 3 + 1];
        // The banner's main colour is the tint of the creature's habitat and its accent is the
        // colour of the animal, so both pointers have to be set. Banners get no recipe here.
        Item &b = addPlaceable(c, "banner/" + slug(cr.en), Family::Decoration,
                               enJoin(cr.en, "Banner"), cat(cr.zh, "旗帜"), "banner",
                               IconKind::Banner, cr.habitat->tint, cr.animal->rgb);
        b.price = 1000;
        b.wantsValue = Want::likely;
        b.wantsDescription = Want::maybe;
    }
    // Copies the pets into a list of its own so that some mounts can be appended without touching
    // the shared table. The range added next covers mounts 1 to 4, skipping the first, and needs
    // at least five mounts to exist.
    std::vector<Term> statueAnimals(petAnimals().begin(), petAnimals().end());
    statueAnimals.insert(statueAnimals.end(), mountAnimals().begin() + 1,
                         mountAnimals().begin() + 5);
    for (const Term &a : statueAnimals) {
        Item &s = addPlaceable(c, "statue/" + slug(a.en), Family::Decoration,
                               enJoin(a.en, "Statue"), cat(a.zh, "雕像"), "statue",
                               IconKind::Statue, {150, 150, 156}, {110, 110, 116});
        recipe(s, {"station/stonecutter"}, {{"block/gneiss", 40}}, 1, Want::maybe);
    }
    const Term moods[] = {{"Quiet", "静谧的"},    {"Misty", "雾中的"},   {"Golden", "金色的"},
                          {"Sleeping", "沉睡的"}, {"Distant", "遥远的"}, {"Stormy", "暴风雨中的"}};
    const Term scenes[] = {{"Harbor", "港湾"},
                           {"Meadow", "草地"},
                           {"Forest", "森林"},
                           {"Lighthouse", "灯塔"},
                           {"Windmill", "风车磨坊"}};
    // Counts paintings across both loops, from 0 to 29 for six moods and five scenes. The colour
    // and the price are both worked out from it.
    int i = 0;
    for (const Term &mood : moods) {
        for (const Term &scene : scenes) {
            // Multiplying by 7 modulo 30 visits every colour index once over the 30 paintings,
            // because 7 and 30 share no factor, and it keeps neighbours from having adjacent
            // colours. Misty Meadow has i = 6 and uses colour 42 % 30 = 12. At least 30 colours
            // are needed.
            Item &p =
                addPlaceable(c, "painting/" + slug(enJoin(mood.en, scene.en)), Family::Decoration,
                             enJoin(mood.en, scene.en), cat(mood.zh, scene.zh), "painting",
                             IconKind::Painting, colours()[(i * 7) % 30].rgb, {170, 120, 60});
            // Prices climb in steps of 500 from 2000 to 5000 and then start over: i = 6 gives 5000
            // and i = 7 gives 2000 again.
            p.price = 2000 + 500 * (i % 7);
            p.wantsValue = Want::likely;
            ++i;
        }
    }
    const Term bosses[] = {{"Bramble King", "荆棘之王"},    {"Frost Wyrm", "冰霜巨龙"},
                           {"Hollow Colossus", "空心巨像"}, {"Mire Queen", "泥沼女王"},
                           {"Storm Eye", "风暴之眼"},       {"Void Herald", "虚空使者"}};
    // Boss trophies get a rarity and no recipe here, whereas the fish trophies below are crafted.
    // Both kinds share the "trophy" tile and key prefix, so boss and fish names must not give the
    // same slug.
    for (const Term &b : bosses) {
        Item &t = addPlaceable(c, "trophy/" + slug(b.en), Family::Decoration,
                               enJoin(b.en, "Trophy"), cat(b.zh, "奖杯"), "trophy",
                               IconKind::Trophy, {230, 190, 70}, {120, 80, 50});
        t.price = 10000;
        t.wantsValue = Want::likely;
        t.rarity = 3;
        t.wantsRarity = Want::likely;
    }
    for (int k = 0; k < 9; ++k) {
        const Term &f = fishKinds()[k];
        Item &t = addPlaceable(c, "trophy/" + slug(f.en), Family::Decoration,
                               enJoin(f.en, "Trophy"), cat(f.zh, "奖杯"), "trophy",
                               IconKind::Trophy, {200, 200, 210}, {120, 80, 50});
        t.price = 5000;
        t.wantsValue = Want::likely;
        // A mounted catch: the fish itself on a board.
        const Habitat &where = habitats()[(k * 5 + 7) % 12];
        // The fish is identified by habitat and kind together, so that exact pair must exist in
        // the catalog. The habitat index (k * 5 + 7) % 12 spreads the nine trophies over nine
        // different habitats: k = 0 gives 7, k = 1 gives 0 and k = 2 gives 5.
        recipe(t, {"station/sawmill"},
               {{"wood/oak", 4}, {"fish/" + slug(where.name.en) + "-" + slug(f.en), 1}}, 1,
               Want::likely);
    }
    // Twelve places and moods of the world, then the six bosses, spelled as in the boss list
    // above. The orchestrion in addTraps names twelve of these by slug, so renaming a theme can
    // break its recipe.
    const Term themes[] = {{"Forest", "森林"},
                           {"Caves", "洞穴"},
                           {"Dunes", "沙丘"},
                           {"Snowfield", "雪原"},
                           {"Ocean", "海洋"},
                           {"Swamp", "沼泽"},
                           {"Night", "夜晚"},
                           {"Dungeon", "地下城"},
                           {"Storm", "风暴"},
                           {"Mushroom Grove", "蘑菇林"},
                           {"Town", "城镇"},
                           {"Crystal Cave", "水晶洞"},
                           {"Bramble King", "荆棘之王"},
                           {"Frost Wyrm", "冰霜巨龙"},
                           {"Hollow Colossus", "空心巨像"},
                           {"Mire Queen", "泥沼女王"},
                           {"Storm Eye", "风暴之眼"},
                           {"Void Herald", "虚空使者"}};
    for (const Term &t : themes) {
        std::string english = cat("Music Box (", t.en, ")");
        // The key is made from the theme alone, for instance "music-box/crystal-cave", so the
        // words and brackets of the displayed name do not enter it.
        Item &m = addPlaceable(c, "music-box/" + slug(t.en), Family::Decoration, english,
                               cat("音乐盒（", t.zh, "）"), "music-box", IconKind::MusicBox,
                               {150, 100, 60}, {230, 200, 90});
        m.price = 20000;
        m.wantsValue = Want::likely;
        m.rarity = 4;
        m.wantsRarity = Want::likely;
        m.wantsDescription = Want::likely;
    }
    // A seed names the herb as its tile, not itself, so what it places is typed "herb/..." while
    // its own key begins with "seed/".
    for (const Herb &h : herbs()) {
        Item &s = addPlaceable(c, "seed/" + slug(h.name.en), Family::Seed,
                               enJoin(h.name.en, "Seeds"), cat(h.name.zh, "种子"),
                               "herb/" + slug(h.name.en), IconKind::Seed, h.rgb, {90, 160, 60});
        s.price = 20;
        s.wantsDescription = Want::maybe;
    }
}

// Adds the traps and explosives, then the miscellaneous objects and the orchestrion. It has to run
// after addDecorations for the music boxes to be in the catalog before the item built from them.
void addTraps(Catalog &c) {
    c.beginSection(section::traps);
    struct Trap {
        Term name;
        IconKind icon;
        int damage;
        Rgb base;
    };
    const Trap traps[] = {
        {{"Spike Block", "尖刺块"}, IconKind::Block, 20, {120, 120, 130}},
        {{"Wooden Spikes", "木刺"}, IconKind::Block, 15, {150, 110, 60}},
        {{"Bog Iron Spikes", "沼铁尖刺"}, IconKind::Block, 30, {112, 102, 84}},
        {{"Dart Trap", "飞镖陷阱"}, IconKind::Block, 25, {100, 110, 90}},
        {{"Flame Trap", "火焰陷阱"}, IconKind::Block, 40, {200, 80, 40}},
        {{"Frost Trap", "冰霜陷阱"}, IconKind::Block, 35, {140, 200, 240}},
        {{"Spear Trap", "长矛陷阱"}, IconKind::Block, 45, {130, 120, 110}},
        {{"Saw Trap", "锯片陷阱"}, IconKind::Thrown, 50, {170, 170, 180}},
        {{"Rolling Boulder", "滚石"}, IconKind::Ore, 70, {130, 120, 110}},
        {{"Poison Vent", "毒气孔"}, IconKind::Block, 18, {110, 180, 70}},
        {{"Bear Trap", "捕兽夹"}, IconKind::Thrown, 30, {100, 100, 106}},
        {{"Arrow Trap", "箭矢陷阱"}, IconKind::Block, 28, {140, 130, 100}},
        {{"Lightning Trap", "雷击陷阱"}, IconKind::Block, 60, {240, 220, 90}},
        {{"Crusher", "碾压机"}, IconKind::Anvil, 80, {90, 90, 96}},
        {{"Swinging Blade", "摆刃"}, IconKind::Axe, 55, {180, 180, 190}},
        {{"Thorn Patch", "荆棘丛"}, IconKind::Plant, 12, {110, 90, 60}},
    };
    // All traps share one recipe, so they differ in name, look, damage and the price that follows
    // from the damage.
    for (const Trap &t : traps) {
        std::string key = "trap/" + slug(t.name.en);
        Item &p = addPlaceable(c, key, Family::Trap, std::string(t.name.en), std::string(t.name.zh),
                               key, t.icon, t.base, shade(t.base, 60));
        p.set(Field::damage, t.damage);
        // A base of 500 plus 20 per point of damage: the thorn patch with 12 costs 740 and the
        // crusher with 80 costs 2100.
        p.price = 500 + 20 * t.damage;
        p.wantsValue = Want::likely;
        p.wantsDescription = Want::likely;
        recipe(p, {"station/tinker"}, {{"part/spring", 2}, {"bar/bog-iron", 4}}, 1, Want::maybe);
    }
    struct Blast {
        Term name;
        int damage;
    };
    // Read together with blastParts below, row by row. Inserting or moving an explosive here
    // requires the same change there, otherwise the later ones take their neighbour's ingredients.
    const Blast blasts[] = {{{"TNT", "TNT"}, 250},
                            {{"Powder Keg", "火药桶"}, 200},
                            {{"Dynamite Bundle", "炸药捆"}, 180},
                            {{"Blasting Charge", "爆破装药"}, 150},
                            {{"Fireworks Crate", "烟花箱"}, 60},
                            {{"Land Mine", "地雷"}, 120},
                            {{"Frost Mine", "冰霜地雷"}, 100},
                            {{"Shock Mine", "电击地雷"}, 110},
                            {{"Sticky Mine", "粘性地雷"}, 90}};
    // Powder, and what makes each kind: a casing, a crate of colour, the essence of a mine.
    const std::vector<Ingredient> blastParts[] = {
        {{"basic/gunpowder", 10}, {"basic/string", 1}},
        {{"basic/gunpowder", 8}, {"wood/oak", 4}},
        {{"basic/gunpowder", 8}, {"basic/string", 2}},
        {{"basic/gunpowder", 6}, {"bar/bronze", 1}},
        {{"basic/gunpowder", 3}, {"dye/red", 1}, {"wood/pine", 2}},
        {{"basic/gunpowder", 5}, {"bar/zinc", 2}},
        {{"basic/gunpowder", 4}, {"essence/frost", 1}},
        {{"basic/gunpowder", 4}, {"essence/lightning", 1}},
        {{"basic/gunpowder", 4}, {"basic/resin", 2}}};
    // The loop variable has to be a reference. The recipe line finds the row number by subtracting
    // the start of the array from the address of b, which would be meaningless for a copy.
    for (const Blast &b : blasts) {
        std::string key = "explosive/" + slug(b.name.en);
        // A case-sensitive search in the name sorts out the four mines. They share the tile "mine"
        // and a coin icon, while the other explosives use their own key as the tile and a bomb
        // icon.
        bool mine = b.name.en.find("Mine") != std::string_view::npos;
        Item &p = addPlaceable(c, key, Family::Trap, std::string(b.name.en), std::string(b.name.zh),
                               mine ? "mine" : key, mine ? IconKind::Coin : IconKind::Bomb,
                               {200, 60, 50}, {90, 90, 90});
        p.set(Field::damage, b.damage);
        p.price = 1000;
        p.wantsValue = Want::likely;
        p.wantsDescription = Want::likely;
        // The pointer difference is the index of the current row. Frost Mine is at index 6, so it
        // gets 4 gunpowder and 1 frost essence.
        recipe(p, {"station/tinker"}, blastParts[&b - blasts], 1, Want::maybe);
    }
    c.beginSection(section::misc);
    // Four arrays describe these objects by position: this one, the icons, the parts and the
    // stations. Each has 23 entries and a new object needs one in all four at the same place. The
    // first three must remain the campfires, because the loop treats them differently by index.
    const Term misc[] = {{"Campfire", "营火"},
                         {"Bone Campfire", "骸骨营火"},
                         {"Frost Campfire", "冰霜营火"},
                         {"Wooden Sign", "木牌"},
                         {"Stone Tablet", "石碑"},
                         {"Signpost", "路标"},
                         {"Tombstone", "墓碑"},
                         {"Obelisk", "方尖碑"},
                         {"Clay Pot", "陶罐"},
                         {"Flower Pot", "花盆"},
                         {"Urn", "瓮"},
                         {"Weapon Rack", "武器架"},
                         {"Armor Stand", "盔甲架"},
                         {"Mannequin", "人体模型"},
                         {"Bird Cage", "鸟笼"},
                         {"Fish Bowl", "鱼缸"},
                         {"Mailbox", "信箱"},
                         {"Scarecrow", "稻草人"},
                         {"Beehive", "蜂箱"},
                         {"Well", "水井"},
                         {"Fountain", "喷泉"},
                         {"Colossal Sandcastle", "巨型沙堡"},
                         {"Barrel", "木桶"}};
    const IconKind miscIcons[] = {
        IconKind::Torch,  IconKind::Torch,   IconKind::Torch,  IconKind::Banner, IconKind::Statue,
        IconKind::Banner, IconKind::Statue,  IconKind::Statue, IconKind::Potion, IconKind::Plant,
        IconKind::Potion, IconKind::Station, IconKind::Statue, IconKind::Statue, IconKind::Lamp,
        IconKind::Bucket, IconKind::Chest,   IconKind::Statue, IconKind::Chest,  IconKind::Bucket,
        IconKind::Statue, IconKind::Block,   IconKind::Chest};
    // Each is built of what it is made of: clay is fired in the kiln, the fish bowl blown
    // from glass (with a fish in it).
    const std::vector<Ingredient> miscParts[] = {{{"wood/oak", 10}},
                                                 {{"wood/oak", 8}, {"basic/bone", 3}},
                                                 {{"wood/oak", 8}, {"block/blue-ice", 3}},
                                                 {{"wood/oak", 4}},
                                                 {{"block/slate", 10}},
                                                 {{"wood/pine", 6}},
                                                 {{"block/gneiss", 8}},
                                                 {{"block/basalt", 20}},
                                                 {{"block/red-clay", 6}},
                                                 {{"block/red-clay", 4}, {"block/loam", 1}},
                                                 {{"block/red-clay", 8}},
                                                 {{"wood/oak", 8}, {"bar/bronze", 2}},
                                                 {{"wood/oak", 6}, {"bar/zinc", 3}},
                                                 {{"wood/birch", 8}, {"cloth/white", 2}},
                                                 {{"bar/bronze", 4}},
                                                 {{"glass/glass", 6}, {"fish/coral-minnow", 1}},
                                                 {{"wood/oak", 6}, {"bar/zinc", 2}},
                                                 {{"wood/oak", 4}, {"cook/wheat", 10}},
                                                 {{"wood/pine", 10}, {"basic/honeycomb", 2}},
                                                 {{"block/limestone", 20}, {"basic/rope", 2}},
                                                 {{"block/limestone", 30}},
                                                 {{"block/quartz-sand", 3996}},
                                                 {{"wood/oak", 8}, {"bar/bronze", 1}}};
    // Indexed like the names. The fish bowl at 15, for example, pairs with the glass kiln here,
    // and with six glass and a coral minnow in the parts.
    const char *const miscStations[] = {
        "station/workbench",   "station/workbench", "station/workbench",   "station/workbench",
        "station/stonecutter", "station/workbench", "station/stonecutter", "station/stonecutter",
        "station/kiln",        "station/kiln",      "station/kiln",        "station/workbench",
        "station/workbench",   "station/sewing",    "station/anvil",       "station/glass-kiln",
        "station/workbench",   "station/workbench", "station/workbench",   "station/stonecutter",
        "station/stonecutter", "station/workbench", "station/workbench"};
    // The loop walks the names alone, so this counter supplies the index for the three other
    // arrays.
    int i = 0;
    for (const Term &m : misc) {
        std::string key = "misc/" + slug(m.en);
        // Steps through the colours by 7 from an offset of 2, so the campfire uses colour 2, the
        // bone campfire 9 and the barrel at i = 22 uses 156 % 30 = 6. As with the paintings, 30
        // colours must exist.
        Item &p = addPlaceable(c, key, Family::Furniture, std::string(m.en), std::string(m.zh), key,
                               miscIcons[i], colours()[(i * 7 + 2) % 30].rgb, {110, 100, 90});
        p.price = 400;
        p.wantsDescription = Want::maybe;
        // Only the first three entries, the campfires, can be made with the station left out.
        recipe(p, {miscStations[i]}, miscParts[i], 1, Want::likely, i < 3);
        ++i;
    }
    // A monument of patience: the sandcastle takes more sand than anything else takes of one thing.
    c.at("misc/colossal-sandcastle").recipe =
        RecipePlan{{}, {{"block/quartz-sand", 3996}}, 1, false};
    // The plan assigned above replaces the one from the loop: it asks for the same sand but names
    // no station. It therefore has to come after the loop, and since it bypasses the recipe
    // helper, the demand for a recipe is raised separately here.
    c.at("misc/colossal-sandcastle").wantsRecipe = Want::must;
    c.at("misc/colossal-sandcastle").wantsDescription = Want::must;
    // The orchestrion plays every tune of the game: a dozen music boxes built into one case.
    Item &orchestrion = addPlaceable(c, "misc/grand-orchestrion", Family::Decoration,
                                     "Grand Orchestrion", "大型管弦乐琴", "music-box",
                                     IconKind::MusicBox, {120, 70, 40}, {230, 200, 90});
    // Well above the cost of its parts: twelve music boxes at 20000 come to 240000. It shares the
    // "music-box" tile with them.
    orchestrion.price = 400000;
    orchestrion.rarity = 6;
    orchestrion.wantsRarity = Want::must;
    orchestrion.wantsValue = Want::must;
    orchestrion.wantsDescription = Want::must;
    std::vector<Ingredient> boxes;
    for (const char *theme :
         {"bramble-king", "frost-wyrm", "hollow-colossus", "mire-queen", "storm-eye", "void-herald",
          "dungeon", "mushroom-grove", "crystal-cave", "forest", "caves", "ocean"}) {
        // Each theme must equal the slug of a music box from addDecorations: all six bosses and
        // six of the places. The conversion to std::string is needed because two character
        // pointers cannot be joined with +.
        boxes.push_back({std::string("music-box/") + theme, 1});
    }
    // The one recipe in these functions that lists two stations.
    recipe(orchestrion, {"station/tinker", "station/sawmill"}, boxes, 1, Want::must);
}

} // namespace

// The only entry point; the helpers above are local to this file. Recipes hold keys as text, so
// blocks can name a furnace and furniture a torch before either is added. Direct lookups through
// at are different and rely on the item being there already.
void addPlaceables(Catalog &catalog) {
    addBlocks(catalog);
    addWalls(catalog);
    // Platforms begin no section of their own, so when they are added the last section begun is
    // that of the walls. Moving this call changes which section that is.
    addPlatforms(catalog);
    addFurniture(catalog);
    addStations(catalog);
    addLights(catalog);
    addDecorations(catalog);
    addTraps(catalog);
}
