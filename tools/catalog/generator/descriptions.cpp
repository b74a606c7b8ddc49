/*
 * Gives a fixed number of catalog items a Chinese description and steers the summed byte length of
 * those texts to a given budget. Each item's own sentence comes from its bonuses, its origin or a
 * table searched by key prefix; where length has to be tuned, a stock remark is added on the same
 * line or on a second one. Every selected item gets a list of candidate texts, starts from one
 * picked by a hash of its key, and is then moved between candidates until the total fits. The
 * counter of remark uses and the running total must change together with each pick, and nothing is
 * stored in the items until the end.
 */
#include "descriptions.h"

#include "gbk.h"
#include "passes.h"
#include "prng.h"
#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace {

// "12%" from a fraction text such as "0.12".
std::string percent(const std::string &fraction) {
    // Works on the digits as text, so no floating-point rounding can creep in. Expects a plain
    // non-negative decimal. Decimals after the second are cut off, not rounded: "0.125" gives 12%.
    int whole = 0, frac = 0, digits = 0;
    std::size_t i = 0;
    for (; i < fraction.size() && fraction[i] != '.'; ++i) {
        whole = whole * 10 + (fraction[i] - '0');
    }
    // The leading ++i steps over the point. For a text without one, i ends up past the size, the
    // loop does not run, and "2" becomes 200%.
    for (++i; i < fraction.size() && digits < 2; ++i, ++digits) {
        frac = frac * 10 + (fraction[i] - '0');
    }
    // A single decimal stands for tenths: "0.5" leaves frac at 5, which must become 50 before the
    // sum.
    if (digits == 1) {
        frac *= 10;
    }
    return std::to_string(whole * 100 + frac) + "%";
}

// The part of the English name after the group's prefix word, e.g. the element of a staff.
std::string stripSuffix(const std::string &zh, std::string_view suffix) {
    // Compares bytes at the end of the Chinese name. A name that does not end in the suffix comes
    // back unchanged, which is how stripAny() tells a miss from a hit; a name equal to the suffix
    // becomes empty.
    if (zh.size() >= suffix.size() &&
        zh.compare(zh.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return zh.substr(0, zh.size() - suffix.size());
    }
    return zh;
}

// What equipment bonuses do, in the order players read them.
std::string bonusText(const Item &item) {
    // Clauses are collected first and joined at the end, so that absent bonuses leave no stray
    // commas. An item without any of these fields yields "", which mainText() takes as having no
    // bonus to tell.
    std::vector<std::string> parts;
    if (item.has(Field::damageBonus1) || item.has(Field::damageBonus2) ||
        item.has(Field::damageBonus3)) {
        // One damage clause at most: the lowest-numbered field present supplies the figure, and
        // the others are not mentioned.
        const std::string &f = item.has(Field::damageBonus1)   ? item[Field::damageBonus1]
                               : item.has(Field::damageBonus2) ? item[Field::damageBonus2]
                                                               : item[Field::damageBonus3];
        parts.push_back("伤害提高" + percent(f));
    }
    for (Field f : {Field::critBonus1, Field::critBonus2, Field::critBonus3}) {
        if (item.has(f)) {
            // Critical chance is already written in percent points, so it is printed as it stands;
            // a value of 4 reads 4%, while the damage figure goes through percent().
            parts.push_back("暴击率提高" + item[f] + "%");
            break;
        }
    }
    if (item.has(Field::moveSpeedBonus)) {
        parts.push_back("移动速度提高" + percent(item[Field::moveSpeedBonus]));
    }
    if (item.has(Field::speedBonus)) {
        parts.push_back("攻击速度提高" + percent(item[Field::speedBonus]));
    }
    if (item.has(Field::maxManaBonus)) {
        parts.push_back("魔法上限增加" + item[Field::maxManaBonus] + "点");
    }
    if (item.has(Field::manaCostReduction)) {
        parts.push_back("魔法消耗降低" + percent(item[Field::manaCostReduction]));
    }
    if (item.has(Field::toolRange)) {
        parts.push_back("工具范围增加1格");
    }
    std::string text;
    for (const std::string &p : parts) {
        // This comma is the same character as kClauseBreak, so an item with two or more bonuses
        // can later be broken into two lines after its first bonus.
        text += (text.empty() ? "" : "，") + p;
    }
    return text;
}

// One row of the sentence table. Since the search stops at the first prefix that matches, a
// specific key such as "flask/mana" has to stand above its catch-all "flask/", or its own sentence
// would not be reached. An empty text is a valid answer too: it ends the search and leaves the
// item with nothing to say.
struct Rule {
    std::string_view prefix; // key prefix
    std::string_view text;   // "@" is replaced by the item's Chinese name minus `strip`
    std::string_view strip;  // suffixes to strip, the longest first, separated by '|'
};

// Tries the suffixes from left to right and stops at the first one that changes the name, hence
// the longest-first order: a shorter suffix that is the tail of a longer one would otherwise leave
// part of it behind. With an empty list the loop is skipped and the whole name is kept.
std::string stripAny(const std::string &zh, std::string_view suffixes) {
    while (!suffixes.empty()) {
        std::size_t bar = suffixes.find('|');
        // Without a bar, find() gives npos and substr() takes all that is left, so the last suffix
        // needs no closing separator.
        std::string_view one = suffixes.substr(0, bar);
        std::string stripped = stripSuffix(zh, one);
        if (stripped != zh) {
            return stripped;
        }
        suffixes = bar == std::string_view::npos ? "" : suffixes.substr(bar + 1);
    }
    return zh;
}

// Sentences by key prefix: the first matching rule describes the item.
const Rule kRules[] = {
    {"wings/", "可以飞行，缓缓下落", ""},
    {"spike-charm/", "攻击者会受到反伤", ""},
    {"spiked-shield/", "格挡时尖刺会刺伤敌人", ""},
    {"buckler/", "轻便的圆盾，可以格挡攻击", ""},
    {"bracers/", "护住手腕，略微提高防御", ""},
    {"amulet/", "免受@的侵袭", "护身符"},
    {"balloon/", "使跳跃高度增加", ""},
    {"totem/", "来自@地带，带来好运", "图腾"},
    {"sachet/", "有淡淡的@香气，使敌人不易察觉", "香囊"},
    {"belt/", "系紧腰带，搬运更多材料", ""},
    {"quiver/", "使箭矢不易损耗", ""},
    {"ring/", "一枚朴素的戒指", ""},
    {"info/compass", "显示你所在位置的东西坐标", ""},
    {"info/pocket-watch", "显示当前的时间", ""},
    {"info/depth-gauge", "显示你所在的深度", ""},
    {"info/barometer", "预报即将到来的天气", ""},
    {"info/sextant", "显示月相", ""},
    {"info/spyglass", "显示附近的稀有生物", ""},
    {"info/pedometer", "显示你的移动速度", ""},
    {"info/metal-detector", "显示附近最珍贵的矿石", ""},
    {"info/tally-counter", "记录你击败的敌人数量", ""},
    {"info/weather-vane", "显示风向和风力", ""},
    {"info/hourglass", "显示距离黎明还有多久", ""},
    {"info/thermometer", "显示所在地的温度", ""},
    {"info/star-chart", "显示夜空中的星座", ""},
    {"info/field-guide", "记录你见过的每一种生物", ""},
    {"info/lucky-coin", "击败敌人时掉落更多钱币", ""},
    {"info/fish-finder", "显示附近水域的鱼群", ""},
    {"info/ore-lens", "透过它能看见埋在土里的矿石", ""},
    {"info/moon-dial", "显示月亮升起的时间", ""},
    {"info/radio", "播报附近发生的事件", ""},
    {"info/seismograph", "感知地下的洞穴", ""},
    {"misc/extending-grip", "", ""},
    {"potion/stoneskin", "防御力提高8点", ""},
    {"potion/quickstep", "移动速度提高25%", ""},
    {"potion/deepbreath", "可以在水下呼吸", ""},
    {"potion/nightsight", "提高夜间视野", ""},
    {"potion/glowskin", "使身体发出柔和的光", ""},
    {"potion/featherstep", "按住下键时缓慢下落", ""},
    {"potion/oresight", "显示附近的矿石和宝藏", ""},
    {"potion/mason", "放置物块的速度提高", ""},
    {"potion/keen-eye", "暴击率提高10%", ""},
    {"potion/bramblehide", "攻击者会受到反伤", ""},
    {"potion/tracker", "显示附近敌人的位置", ""},
    {"potion/skyward", "可以翻转重力", ""},
    {"potion/firebelly", "免疫岩浆和火焰", ""},
    {"potion/frostward", "减少寒冷造成的伤害", ""},
    {"potion/heartroot", "生命上限增加20%", ""},
    {"potion/steadfast", "受到的伤害降低10%", ""},
    {"potion/fury", "伤害提高10%", ""},
    {"potion/focus", "魔法伤害提高20%", ""},
    {"potion/wellspring", "加快魔法值恢复", ""},
    {"potion/beastcall", "仆从数量上限增加1", ""},
    {"potion/hidden", "使你几乎隐形", ""},
    {"potion/tranquil", "减少敌人出现的次数", ""},
    {"potion/angler", "提高钓鱼能力", ""},
    {"potion/echo", "显示上钩的是什么鱼", ""},
    {"potion/warding", "让你察觉附近的危险", ""},
    {"potion/swiftfin", "在水中游得更快", ""},
    {"potion/lucky", "稍微提高运气", ""},
    {"potion/mending", "持续恢复生命值", ""},
    {"flask/minor-vitality", "恢复50点生命值", ""},
    {"flask/small-vitality", "恢复100点生命值", ""},
    {"flask/vitality", "恢复150点生命值", ""},
    {"flask/greater-vitality", "恢复200点生命值", ""},
    {"flask/minor-mana", "恢复50点魔法值", ""},
    {"flask/small-mana", "恢复100点魔法值", ""},
    {"flask/mana", "恢复200点魔法值", ""},
    {"flask/greater-mana", "恢复300点魔法值", ""},
    {"flask/", "同时恢复生命值和魔法值", ""},
    {"food/", "使各项属性略微提升", ""},
    {"pet/", "召唤宠物@", "铃铛"},
    {"mount/", "召唤坐骑@", "缰绳"},
    {"offering/bramble", "召唤荆棘之王", ""},
    {"offering/frozen", "召唤冰霜巨龙", ""},
    {"offering/cracked", "召唤空心巨像", ""},
    {"offering/swamp", "召唤泥沼女王", ""},
    {"offering/storm", "召唤风暴之眼", ""},
    {"offering/void", "召唤虚空使者", ""},
    {"hair-dye/", "改变头发的颜色", ""},
    {"hook/", "射出钩爪，钩住远处", ""},
    {"rod/", "用来钓鱼，需要鱼饵", ""},
    {"bucket/empty", "可以装起一桶液体", ""},
    {"bucket/", "倒出桶里的液体", ""},
    {"recall/", "凝视片刻即可回到家中", ""},
    {"wiring/red", "放置红色电线", ""},
    {"wiring/blue", "放置蓝色电线", ""},
    {"wiring/green", "放置绿色电线", ""},
    {"wiring/yellow", "放置黄色电线", ""},
    {"wiring/", "用来连接和拆除机关", ""},
    {"paint-tool/", "用来给物块和墙壁上色", ""},
    {"instrument/", "可以演奏@", ""},
    {"net/", "可以捕捉小动物", ""},
    {"umbrella/", "撑开后缓缓下落", ""},
    {"hand-lantern/", "提在手里照明", ""},
    {"kite/", "有风的日子里放飞它吧", ""},
    {"minecart/", "放在轨道上就可以乘坐", ""},
    {"farming/", "打理田地的好帮手", ""},
    {"toy/foam-sword", "软绵绵的，伤不了任何人", ""},
    {"toy/", "没什么用，但是很好玩", ""},
    {"drone/", "派出@型无人机助战", ""},
    {"note/", "敲击时发出@音", ""},
    {"die/", "掷一次试试手气", ""},
    {"summon/", "召唤@助战", "召唤法杖|召唤杖"},
    {"blade/", "挥动时带有@之力", "之刃"},
    {"longbow/", "射出的箭会附带@之力", "长弓"},
    {"blaster/", "发射@能量弹", "爆能枪"},
    {"staff/", "发射@魔弹", "法杖"},
    {"wand/", "挥动时释放@法术", "魔杖"},
    {"tome/", "记载着@系的咒语", "魔典"},
    {"scepter/", "凝聚魔力，发射穿透的光束", ""},
    {"rifle/", "射程远，精准度高", ""},
    {"gun/flare-gun", "发射信号弹照亮四周", ""},
    {"masterwork/broadsword/", "名匠重新开刃的阔剑，劈砍更加有力", ""},
    {"masterwork/shortsword/", "名匠亲手打磨的短剑，出手又快又准", ""},
    {"masterwork/bow/", "名匠重新上弦校准，射得更远更稳", ""},
    {"arrow/", "命中时附带@效果", "箭"},
    {"bullet/", "命中时附带@效果", "子弹"},
    {"dart/", "蘸有@之力的飞镖", "飞镖"},
    {"rocket/", "爆炸时附带@效果", "火箭弹"},
    {"flare/", "发射后照亮四周", ""},
    {"bomb/venom", "摔碎后放出毒雾", ""},
    {"bomb/acid", "摔碎后溅出酸液", ""},
    {"bomb/smoke", "放出浓烟，遮挡视线", ""},
    {"bomb/", "小范围爆炸，可以炸毁物块", ""},
    {"station/", "", ""},
    {"painting/", "", ""},
    {"music-box/", "录有@的乐曲，放在家中循环播放", ""},
    {"misc/grand-orchestrion", "由十二个音乐盒组装而成，能演奏游戏中的每一首乐曲", ""},
    {"misc/colossal-sandcastle", "要用掉整整3996块石英砂", ""},
    {"banner/", "附近的玩家对@造成的伤害提高", "旗帜"},
    {"seed/", "种下后会长出@", "种子"},
    {"trap/", "有东西经过时会被触发", ""},
    {"explosive/", "威力巨大，小心使用", ""},
    {"essence/", "蕴含着纯粹的@之力", "精华"},
    {"relic/sovereign-crown", "传说中统一诸国的君王所戴的王冠", ""},
    {"relic/", "击败首领后获得的战利品", ""},
    {"coin/", "", ""},
    {"key/", "可以打开一个上锁的箱子", ""},
    {"map/", "拼在一起或许能找到宝藏", ""},
    {"fossil/", "从深层岩石中挖出", ""},
    {"dye/", "", ""},
    {"basic/dragon-bone", "巨龙留下的骨骼，坚硬无比", ""},
};

// Compared with the prefix of the matched rule, not with the item's key, so these four strings
// must stay spelled exactly as in kRules.
bool elementalOnly(std::string_view prefix) {
    return prefix == "arrow/" || prefix == "bullet/" || prefix == "dart/" || prefix == "rocket/";
}

// The space after the element name is part of the test, so a longer word that merely begins with
// an element's name does not count.
bool startsWithElement(const std::string &english) {
    for (const Element &e : elements()) {
        if (english.starts_with(std::string(e.name.en) + " ")) {
            return true;
        }
    }
    return false;
}

// Looks the key up by full equality, unlike the prefix search in kRules. A station missing from
// the table gets "" and is then treated as an item with nothing to say, so a new station needs its
// own row here.
std::string stationText(const Item &item) {
    // Stations say what they make.
    static const std::pair<std::string_view, std::string_view> kUses[] = {
        {"station/workbench", "用于制作基础物品"},
        {"station/furnace", "用于熔炼矿石"},
        {"station/anvil", "用于锻造金属装备"},
        {"station/sawmill", "用于制作精细的木制品"},
        {"station/loom", "用于纺织布料"},
        {"station/alchemy", "用于调配药水"},
        {"station/kiln", "用于烧制陶器和瓷砖"},
        {"station/dye-vat", "用于调制染料"},
        {"station/cooking-pot", "用于烹饪食物"},
        {"station/tinker", "用于组装饰品和机械"},
        {"station/forge", "用于熔炼高级矿石"},
        {"station/moonsilver-anvil", "用于锻造高级金属装备"},
        {"station/starforge", "用于锻造星辰级装备"},
        {"station/altar", "用于凝聚元素精华"},
        {"station/glass-kiln", "用于烧制玻璃"},
        {"station/stonecutter", "用于切割石材"},
        {"station/brewery", "用于酿造饮品"},
        {"station/jeweler", "用于镶嵌宝石"},
        {"station/bone-altar", "用于献祭，召唤强大的首领"},
        {"station/sewing", "用于缝制衣物"},
        {"station/lectern", "用于制作魔法武器"},
        {"station/void-altar", "用于召唤虚空中的存在"},
        {"station/dragon-forge", "用于锻造传说级装备"},
        {"station/potters-wheel", "用于制作陶器"}};
    for (const auto &[key, text] : kUses) {
        if (item.key == key) {
            return std::string(text);
        }
    }
    return "";
}

// Copper, silver and gold are named; whatever other "coin/" key arrives gets the closing sentence.
std::string coinText(const Item &item) {
    if (item.key == "coin/copper-coin") {
        return "100枚铜币可以换1枚银币";
    }
    if (item.key == "coin/silver-coin") {
        return "100枚银币可以换1枚金币";
    }
    if (item.key == "coin/gold-coin") {
        return "100枚金币可以换1枚铂币";
    }
    return "最贵重的钱币";
}

// What the item does, or "" when it has nothing to say beyond flavour.
std::string mainText(const Item &item) {
    // The order of these cases decides which source wins: bonuses of accessories and armour, then
    // the special keys and families, then the item's origin, and only then the rule table. Bonuses
    // on other families are passed over here, so a weapon is described by its origin or rule.
    std::string bonus = bonusText(item);
    if (!bonus.empty() && (item.family == Family::Accessory || item.family == Family::Armour)) {
        return bonus;
    }
    if (item.key == "basic/bristle") {
        // Four characters, 8 bytes in GBK. writeDescriptions() uses this item as the shortest text
        // of the catalog, so lengthening the wording moves that minimum.
        return "合成材料";
    }
    if (item.family == Family::Station) {
        return stationText(item);
    }
    if (item.key.starts_with("coin/")) {
        return coinText(item);
    }
    if (item.key.starts_with("dye/") && item.key.find("-element") != std::string::npos) {
        // Elemental dyes take their wording from the name, less its closing word for dye. Other
        // dyes go on to the origin and then the table, where the "dye/" row is empty.
        return "带有" + stripSuffix(item.chinese, "染料") + "般的光泽";
    }
    if (item.key.starts_with("music-box/")) {
        // Relies on the name having the form 音乐盒（森林）: the opening part is skipped by its byte
        // length and the closing bracket stripped, leaving 森林. A name shorter than the opening
        // part would make substr() throw std::out_of_range.
        std::string theme = item.chinese.substr(std::string("音乐盒（").size());
        return "录有" + stripSuffix(theme, "）") + "的乐曲，放在家中循环播放";
    }
    if (!item.origin.empty()) {
        return item.origin;
    }
    for (const Rule &rule : kRules) {
        if (!item.key.starts_with(rule.prefix)) {
            continue;
        }
        // Ammunition tells its element; plain metal rounds have nothing to add.
        if (elementalOnly(rule.prefix) && !startsWithElement(item.english)) {
            // Returns instead of continuing, so a plain metal round ends up without a sentence and
            // cannot be caught by a later rule.
            return "";
        }
        std::string text(rule.text);
        std::size_t at = text.find('@');
        if (at != std::string::npos) {
            // Only the first "@" is filled in. For a "longbow/" item named 火焰长弓, stripping 长弓
            // leaves 火焰, and the sentence becomes 射出的箭会附带火焰之力.
            text.replace(at, 1, stripAny(item.chinese, rule.strip));
        }
        return text;
    }
    return "";
}

// Second lines and stand-alone remarks, each for the kinds of item it suits. Lengths vary
// widely (and some hold digits) so that the description total can be met exactly.
enum Suits : unsigned { kGear = 1, kUsable = 2, kPlaced = 4, kGoods = 8 };

// A remark with the set of item kinds it suits, as Suits bits joined by "|". Its index in kFlavour
// is its identity in Description::remarks and RemarkUses. Adding, removing or reordering remarks
// also shifts the variant numbers that the hashes pick from, so many descriptions change at once.
struct Flavour {
    const char *text;
    unsigned suits;
};

const Flavour kFlavour[] = {
    {"小心轻放", kPlaced},
    {"看起来很结实", kGear | kPlaced},
    {"摸上去凉凉的", kGear | kGoods},
    {"商人们很乐意收购", kGear | kGoods},
    {"据说是一位老工匠的作品", kGear | kPlaced},
    {"新手冒险者的好帮手", kGear | kUsable},
    {"老冒险家都有一件", kGear},
    {"在集市上很常见", kGear | kUsable | kPlaced | kGoods},
    {"适合送给朋友", kUsable | kPlaced},
    {"似乎还能再改进一下", kGear | kPlaced},
    {"闻起来有股奇怪的味道", kUsable | kGoods},
    {"村里的孩子们很喜欢它", kUsable | kPlaced},
    {"据说共有7件，散落在各地", kGear},
    {"传说它已有1000多年的历史", kGear | kPlaced},
    {"做工精细", kGear},
    {"第2代改良款", kGear},
    {"镇上的铁匠对它赞不绝口", kGear},
    {"在月光下会微微发亮", kGear | kGoods},
    {"上面刻着看不懂的文字", kGear | kPlaced},
    {"好好保管，别弄丢了", kUsable | kGoods},
    {"用久了会有些磨损", kGear},
    {"比看上去要轻一些", kGear | kPlaced},
    {"据说能卖个好价钱", kGoods},
    {"出自荆棘镇的工坊", kGear | kPlaced},
    {"收藏家们争相寻找", kPlaced | kGoods},
    {"小贩说这是最后1件了", kGear | kUsable | kPlaced},
    {"做工精细，值得珍藏", kGear | kPlaced},
    {"最早由一位旅行者带来", kGear | kUsable | kPlaced | kGoods},
    {"它曾陪伴一位英雄走过100场战斗", kGear},
    {"上面沾着些许泥土", kGoods},
    {"放在阳光下晒一晒会更好", kGoods},
    {"有人说它会带来好运，也有人不信", kGear | kUsable | kPlaced | kGoods},
    {"这是工匠学徒的第一件作品", kGear | kPlaced},
    {"不知为何总是在夜里嗡嗡作响", kGear | kPlaced},
    {"说明书只剩下第3页", kPlaced},
    {"仿佛能听到远方的风声", kGear | kUsable | kPlaced | kGoods},
    {"价格随季节变化", kUsable | kGoods},
    {"矿工们的必备之物", kGear},
    {"每隔10天需要保养一次", kGear | kPlaced},
    {"在北方的集市上卖得最好", kUsable | kGoods},
    {"据说是用99种材料做成的", kGear | kUsable | kPlaced},
    {"旧货摊上偶尔能淘到", kGear | kPlaced},
    {"荆棘镇的老铁匠说，他年轻时见过更好的", kGear},
    {"据说在某个雨夜，有人在河边捡到了它", kGear | kUsable | kPlaced | kGoods},
    {"冒险者公会的告示板上经常有人求购", kGear | kGoods},
    {"如果仔细看，能在角落里发现工匠的签名", kGear | kPlaced},
    {"它的来历众说纷纭，没有人说得清楚", kGear | kUsable | kPlaced | kGoods},
    {"放在床头可以睡个好觉，至少传说如此", kPlaced | kGoods},
    {"第一次拿到它的人往往会高兴好几天", kGear},
    {"商队从遥远的东方运来，一路上历经波折", kUsable | kPlaced | kGoods},
    {"工坊里的学徒们私下里给它起了个外号", kGear | kPlaced},
    {"用了整整3个月才做出第1件成品", kGear | kPlaced},
    {"有人愿意出500枚金币收购，但主人没有卖", kGear | kPlaced},
    {"据说在满月之夜，它会发出奇怪的声响", kGear | kPlaced},
    {"图书馆的古籍里记载过类似的东西", kGear | kUsable | kPlaced | kGoods},
    {"镇上的孩子们总喜欢围着它转", kUsable | kPlaced},
    {"别让猫碰到它", kGear | kUsable | kPlaced | kGoods},
    {"拿在手里沉甸甸的", kGear | kGoods},
    {"旅店老板把它挂在墙上当装饰", kGear | kPlaced},
    {"听说北边的矿工用它换了2袋面粉", kGear | kGoods},
    {"做这个的工匠后来去了很远的地方", kGear | kUsable | kPlaced},
    {"外表朴素，却很受欢迎", kGear | kUsable | kPlaced | kGoods},
    {"每逢节日，集市上都会多出几件", kGear | kUsable | kPlaced | kGoods},
    {"炼金术士常来收购", kGoods},
    {"晒干后可以保存很久", kGoods},
    {"新鲜的时候最好用", kGoods},
    {"猎人们常拿它换钱", kGoods},
    {"工匠们总是嫌它不够用", kGoods},
    {"装在布袋里带着走最方便", kGoods},
    {"药剂师说它的用处比人们想的多", kUsable | kGoods},
    {"摆在家里显得格外气派", kPlaced},
    {"客人来了总要多看两眼", kPlaced},
    {"摆放的位置很有讲究", kPlaced},
};

// A remark may close at most this many descriptions, so that none reads as filler.
constexpr int kMostUsesOfARemark = 20;

// Gives exactly one Suits bit, which is tested against each remark's mask. A family not listed
// falls to kGoods, so a new family of gear or furniture has to be added here to get fitting
// remarks.
unsigned suitsOf(Family family) {
    switch (family) {
    case Family::Tool:
    case Family::MeleeWeapon:
    case Family::RangedWeapon:
    case Family::MagicWeapon:
    case Family::SummonWeapon:
    case Family::Ammo:
    case Family::Thrown:
    case Family::Armour:
    case Family::Vanity:
    case Family::Accessory:
        return kGear;
    case Family::Potion:
    case Family::Food:
    case Family::Healing:
    case Family::Pet:
    case Family::Mount:
    case Family::Gadget:
    case Family::BossSummon:
    case Family::HairDye:
        return kUsable;
    case Family::Block:
    case Family::Brick:
    case Family::Wall:
    case Family::Furniture:
    case Family::Station:
    case Family::Light:
    case Family::Decoration:
    case Family::Trap:
    case Family::Seed:
        return kPlaced;
    default:
        return kGoods;
    }
}

// An item with its candidate texts. The three vectors run in parallel: the same index gives a
// variant's text, its GBK length and its remark.
struct Description {
    Item *item;
    std::vector<std::string> variants;
    std::vector<std::int64_t> lengths;
    std::vector<int> remarks; // the remark each variant closes with, -1 for none
    // Index into the vectors; a value equal to their size means that nothing is picked yet.
    std::size_t chosen = 0;
};

// Keeps ordinary candidates at least two bytes inside both limits, so that they cannot tie with
// the shortest and longest texts, which are written out in full.
bool fits(std::size_t length) {
    return length >= kDescriptionMinBytes + 2 && length <= kDescriptionMaxBytes - 2;
}

// How many descriptions close with each remark; a variant is open when its remark has room.
class RemarkUses {
public:
    bool open(const Description &d, std::size_t v) const {
        int r = d.remarks[v];
        // A variant that closes with the remark the item already holds stays open even when that
        // remark is full, because switching gives the old use back first. The size test covers the
        // time before the first pick, when chosen points past the end.
        return r < 0 || (d.chosen < d.remarks.size() && d.remarks[d.chosen] == r) ||
               usesOf(r) < kMostUsesOfARemark;
    }
    // Counts one more use of the variant's remark. Must be paired with give() when the item moves
    // on, or the limit would be reached too early; variants without a remark are not counted.
    void take(const Description &d, std::size_t v) {
        if (d.remarks[v] >= 0) {
            ++uses_[d.remarks[v]];
        }
    }
    void give(const Description &d, std::size_t v) {
        if (d.remarks[v] >= 0) {
            --uses_[d.remarks[v]];
        }
    }

private:
    int usesOf(int remark) const {
        // Looks up with find() because the method is const and operator[] would insert an entry; a
        // remark not seen yet counts as 0.
        auto found = uses_.find(remark);
        return found == uses_.end() ? 0 : found->second;
    }
    // Remark index to the number of descriptions now closing with it. Once every item has its
    // first pick, this agrees with the chosen variants after each call of choose().
    std::map<int, int> uses_;
};

// A Chinese character takes two bytes in GBK, so one step is one character: an 8-byte text ranks
// 4, a 12-byte text 6.
constexpr std::size_t kTerseStepBytes = 2;
constexpr std::string_view kClauseBreak = "，";

} // namespace

// The budget is the sum of GBK lengths over all descriptions, line breaks and stray spaces
// included. Call this after names, origins and bonus fields are filled in, since mainText() reads
// them. The texts are stored in the last loop, so an exception thrown on the way leaves none of
// them written here.
void writeDescriptions(Catalog &catalog, std::int64_t budget) {
    // The shortest and longest texts of the catalog are written out in full.
    const std::string kShortest = "basic/bristle";
    const std::string kLongest = "misc/grand-orchestrion";
    // Both are forced into the selection because the code below gives them fixed texts and counts
    // the longest as one of the two-line descriptions.
    catalog.at(kShortest).wantsDescription = Want::must;
    catalog.at(kLongest).wantsDescription = Want::must;
    auto want = [](const Item &item) {
        // Blank items are the one kind kept out altogether; for the rest, a stored Want::never is
        // raised to maybe below.
        if (item.family == Family::Blank) {
            return Want::never;
        }
        Want w = item.wantsDescription;
        // Flavour alone suits any item; what counts is whether it has something to say.
        if (w == Want::never) {
            w = Want::maybe;
        }
        // Whatever has something to say says it before another item's remark is written;
        // what has nothing to say but its name waits behind.
        bool says = !mainText(item).empty();
        // Apart from must, which passes through untouched, the result now depends on the text
        // alone: likely with a sentence, maybe without.
        if (w == Want::maybe && says) {
            w = Want::likely;
        } else if (w == Want::likely && !says) {
            w = Want::maybe;
        }
        return w;
    };
    // Terse texts first, a character at a time: the bytes a short line leaves over give
    // gathered things their places in recipes.
    auto terseFirst = [](const Item &item) {
        return static_cast<int>(gbkLength(mainText(item)) / kTerseStepBytes);
    };
    std::vector<Item *> chosen = selectExactly(catalog.items(), filledQuota(Field::description),
                                               want, "description", terseFirst);
    // Two lines: first the texts of two clauses, broken where the comma stands, as a tooltip
    // lists them; then terse texts followed by a remark.
    std::vector<Item *> twoLine;
    for (Item *item : chosen) {
        // Two-line candidates need a sentence of their own for the first line. The two fixed texts
        // are left out because they are built separately.
        if (!mainText(*item).empty() && item->key != kShortest && item->key != kLongest) {
            twoLine.push_back(item);
        }
    }
    auto twoLineOrder = [&terseFirst](const Item *item) {
        bool clauses = mainText(*item).find(kClauseBreak) != std::string::npos;
        // Tuples compare from left to right and false sorts before true, so texts with a comma
        // come first, then shorter ones, and the hash of the key settles ties without regard to
        // catalog order.
        return std::tuple(!clauses, terseFirst(*item), stableHash(item->key, 142));
    };
    std::sort(twoLine.begin(), twoLine.end(), [&twoLineOrder](const Item *a, const Item *b) {
        return twoLineOrder(a) < twoLineOrder(b);
    });
    // Has to precede the resize: with enough entries it can only shorten the list, whereas a short
    // list could be padded with null pointers.
    if (twoLine.size() < kTwoLineDescriptions) {
        throw std::logic_error("too few items for two-line descriptions");
    }
    twoLine.resize(kTwoLineDescriptions - 1); // the longest text is the last one
    // Two texts end in a stray space, as hand-typed data do.
    std::vector<Item *> trailing{chosen[chosen.size() / 3], chosen[chosen.size() * 2 / 3]};

    std::vector<Description> all;
    for (Item *item : chosen) {
        Description d{item, {}, {}, {}, 0};
        std::string main = mainText(*item);
        bool two = std::find(twoLine.begin(), twoLine.end(), item) != twoLine.end();
        std::string tail =
            std::find(trailing.begin(), trailing.end(), item) != trailing.end() ? " " : "";
        unsigned suits = suitsOf(item->family);
        // Keeps texts and remarks in step. Lengths are measured later, when the candidates are
        // filtered into `kept`.
        auto add = [&d](std::string text, int remark) {
            d.variants.push_back(std::move(text));
            d.remarks.push_back(remark);
        };
        // A single candidate is exempt from the length filter and leaves the item nothing to
        // switch to, so this text adds a constant amount to the total.
        if (item->key == kShortest) {
            add(main, -1);
        } else if (item->key == kLongest) {
            add(main + "\r\n摆在城里，镇民们都会驻足聆听", -1);
        } else {
            if (!two && !main.empty()) {
                add(main + tail, -1);
            }
            std::size_t comma = main.find(kClauseBreak);
            // Only the first comma becomes a line break, and later ones stay. The length does not
            // change, as both take two bytes in GBK: 可以飞行，缓缓下落 is 9 characters or 18 bytes, and
            // broken it is 8 + 2 + 8 = 18.
            if (two && comma != std::string::npos) {
                add(main.substr(0, comma) + "\r\n" + main.substr(comma + kClauseBreak.size()) +
                        tail,
                    -1);
            }
            // Skipped for a text already broken at its comma, since a remark would add to its two
            // lines. Such an item keeps that one candidate.
            for (std::size_t f = 0; f < std::size(kFlavour) && !(two && comma != std::string::npos);
                 ++f) {
                if ((kFlavour[f].suits & suits) == 0) {
                    continue;
                }
                int r = static_cast<int>(f);
                if (two) {
                    add(main + "\r\n" + kFlavour[f].text + tail, r);
                } else if (!main.empty()) {
                    add(main + "。" + kFlavour[f].text + tail, r);
                } else {
                    // Without a sentence of its own the item has only remarks to choose from, so
                    // each of its candidates draws on the limited uses.
                    add(kFlavour[f].text + tail, r);
                }
            }
        }
        Description kept{item, {}, {}, {}, 0};
        for (std::size_t v = 0; v < d.variants.size(); ++v) {
            std::int64_t len = static_cast<std::int64_t>(gbkLength(d.variants[v]));
            // A sole candidate is kept whatever its length. The test looks at the unfiltered list,
            // so an item that started with several must have at least one that fits.
            if (d.variants.size() == 1 || fits(static_cast<std::size_t>(len))) {
                kept.variants.push_back(d.variants[v]);
                kept.lengths.push_back(len);
                kept.remarks.push_back(d.remarks[v]);
            }
        }
        if (kept.variants.empty()) {
            throw std::logic_error("no description of fitting length for " + item->key);
        }
        all.push_back(std::move(kept));
    }
    // Spread the difference over many texts in small steps, so that each keeps a variant
    // close to its own pick; a last walk takes whatever variant closes the gap exactly.
    std::sort(all.begin(), all.end(), [](const Description &a, const Description &b) {
        // This order decides who gets at the remarks first. Sorting by a hash of the key mixes the
        // families, so that no group standing early in the catalog uses up the remarks they share.
        return stableHash(a.item->key, 4) < stableHash(b.item->key, 4);
    });
    RemarkUses uses;
    std::int64_t total = 0;
    for (Description &d : all) {
        // The item's own pick, or the next variant whose remark still has room.
        std::size_t n = d.variants.size(), first = stableHash(d.item->key, 3) % n;
        // Must be set before open() is asked: with the initial 0, the remark of variant 0 would
        // count as already held and could pass its limit.
        d.chosen = n; // none yet
        for (std::size_t k = 0; k < n; ++k) {
            // Wraps around, so every variant is tried once: with 5 variants and a first pick of 3
            // the order is 3, 4, 0, 1, 2.
            std::size_t v = (first + k) % n;
            if (uses.open(d, v)) {
                d.chosen = v;
                break;
            }
        }
        if (d.chosen == n) {
            throw std::logic_error("every remark is used up for " + d.item->key);
        }
        uses.take(d, d.chosen);
        total += d.lengths[d.chosen];
    }
    // The open variant whose change in length is nearest `change`; with some slack, one of the
    // near ones chosen by the item's own hash, so that items do not all pick the same line.
    auto closest = [&uses](const Description &d, std::int64_t change, std::int64_t slack) {
        // Starts from the miss of staying put, since the current variant changes the length by 0.
        // The first loop finds the smallest miss among open variants; the second chooses among
        // those within the slack.
        std::int64_t bestMiss = std::llabs(change);
        for (std::size_t v = 0; v < d.variants.size(); ++v) {
            if (uses.open(d, v)) {
                bestMiss = std::min<std::int64_t>(
                    bestMiss, std::llabs(change - (d.lengths[v] - d.lengths[d.chosen])));
            }
        }
        std::size_t best = d.chosen;
        std::uint64_t bestRank = UINT64_MAX;
        for (std::size_t v = 0; v < d.variants.size(); ++v) {
            std::int64_t miss = std::llabs(change - (d.lengths[v] - d.lengths[d.chosen]));
            std::uint64_t rank = stableHash(d.item->key, 100 + v);
            // Lowest rank wins among the near ones. With a wanted change of 4 and variants that
            // change the length by 0, 3, 6 and 10, the misses are 4, 1, 2 and 6; a slack of 3
            // admits the first three, a slack of 0 only the second.
            if (uses.open(d, v) && miss <= bestMiss + slack && rank < bestRank) {
                bestRank = rank;
                best = v;
            }
        }
        return best;
    };
    auto choose = [&uses, &total](Description &d, std::size_t v) {
        // The order matters: the old remark is given back and the old length subtracted while
        // d.chosen still names the old variant. Pass only a variant that open() accepts, as the
        // limit is not checked again here.
        uses.give(d, d.chosen);
        total += d.lengths[v] - d.lengths[d.chosen];
        d.chosen = v;
        uses.take(d, v);
    };
    for (int pass = 0; pass < 6 && total != budget; ++pass) {
        std::int64_t left = static_cast<std::int64_t>(all.size());
        for (Description &d : all) {
            std::int64_t diff = budget - total;
            // Shares the remaining gap among the items still to come in this pass. A gap of 100
            // with 40 items left asks for 2 bytes; if the item gives 3, the next one sees 97 / 39,
            // again 2. The count is at least 1 at each division.
            std::int64_t step = diff / left--;
            // Integer division gives 0 once the gap is smaller than the number of items left, for
            // example 7 / 40. Asking for one byte in the right direction keeps the walk moving.
            if (step == 0) {
                step = diff > 0 ? 1 : diff < 0 ? -1 : 0;
            }
            std::size_t best = closest(d, step, 3);
            std::int64_t change = d.lengths[best] - d.lengths[d.chosen];
            // Accepts a switch only if it strictly narrows the gap, so the total may cross the
            // budget but cannot drift away from it. With a gap of 3, a change of 5 leaves 2 and is
            // taken, while a change of 6 leaves 3 and is not.
            if (std::llabs(diff - change) < std::llabs(diff)) {
                choose(d, best);
            }
        }
    }
    for (Description &d : all) {
        if (total == budget) {
            break;
        }
        // Offers each item the whole remaining gap without slack. Keeping the current variant is
        // among the options, so the gap cannot grow here even though no test guards the switch.
        choose(d, closest(d, budget - total, 0));
    }
    // A miss is reported by the figure check, which then refuses to write the catalog.
    if (total != budget) {
        // Only a message: the loop below still stores the texts, whose total then differs from the
        // budget.
        std::cerr << "descriptions: " << total << " bytes for a budget of " << budget << "\n";
    }
    // Writes through the item pointers gathered at the selection, so the catalog's items must not
    // be moved or removed while this function runs.
    for (Description &d : all) {
        (*d.item)[Field::description] = d.variants[d.chosen];
    }
}
