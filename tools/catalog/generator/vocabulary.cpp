/*
 * Holds the fixed word tables that supply names in English and Chinese, some with colours and
 * small numbers beside them. Each plain table is a constant static array inside its accessor, so
 * spans and element addresses stay good until the program ends. creatures() alone computes its
 * list: on first use it crosses habitats() with animals() and keeps pointers into both. Names are
 * unique within a plain table but not across tables: Frost is an element and a habitat, Coral a
 * colour, a habitat and a fabric.
 */
#include "vocabulary.h"

// Rows stand in rising order of the number after the name, from 0 for Flint to 10 for Dragonbone,
// and neighbours may share one, as Bronze and Zinc share 1. A new metal belongs beside its equals
// to keep that order. The closing flag is false for the first and last rows alone.
std::span<const Metal> metals() {
    static const Metal kMetals[] = {
        {{"Flint", "燧石"}, 0, {128, 126, 118}, {122, 84, 48}, false},
        {{"Bronze", "青铜"}, 1, {184, 122, 60}, {110, 74, 40}, true},
        {{"Zinc", "锌"}, 1, {168, 178, 186}, {96, 70, 44}, true},
        {{"Nickel", "镍"}, 2, {196, 192, 168}, {90, 64, 40}, true},
        {{"Bog Iron", "沼铁"}, 2, {112, 102, 84}, {70, 96, 60}, true},
        {{"Pyrite", "黄铁"}, 3, {214, 184, 84}, {96, 60, 36}, true},
        {{"Chrome", "铬"}, 3, {206, 214, 226}, {60, 70, 90}, true},
        {{"Cinnabar", "朱砂"}, 4, {196, 52, 44}, {80, 40, 30}, true},
        {{"Moonsilver", "月银"}, 5, {204, 214, 240}, {70, 80, 140}, true},
        {{"Dawngold", "曙金"}, 5, {246, 192, 70}, {170, 60, 40}, true},
        {{"Ember Iron", "烬铁"}, 6, {222, 96, 42}, {60, 40, 36}, true},
        {{"Frostglass", "霜晶"}, 6, {146, 214, 242}, {60, 90, 150}, true},
        {{"Thunder Iron", "雷铁"}, 7, {96, 116, 206}, {240, 220, 90}, true},
        {{"Starmetal", "星铁"}, 8, {124, 84, 206}, {240, 230, 160}, true},
        {{"Voidcrystal", "虚晶"}, 9, {70, 34, 104}, {190, 90, 230}, true},
        {{"Dragonbone", "龙骨"}, 10, {236, 226, 200}, {170, 40, 40}, false},
    };
    return kMetals;
}

// Each wood has two names, a short one and one for the wood itself. Bamboo, Ashwood and Driftwood
// have the same English word in both places, and in Chinese only Bamboo differs between the two,
// so code can't tell the two names apart by comparing their text.
std::span<const Wood> woods() {
    static const Wood kWoods[] = {
        {{"Oak", "橡木"}, {"Oak Wood", "橡木"}, {150, 106, 62}},
        {{"Pine", "松木"}, {"Pine Wood", "松木"}, {196, 160, 104}},
        {{"Birch", "桦木"}, {"Birch Wood", "桦木"}, {226, 214, 186}},
        {{"Maple", "枫木"}, {"Maple Wood", "枫木"}, {180, 96, 60}},
        {{"Willow", "柳木"}, {"Willow Wood", "柳木"}, {170, 170, 112}},
        {{"Cedar", "雪松木"}, {"Cedar Wood", "雪松木"}, {160, 82, 56}},
        {{"Bamboo", "竹"}, {"Bamboo", "竹子"}, {170, 196, 96}},
        {{"Walnut", "胡桃木"}, {"Walnut Wood", "胡桃木"}, {104, 70, 46}},
        {{"Cherry", "樱桃木"}, {"Cherry Wood", "樱桃木"}, {170, 74, 66}},
        {{"Ashwood", "白蜡木"}, {"Ashwood", "白蜡木"}, {204, 196, 170}},
        {{"Bramble", "荆棘木"}, {"Bramble Wood", "荆棘木"}, {110, 86, 70}},
        {{"Driftwood", "浮木"}, {"Driftwood", "浮木"}, {176, 170, 160}},
        {{"Elm", "榆木"}, {"Elm Wood", "榆木"}, {140, 110, 80}},
        {{"Yew", "紫杉木"}, {"Yew Wood", "紫杉木"}, {132, 60, 56}},
    };
    return kWoods;
}

// The flag is set row by row and can't be worked out from the kind of ground: Schist is false like
// Gravel and Ash, while Gneiss, Red Clay and Blue Ice are true. Decide it afresh for a new row
// instead of copying it from a similar one.
std::span<const Stone> stones() {
    static const Stone kStones[] = {
        {{"Loam", "壤土"}, {120, 84, 56}, false},
        {{"Silt", "淤泥"}, {140, 126, 110}, false},
        {{"Peat", "泥炭"}, {78, 58, 42}, false},
        {{"Chalk", "白垩"}, {232, 230, 220}, true},
        {{"Slate", "板岩"}, {88, 96, 108}, true},
        {{"Shale", "页岩"}, {110, 104, 96}, true},
        {{"Basalt", "玄武岩"}, {60, 60, 66}, true},
        {{"Limestone", "石灰岩"}, {206, 200, 176}, true},
        {{"Tuff", "凝灰岩"}, {170, 150, 120}, true},
        {{"Pumice", "浮石"}, {196, 192, 186}, true},
        {{"Gneiss", "片麻岩"}, {150, 140, 140}, true},
        {{"Schist", "片岩"}, {120, 130, 120}, false},
        {{"Gravel", "砾石"}, {136, 130, 124}, false},
        {{"Red Clay", "红黏土"}, {176, 90, 64}, true},
        {{"Quartz Sand", "石英砂"}, {230, 214, 170}, false},
        {{"Rock Salt", "岩盐"}, {236, 220, 226}, true},
        {{"Moss Stone", "苔石"}, {96, 126, 80}, true},
        {{"Ash", "灰烬"}, {90, 86, 86}, false},
        {{"Packed Snow", "压实雪"}, {232, 240, 250}, false},
        {{"Blue Ice", "蓝冰"}, {150, 196, 240}, true},
    };
    return kStones;
}

// Every Chinese name here ends in the character for colour, which keeps Amber and Coral apart from
// the fabrics of the same English name. In English the words are identical, so a name built from
// both tables needs something more to tell them apart.
std::span<const Colour> colours() {
    static const Colour kColours[] = {
        {{"Red", "红色"}, {206, 48, 44}},        {{"Orange", "橙色"}, {236, 134, 40}},
        {{"Yellow", "黄色"}, {240, 214, 56}},    {{"Lime", "黄绿色"}, {160, 214, 52}},
        {{"Green", "绿色"}, {58, 160, 70}},      {{"Teal", "蓝绿色"}, {40, 150, 140}},
        {{"Cyan", "青色"}, {60, 206, 220}},      {{"Sky Blue", "天蓝色"}, {120, 180, 240}},
        {{"Blue", "蓝色"}, {50, 90, 210}},       {{"Indigo", "靛青色"}, {70, 50, 150}},
        {{"Purple", "紫色"}, {130, 56, 170}},    {{"Violet", "紫罗兰色"}, {170, 110, 220}},
        {{"Magenta", "品红色"}, {210, 50, 160}}, {{"Pink", "粉红色"}, {240, 150, 190}},
        {{"Brown", "棕色"}, {120, 80, 48}},      {{"Black", "黑色"}, {40, 40, 46}},
        {{"White", "白色"}, {240, 240, 236}},    {{"Grey", "灰色"}, {136, 136, 140}},
        {{"Silver", "银色"}, {196, 200, 210}},   {{"Gold", "金色"}, {230, 186, 60}},
        {{"Crimson", "绯红色"}, {170, 20, 50}},  {{"Amber", "琥珀色"}, {230, 150, 30}},
        {{"Olive", "橄榄色"}, {128, 128, 50}},   {{"Coral", "珊瑚色"}, {240, 120, 100}},
        {{"Navy", "藏青色"}, {30, 40, 100}},     {{"Maroon", "栗色"}, {120, 30, 40}},
        {{"Beige", "米色"}, {226, 210, 170}},    {{"Lavender", "淡紫色"}, {200, 180, 230}},
        {{"Mint", "薄荷色"}, {160, 230, 190}},   {{"Peach", "桃色"}, {250, 190, 150}},
    };
    return kColours;
}

// These rows carry a name and a colour but no number, unlike metals() and elements(), so a gem has
// no rank of its own here and the order of the rows doesn't express one.
std::span<const Gem> gems() {
    static const Gem kGems[] = {
        {{"Ruby", "红宝石"}, {214, 30, 60}},      {{"Sapphire", "蓝宝石"}, {40, 80, 220}},
        {{"Emerald", "祖母绿"}, {30, 180, 90}},   {{"Topaz", "黄玉"}, {246, 196, 60}},
        {{"Amethyst", "紫水晶"}, {150, 80, 210}}, {{"Diamond", "钻石"}, {220, 240, 250}},
        {{"Garnet", "石榴石"}, {140, 20, 40}},    {{"Opal", "蛋白石"}, {220, 210, 240}},
        {{"Onyx", "缟玛瑙"}, {50, 44, 56}},       {{"Pearl", "珍珠"}, {240, 232, 220}},
        {{"Peridot", "橄榄石"}, {170, 210, 60}},  {{"Aquamarine", "海蓝宝石"}, {110, 210, 220}},
    };
    return kGems;
}

// The numbers run from 1 for Nature to 9 for Star, but the rows aren't sorted by them, so a search
// for the lowest or highest must look at the whole table. Frost, Tide and Star are habitats too,
// with the same Chinese names; Star has 9 here and 10 there, so take the number from the table the
// thing belongs to.
std::span<const Element> elements() {
    static const Element kElements[] = {
        {{"Fire", "火焰"}, 3, {240, 100, 30}},      {{"Frost", "冰霜"}, 3, {140, 210, 250}},
        {{"Lightning", "雷电"}, 5, {250, 230, 80}}, {{"Earth", "大地"}, 2, {150, 110, 60}},
        {{"Wind", "疾风"}, 2, {190, 240, 210}},     {{"Tide", "潮汐"}, 4, {40, 130, 210}},
        {{"Holy", "圣光"}, 7, {250, 240, 180}},     {{"Shadow", "暗影"}, 6, {80, 50, 110}},
        {{"Venom", "剧毒"}, 4, {120, 200, 60}},     {{"Nature", "自然"}, 1, {70, 170, 70}},
        {{"Arcane", "奥术"}, 8, {200, 90, 230}},    {{"Star", "星辰"}, 9, {240, 220, 250}},
    };
    return kElements;
}

// Part names differ within one animal but repeat between animals, so a part is identified only
// together with its animal. The Chinese word also depends on the animal: Fang is translated
// differently for Bat and Spider, and Claw for Bat, Scorpion and Wolf, so a translation can't be
// looked up by the English part alone. The order of the rows matters, because creatures() picks
// animals by index.
std::span<const Animal> animals() {
    static const Animal kAnimals[] = {
        {{"Bat", "蝙蝠"},
         {{{"Wing", "翼膜"}, {"Fang", "尖牙"}, {"Ear", "耳"}, {"Claw", "爪"}}},
         {90, 70, 90}},
        {{"Beetle", "甲虫"},
         {{{"Carapace", "甲壳"}, {"Horn", "犄角"}, {"Wing Case", "鞘翅"}, {"Leg", "节肢"}}},
         {70, 110, 90}},
        {{"Boar", "野猪"},
         {{{"Tusk", "獠牙"}, {"Hide", "兽皮"}, {"Bristle", "鬃毛"}, {"Hoof", "蹄"}}},
         {130, 96, 70}},
        {{"Toad", "蟾蜍"},
         {{{"Skin", "皮"}, {"Tongue", "舌"}, {"Venom Gland", "毒腺"}, {"Eye", "眼"}}},
         {110, 140, 70}},
        {{"Crab", "蟹"},
         {{{"Pincer", "钳"}, {"Shell", "甲壳"}, {"Leg", "蟹腿"}, {"Eyestalk", "眼柄"}}},
         {210, 90, 60}},
        {{"Scorpion", "蝎"},
         {{{"Stinger", "毒刺"}, {"Claw", "钳"}, {"Carapace", "甲壳"}, {"Tail", "尾"}}},
         {190, 150, 80}},
        {{"Crow", "乌鸦"},
         {{{"Feather", "羽毛"}, {"Beak", "喙"}, {"Talon", "爪"}, {"Eye", "眼"}}},
         {60, 60, 76}},
        {{"Wolf", "狼"},
         {{{"Pelt", "毛皮"}, {"Fang", "尖牙"}, {"Claw", "利爪"}, {"Tail", "尾"}}},
         {130, 130, 136}},
        {{"Spider", "蜘蛛"},
         {{{"Silk", "蛛丝"}, {"Fang", "毒牙"}, {"Eye", "眼"}, {"Leg", "腿"}}},
         {80, 70, 76}},
        {{"Serpent", "蛇"},
         {{{"Scale", "鳞片"}, {"Fang", "毒牙"}, {"Venom", "毒液"}, {"Shed Skin", "蛇蜕"}}},
         {90, 150, 80}},
        {{"Lizard", "蜥蜴"},
         {{{"Scale", "鳞片"}, {"Tail", "尾"}, {"Claw", "爪"}, {"Egg", "蛋"}}},
         {120, 160, 90}},
        {{"Moth", "蛾"},
         {{{"Wing", "翅"}, {"Dust", "鳞粉"}, {"Antenna", "触角"}, {"Cocoon", "茧"}}},
         {200, 180, 140}},
        {{"Golem", "魔像"},
         {{{"Core", "核心"}, {"Fragment", "碎块"}, {"Rune", "符文"}, {"Fist", "拳"}}},
         {140, 130, 120}},
        {{"Jelly", "水母"},
         {{{"Gel", "胶质"}, {"Tentacle", "触须"}, {"Membrane", "薄膜"}, {"Glow Sac", "发光囊"}}},
         {150, 180, 230}},
        {{"Snail", "蜗牛"},
         {{{"Shell", "外壳"}, {"Slime", "黏液"}, {"Eyestalk", "眼柄"}, {"Pearl", "珠子"}}},
         {190, 160, 120}},
        {{"Owl", "猫头鹰"},
         {{{"Feather", "羽毛"}, {"Talon", "爪"}, {"Eye", "眼"}, {"Pellet", "食丸"}}},
         {150, 120, 90}},
        {{"Rat", "鼠"},
         {{{"Tail", "尾"}, {"Fur", "毛皮"}, {"Tooth", "门牙"}, {"Whisker", "须"}}},
         {120, 110, 100}},
        {{"Mantis", "螳螂"},
         {{{"Scythe", "镰臂"}, {"Wing", "翅"}, {"Eye", "复眼"}, {"Carapace", "甲壳"}}},
         {110, 180, 80}},
        {{"Wasp", "黄蜂"},
         {{{"Stinger", "毒刺"}, {"Wing", "翅"}, {"Venom", "毒液"}, {"Comb", "蜂巢"}}},
         {230, 190, 50}},
        {{"Mole", "鼹鼠"},
         {{{"Claw", "爪"}, {"Fur", "毛皮"}, {"Snout", "鼻"}, {"Tooth", "牙"}}},
         {90, 76, 70}},
        {{"Wraith", "怨灵"},
         {{{"Ectoplasm", "灵质"}, {"Veil", "面纱"}, {"Essence", "精魄"}, {"Chain", "锁链"}}},
         {170, 200, 210}},
        {{"Skeleton", "骷髅"},
         {{{"Bone", "骨"}, {"Skull", "头骨"}, {"Rib", "肋骨"}, {"Jaw", "下颌骨"}}},
         {220, 214, 190}},
        {{"Eel", "鳗鱼"},
         {{{"Skin", "鱼皮"}, {"Fin", "鳍"}, {"Fang", "尖牙"}, {"Eye", "眼"}}},
         {80, 110, 120}},
        {{"Shark", "鲨鱼"},
         {{{"Fin", "鳍"}, {"Tooth", "牙"}, {"Skin", "鱼皮"}, {"Jaw", "颌骨"}}},
         {110, 130, 150}},
        {{"Slime", "史莱姆"},
         {{{"Gel", "凝胶"}, {"Core", "核心"}, {"Droplet", "液滴"}, {"Crown", "冠冕"}}},
         {90, 200, 120}},
    };
    return kAnimals;
}

// The order is not by number: Mire with 3 follows Ember with 4, and Coral with 3 follows Storm
// with 6. It does decide which animal each habitat meets in each round of creatures(), so sorting
// or inserting rows reorders that list.
std::span<const Habitat> habitats() {
    static const Habitat kHabitats[] = {
        {{"Moss", "苔藓"}, 0, {90, 140, 70}},      {{"Cave", "洞穴"}, 1, {110, 100, 96}},
        {{"Marsh", "沼泽"}, 1, {90, 120, 80}},     {{"Dune", "沙丘"}, 2, {220, 190, 120}},
        {{"Thorn", "荆棘"}, 2, {120, 90, 60}},     {{"Frost", "冰霜"}, 3, {160, 210, 240}},
        {{"Ember", "余烬"}, 4, {230, 100, 40}},    {{"Mire", "泥沼"}, 3, {100, 90, 60}},
        {{"Glow", "荧光"}, 4, {120, 240, 200}},    {{"Ash", "灰烬"}, 5, {100, 96, 96}},
        {{"Storm", "风暴"}, 6, {100, 120, 200}},   {{"Coral", "珊瑚"}, 3, {240, 130, 110}},
        {{"Crystal", "水晶"}, 6, {190, 170, 250}}, {{"Dusk", "黄昏"}, 5, {180, 100, 130}},
        {{"Bone", "骸骨"}, 7, {220, 210, 180}},    {{"Tide", "潮汐"}, 4, {50, 130, 200}},
        {{"Grave", "墓穴"}, 7, {90, 90, 110}},     {{"Sky", "天空"}, 8, {150, 200, 250}},
        {{"Void", "虚空"}, 9, {70, 40, 100}},      {{"Star", "星辰"}, 10, {240, 230, 160}},
    };
    return kHabitats;
}

// Names such as Frostmint, Emberweed and Mirecap resemble habitats, but the rows hold no link to
// habitats() and no number. Code that wants a herb to belong somewhere has to make that connection
// itself.
std::span<const Herb> herbs() {
    static const Herb kHerbs[] = {
        {{"Dewleaf", "露叶草"}, {110, 200, 120}},   {{"Sunpetal", "日瓣花"}, {250, 210, 60}},
        {{"Moonbloom", "月华花"}, {190, 200, 250}}, {{"Ashroot", "灰根草"}, {130, 120, 110}},
        {{"Frostmint", "霜薄荷"}, {150, 230, 220}}, {{"Emberweed", "烬草"}, {230, 90, 40}},
        {{"Bramblebud", "荆芽草"}, {140, 100, 70}}, {{"Mirecap", "沼菇"}, {120, 110, 70}},
        {{"Glowcap", "荧菇"}, {100, 230, 230}},     {{"Stormthistle", "雷蓟"}, {150, 130, 220}},
        {{"Bloodmoss", "血苔"}, {170, 30, 40}},     {{"Saltwort", "盐角草"}, {200, 210, 180}},
        {{"Starleaf", "星叶草"}, {230, 220, 130}},  {{"Shadeberry", "影莓"}, {90, 50, 120}},
        {{"Honeyvine", "蜜藤"}, {240, 180, 60}},    {{"Tidekelp", "潮藻"}, {40, 120, 100}},
    };
    return kHerbs;
}

// Bare kinds of fish, kept apart from animals(), so they have no parts or colours and don't take
// part in creatures(). Eel and Shark stand in that table instead.
std::span<const Term> fishKinds() {
    static const Term kFish[] = {
        {"Carp", "鲤鱼"}, {"Trout", "鳟鱼"},   {"Perch", "鲈鱼"},     {"Catfish", "鲶鱼"},
        {"Pike", "狗鱼"}, {"Minnow", "鲦鱼"},  {"Grouper", "石斑鱼"}, {"Salmon", "鲑鱼"},
        {"Cod", "鳕鱼"},  {"Herring", "鲱鱼"}, {"Flounder", "鲽鱼"},  {"Loach", "泥鳅"},
    };
    return kFish;
}

// The entries name the finished material, not the animal: Boarhide, not Boar. Adding a word for
// hide to them would say it twice, and Raven Feather and Crabshell aren't hides at all.
std::span<const Term> hideAnimals() {
    static const Term kHides[] = {
        {"Boarhide", "野猪皮"},   {"Wolfhide", "狼皮"},        {"Bearhide", "熊皮"},
        {"Lizardskin", "蜥蜴皮"}, {"Sharkskin", "鲨鱼皮"},     {"Snakeskin", "蛇皮"},
        {"Deerhide", "鹿皮"},     {"Lynx Fur", "猞猁皮"},      {"Eelskin", "鳗鱼皮"},
        {"Drakehide", "幼龙皮"},  {"Raven Feather", "渡鸦羽"}, {"Crabshell", "蟹壳"},
        {"Toadskin", "蟾蜍皮"},
    };
    return kHides;
}

// These are substances and motifs rather than cloth, from Bone and Obsidian to Moonlight. Bone,
// Coral, Crystal and Thorn are also habitats with the same Chinese words, so a name that could
// start with either table's word may come out twice.
std::span<const Term> fabrics() {
    static const Term kFabrics[] = {
        {"Bone", "骸骨"},      {"Coral", "珊瑚"},      {"Amber", "琥珀"},     {"Jade", "翡翠"},
        {"Crystal", "水晶"},   {"Mushroom", "蘑菇"},   {"Honeycomb", "蜂巢"}, {"Seashell", "贝壳"},
        {"Ivory", "象牙"},     {"Obsidian", "黑曜石"}, {"Thorn", "荆棘"},     {"Feather", "羽毛"},
        {"Moonlight", "月光"},
    };
    return kFabrics;
}

// No theme here is also a title in classTitles(), in either language. Keep it so when adding rows
// if names from both tables get the same endings, or two sets would share their names. Royal is an
// adjective while the others name a person or figure, so a phrase built around a theme has to read
// well with both.
std::span<const Term> costumeThemes() {
    static const Term kThemes[] = {
        {"Pirate", "海盗"},      {"Ninja", "忍者"},        {"Chef", "厨师"},
        {"Clown", "小丑"},       {"Wizard", "巫师"},       {"Scarecrow", "稻草人"},
        {"Mummy", "木乃伊"},     {"Jester", "弄臣"},       {"Sailor", "水手"},
        {"Cowboy", "牛仔"},      {"Samurai", "武士"},      {"Pharaoh", "法老"},
        {"Astronaut", "宇航员"}, {"Diver", "潜水员"},      {"Beekeeper", "养蜂人"},
        {"Gardener", "园丁"},    {"Miner", "矿工"},        {"Plague Doctor", "瘟疫医生"},
        {"Musketeer", "火枪手"}, {"Detective", "侦探"},    {"Monk", "僧侣"},
        {"Nurse", "护士"},       {"Lumberjack", "伐木工"}, {"Fisherman", "渔夫"},
        {"Explorer", "探险家"},  {"Royal", "皇家"},        {"Gladiator", "角斗士"},
        {"Viking", "维京"},      {"Wanderer", "流浪者"},   {"Bard", "吟游诗人"},
    };
    return kThemes;
}

// The titles carry no number, so nothing here says which of them is stronger; Squire first and
// Champion last is only the order of the rows.
std::span<const Term> classTitles() {
    static const Term kTitles[] = {
        {"Squire", "侍从"},     {"Archer", "弓手"},    {"Apprentice", "学徒"},
        {"Tamer", "驯兽师"},    {"Hunter", "猎人"},    {"Knight", "骑士"},
        {"Scout", "斥候"},      {"Sage", "贤者"},      {"Brawler", "斗士"},
        {"Sentinel", "哨兵"},   {"Duelist", "决斗者"}, {"Berserker", "狂战士"},
        {"Marksman", "神射手"}, {"Warlock", "术士"},   {"Paladin", "圣骑士"},
        {"Vanguard", "先锋"},   {"Champion", "冠军"},
    };
    return kTitles;
}

// None of these names occurs in animals() or mountAnimals(). The near ones are kept distinct by
// wording, as Owlet beside Owl and Mouse beside Rat.
std::span<const Term> petAnimals() {
    static const Term kPets[] = {
        {"Fox", "狐狸"},      {"Kitten", "小猫"},    {"Puppy", "小狗"},    {"Owlet", "小猫头鹰"},
        {"Turtle", "乌龟"},   {"Hedgehog", "刺猬"},  {"Bunny", "兔子"},    {"Lamb", "羊羔"},
        {"Piglet", "小猪"},   {"Chick", "小鸡"},     {"Duckling", "小鸭"}, {"Ferret", "雪貂"},
        {"Squirrel", "松鼠"}, {"Frog", "青蛙"},      {"Mouse", "老鼠"},    {"Penguin", "企鹅"},
        {"Seal", "海豹"},     {"Panda", "熊猫"},     {"Koala", "考拉"},    {"Sloth", "树懒"},
        {"Otter", "水獭"},    {"Raccoon", "浣熊"},   {"Gecko", "壁虎"},    {"Parrot", "鹦鹉"},
        {"Hamster", "仓鼠"},  {"Firefly", "萤火虫"},
    };
    return kPets;
}

// Cave Bear, Storm Hawk and Star Whale begin with habitat names but are complete entries, not
// products of creatures(). Adding Bear, Hawk or Whale to animals() would pair it with every
// habitat, and so also create a creature with the words of the mount.
std::span<const Term> mountAnimals() {
    static const Term kMounts[] = {
        {"Ox", "牛"},
        {"Yak", "牦牛"},
        {"Camel", "骆驼"},
        {"Warhorse", "战马"},
        {"Giant Tortoise", "巨龟"},
        {"Ram", "公羊"},
        {"Elk", "麋鹿"},
        {"Ostrich", "鸵鸟"},
        {"Giant Snail", "巨型蜗牛"},
        {"Griffin", "狮鹫"},
        {"Stag", "雄鹿"},
        {"Cave Bear", "洞熊"},
        {"Monitor Lizard", "巨蜥"},
        {"Storm Hawk", "风暴鹰"},
        {"Star Whale", "星鲸"},
    };
    return kMounts;
}

// Built by the lambda on the first call and shared by later ones. The list holds every habitat
// with every animal once, 20 times 25 or 500 entries, in rounds of 20, so any whole number of
// rounds from the start uses all habitats equally often.
const std::vector<Creature> &creatures() {
    static const std::vector<Creature> kCreatures = [] {
        std::vector<Creature> list;
        // The sizes come from the tables, so a new row changes the modulus and moves many pairs:
        // with 26 animals, habitat 4 in round 0 would get animal 2 instead of 3. An animal count
        // divisible by 3 breaks the pairing; with 27, round 9 would repeat round 0 and some pairs
        // would never appear.
        const std::size_t h = habitats().size(), a = animals().size();
        // Round r pairs habitat i with animal (7i + 3r) mod a: every round meets every
        // habitat once, and 3 being invertible mod a keeps all pairs distinct.
        for (std::size_t r = 0; r < a; ++r) {
            for (std::size_t i = 0; i < h; ++i) {
                const Habitat &hab = habitats()[i];
                // In round 0 Moss (i = 0) gets animal 0, Bat; Cave gets 7, Wolf; Thorn (i = 4)
                // gets 28 mod 25 = 3, Toad. Round 1 moves each on by 3, so Moss gets Toad. As 7
                // shares no factor with 25, the 20 animals of one round are all different.
                const Animal &ani = animals()[(7 * i + 3 * r) % a];
                // The pointers refer to elements of the static tables, not to the spans, which are
                // temporaries. They stay valid only while animals() and habitats() return storage
                // that lives as long as this list.
                list.push_back(
                    {enJoin(hab.name.en, ani.name.en), cat(hab.name.zh, ani.name.zh), &ani, &hab});
            }
        }
        return list;
    }();
    return kCreatures;
}
