// Tools, weapons, ammunition and thrown weapons.
#include "families.h"
#include "prng.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fills the catalogue with tools, weapons, ammunition and thrown weapons by crossing tables of
// item kinds with the lists of metals, gems, woods, elements and the like. addWeaponsAndTools runs
// one pass per section, and each pass opens its section before adding items. The builders scale
// damage and price by tier and return a reference, which the pass then finishes with a recipe and
// any special values. Weapons and thrown items also get small rolls seeded from their key, so
// renaming a key changes the stats. Recipes refer to other items by key, so the key spellings here
// are a contract.
struct WeaponKind {
    Term noun;
    IconKind icon;
    Family family;
    Field classFlag;       // Field::drops when the item belongs to no damage class
    int damage0, damage10; // damage at tier 0 and tier 10
    int speed0, speed10;   // use time at tier 0 and tier 10 (smaller is faster)
    int knock0, knock10;   // knockback in hundredths
    int pricePercent;      // of the tier's standard price
};

// Integer steps that hit both ends exactly, with the division last and truncating towards zero.
// For a falling range such as the pickaxe's use time, 20 to 12, tier 3 gives 20 + (-24 / 10) = 18.
// Nothing clamps the tier, so a tier above 10 runs past b.
int lerp(int a, int b, int tier) {
    return a + (b - a) * tier / 10;
}

// Damage grows faster at high tiers, as players expect from late-game gear.
int growDamage(int d0, int d10, int tier) {
    // The factor tier * (tier + 10) / 200 is 0 at tier 0 and 1 at tier 10, and stays below the
    // straight line between them. For the pickaxe, 4 to 70, tier 5 gives 4 + 66 * 75 / 200 = 28,
    // where lerp would give 37. Multiplying before dividing keeps the fraction from collapsing to
    // zero.
    return d0 + (d10 - d0) * tier * (tier + 10) / 200;
}

// Gives the recipe key of the stuff a metal item is made from. A metal with ore is used as its
// bar.
std::string materialKey(const Metal &metal) {
    if (metal.hasOre) {
        return "bar/" + slug(metal.name.en);
    }
    // Among the metals without ore, the tier alone decides: tier 0 means flint and any other tier
    // means dragon bone. A further oreless metal above tier 0 would also be made of dragon bone.
    return metal.tier == 0 ? "basic/flint" : "basic/dragon-bone";
}

// Common base of every weapon and tool here. It sets tier, price, stats and icon but no recipe, so
// each caller has to add one. Values that must be exact are set by the caller afterwards, since
// this function would overwrite nothing later but does fill them with rolled numbers first.
Item &addWeapon(Catalog &c, const std::string &key, std::string english, std::string chinese,
                const WeaponKind &kind, int tier, Rgb base, Rgb accent) {
    Item &w = c.add(key, kind.family, std::move(english), std::move(chinese));
    // The seed comes from the key alone, so the order in which items are added does not affect the
    // rolls. The draws are taken in a fixed order, damage, speed, knockback; an extra draw in
    // between would shift the ones after it.
    SplitMix rng(stableHash(key));
    w.tier = tier;
    w.rarity = tier;
    // Multiplied before dividing, so that a percentage under 100 does not truncate to zero. A tier
    // price of 1000 at 90 percent gives 900.
    w.price = tierPrice(tier) * kind.pricePercent / 100;
    w.wantsRarity = Want::must;
    w.wantsValue = Want::must;
    if (kind.classFlag != Field::drops) {
        w.flag(kind.classFlag);
    }
    // The damage roll only adds to the curve, while the speed roll below can go either way.
    w.set(Field::damage, growDamage(kind.damage0, kind.damage10, tier) + rng.between(0, 2));
    w.set(Field::useSpeed, lerp(kind.speed0, kind.speed10, tier) + rng.between(-1, 1));
    // Knockback is counted in hundredths, so the roll moves it in steps of a quarter point.
    setKnockback(w, lerp(kind.knock0, kind.knock10, tier) + 25 * rng.between(0, 2));
    w.icon = {kind.icon, base, accent, 0, 0, 0, {}};
    return w;
}

// Builds the key, both names and the recipe from the metal. The prefix must bring its own trailing
// slash. The returned item always has a recipe, so callers may append to it through recipe->
// without a check.
Item &addMetalWeapon(Catalog &c, const std::string &prefix, const WeaponKind &kind, const Metal &m,
                     int bars, int woodCount) {
    std::string key = prefix + slug(m.name.en);
    Item &w = addWeapon(c, key, enJoin(m.name.en, kind.noun.en), cat(m.name.zh, kind.noun.zh), kind,
                        m.tier, m.base, m.accent);
    RecipePlan r;
    // Gear of tier 0 lists no station at all and marks the station as optional, so it can be made
    // before any station exists.
    if (m.tier > 0) {
        r.stations.push_back(stationForTier(m.tier));
    } else {
        r.stationOptional = true;
    }
    // The material always goes in first. addRanged relies on this when it replaces ingredient 0 of
    // the first bow.
    r.ingredients.push_back({materialKey(m), bars});
    // A wood count of zero leaves wood out of the recipe instead of listing zero pieces.
    if (woodCount > 0) {
        r.ingredients.push_back({"wood/oak", woodCount});
    }
    w.recipe = r;
    w.wantsRecipe = Want::must;
    return w;
}

// Tool kinds: damage, use time, knockback, price.
const WeaponKind kPickaxe{{"Pickaxe", "镐"},
                          IconKind::Pickaxe,
                          Family::Tool,
                          Field::isMelee,
                          4,
                          70,
                          20,
                          12,
                          200,
                          550,
                          90};
const WeaponKind kAxe{
    {"Axe", "斧"}, IconKind::Axe, Family::Tool, Field::isMelee, 5, 80, 27, 18, 450, 650, 80};
const WeaponKind kHammer{
    {"Hammer", "锤"}, IconKind::Hammer, Family::Tool, Field::isMelee, 7, 95, 33, 24, 550, 800, 80};
// Does the work of axe and hammer in one, so it borrows the axe icon and costs more than either:
// 120 percent against 80. It is also slower than the axe at both ends of the range.
const WeaponKind kPoleaxe{{"Poleaxe", "长柄斧"},
                          IconKind::Axe,
                          Family::Tool,
                          Field::isMelee,
                          9,
                          110,
                          30,
                          22,
                          600,
                          850,
                          120};
// Digs and chops, and borrows the pickaxe icon. At 140 percent it is the dearest of the tool
// kinds.
const WeaponKind kMattock{{"Mattock", "鹤嘴锄"},
                          IconKind::Pickaxe,
                          Family::Tool,
                          Field::isMelee,
                          8,
                          90,
                          22,
                          10,
                          400,
                          600,
                          140};

// Metal tools come first, then the gem and element variants, then the two combined tools. The
// generic builders know nothing of digging power, so each loop sets it on the returned item.
void addTools(Catalog &c) {
    c.beginSection(section::tools);
    for (const Metal &m : metals()) {
        Item &p = addMetalWeapon(c, "pickaxe/", kPickaxe, m, 12, 4);
        // Runs from 35 at tier 0 to 230 at tier 10. The gem, element and mattock formulas below
        // share the slope of 195 and differ only in the base, so their distance from the metal
        // pickaxe of the same tier is constant.
        p.set(Field::pickPower, 35 + 195 * m.tier / 10);
        Item &a = addMetalWeapon(c, "axe/", kAxe, m, 9, 3);
        a.set(Field::axePower, 7 + 28 * m.tier / 10);
        Item &h = addMetalWeapon(c, "hammer/", kHammer, m, 10, 3);
        h.set(Field::hammerPower, 25 + 75 * m.tier / 10);
    }
    // The heaviest hammer of the game knocks foes across the screen.
    setKnockback(c.at("hammer/dragonbone"), 2000);
    // Gem and element pickaxes dig as well as the metal tier they sit beside.
    for (const Gem &g : gems()) {
        // The gem's position in the list gives its tier, four gems to a tier: positions 0 to 3 are
        // tier 2, 4 to 7 are tier 3. Subtracting addresses works only while g is a reference into
        // the list itself and gems() returns that same list on each call; looping over copies
        // would break it.
        int tier = 2 + static_cast<int>(&g - gems().data()) / 4;
        std::string key = "pickaxe/" + slug(g.name.en);
        Item &p = addWeapon(c, key, enJoin(g.name.en, "Pickaxe"), cat(g.name.zh, "镐"), kPickaxe,
                            tier, g.rgb, {110, 80, 50});
        // Ten points above a metal pickaxe of the same tier: at tier 2 this gives 45 + 39 = 84
        // against 74.
        p.set(Field::pickPower, 45 + 195 * tier / 10);
        p.recipe =
            RecipePlan{{"station/anvil"}, {{"gem/" + slug(g.name.en), 10}, {"bar/nickel", 6}}};
        p.wantsRecipe = Want::likely;
    }
    // The elements are picked by name, so these strings must match the English names in the
    // element table.
    for (std::string_view element : {"Fire", "Frost", "Lightning", "Earth", "Shadow", "Star"}) {
        const Element &e = named(elements(), element);
        std::string key = "pickaxe/" + slug(e.name.en);
        Item &p = addWeapon(c, key, enJoin(e.name.en, "Pickaxe"), cat(e.name.zh, "镐"), kPickaxe,
                            e.tier, e.rgb, {70, 60, 60});
        // Five points above a metal pickaxe of the same tier, where the gem pickaxes have ten.
        p.set(Field::pickPower, 40 + 195 * e.tier / 10);
        p.recipe = RecipePlan{{stationForTier(e.tier)},
                              {{"essence/" + slug(e.name.en), 8}, {"bar/chrome", 10}}};
        p.wantsRecipe = Want::likely;
    }
    for (const Metal &m : from(metals(), "Nickel")) {
        Item &p = addMetalWeapon(c, "poleaxe/", kPoleaxe, m, 14, 0);
        // Both powers start lower and climb more slowly than on the single tools, the price of
        // having two in one. At tier 10 this gives 33 axe and 94 hammer power, against 35 and 100.
        p.set(Field::axePower, 6 + 27 * m.tier / 10);
        p.set(Field::hammerPower, 22 + 72 * m.tier / 10);
    }
    for (std::string_view element : {"Fire", "Frost", "Lightning", "Earth", "Holy"}) {
        const Element &e = named(elements(), element);
        std::string key = "poleaxe/" + slug(e.name.en);
        Item &p = addWeapon(c, key, enJoin(e.name.en, "Poleaxe"), cat(e.name.zh, "长柄斧"),
                            kPoleaxe, e.tier, e.rgb, {80, 60, 50});
        // Slightly stronger than the metal poleaxes of the same tier: at tier 5 it has 21 axe and
        // 60 hammer power, against 19 and 58.
        p.set(Field::axePower, 8 + 26 * e.tier / 10);
        p.set(Field::hammerPower, 25 + 70 * e.tier / 10);
        p.recipe = RecipePlan{{stationForTier(e.tier)},
                              {{"essence/" + slug(e.name.en), 10}, {"bar/pyrite", 12}}};
        p.wantsRecipe = Want::likely;
    }
    for (const Metal &m : from(metals(), "Chrome")) {
        Item &p = addMetalWeapon(c, "mattock/", kMattock, m, 15, 0);
        // Five points below a metal pickaxe of the same tier, since the mattock chops as well.
        p.set(Field::pickPower, 30 + 195 * m.tier / 10);
        p.set(Field::axePower, 7 + 26 * m.tier / 10);
    }
}

// Also the base for the foam sword, which then overrides the damage, knockback and price.
const WeaponKind kBroadsword{{"Broadsword", "阔剑"},
                             IconKind::Sword,
                             Family::MeleeWeapon,
                             Field::isMelee,
                             8,
                             150,
                             24,
                             19,
                             500,
                             650,
                             100};
// Trades damage and reach of price for speed: use time 14 to 9, where the broadsword takes 24 to
// 19.
const WeaponKind kShortsword{{"Shortsword", "短剑"},
                             IconKind::Dagger,
                             Family::MeleeWeapon,
                             Field::isMelee,
                             6,
                             120,
                             14,
                             9,
                             300,
                             450,
                             80};
const WeaponKind kSpear{{"Spear", "长矛"},
                        IconKind::Spear,
                        Family::MeleeWeapon,
                        Field::isMelee,
                        9,
                        140,
                        30,
                        24,
                        600,
                        700,
                        100};
const WeaponKind kBoomerang{{"Boomerang", "回旋镖"},
                            IconKind::Boomerang,
                            Family::MeleeWeapon,
                            Field::isMelee,
                            10,
                            90,
                            16,
                            12,
                            800,
                            900,
                            90};
const WeaponKind kYoyo{{"Yoyo", "悠悠球"},
                       IconKind::Yoyo,
                       Family::MeleeWeapon,
                       Field::isMelee,
                       9,
                       110,
                       25,
                       20,
                       250,
                       400,
                       90};
// Has no icon of its own and is drawn with the hammer's.
const WeaponKind kFlail{{"Flail", "链枷"},
                        IconKind::Hammer,
                        Family::MeleeWeapon,
                        Field::isMelee,
                        12,
                        160,
                        40,
                        34,
                        650,
                        750,
                        110};
// The Chinese noun starts with a possessive particle, so it reads properly only after another
// name, as when addMelee joins it to an element.
const WeaponKind kBlade{{"Blade", "之刃"},
                        IconKind::Sword,
                        Family::MeleeWeapon,
                        Field::isMelee,
                        12,
                        170,
                        22,
                        17,
                        500,
                        600,
                        130};

// Metal families go through addMetalWeapon, which writes their recipes. Wood, gem and element
// families call addWeapon and write their own.
void addMelee(Catalog &c) {
    c.beginSection(section::melee);
    for (const Metal &m : metals()) {
        addMetalWeapon(c, "broadsword/", kBroadsword, m, 10, 0);
    }
    for (const Metal &m : metals()) {
        addMetalWeapon(c, "shortsword/", kShortsword, m, 7, 0);
    }
    // The range is cut out of the metal list by name, so it follows the order of that list: a
    // metal inserted between these two gains a spear as well.
    for (const Metal &m : between(metals(), "Bronze", "Moonsilver")) {
        addMetalWeapon(c, "spear/", kSpear, m, 9, 5);
    }
    int boomerangTier = 0; // each wood a tier above the last
    for (const Wood &w : between(woods(), "Oak", "Willow")) {
        std::string key = "boomerang/" + slug(w.prefix.en);
        Item &b = addWeapon(c, key, enJoin(w.prefix.en, "Boomerang"), cat(w.prefix.zh, "回旋镖"),
                            kBoomerang, boomerangTier++, w.colour, shade(w.colour, 70));
        // The last two values are the batch size, 1, and the mark that the workbench is optional.
        b.recipe = RecipePlan{{"station/workbench"}, {{"wood/" + slug(w.prefix.en), 12}}, 1, true};
        b.wantsRecipe = Want::likely;
    }
    int yoyoTier = 2; // each gem a tier above the last
    for (const Gem &g : between(gems(), "Ruby", "Amethyst")) {
        std::string key = "yoyo/" + slug(g.name.en);
        Item &y = addWeapon(c, key, enJoin(g.name.en, "Yoyo"), cat(g.name.zh, "悠悠球"), kYoyo,
                            yoyoTier++, g.rgb, {230, 230, 230});
        y.recipe =
            RecipePlan{{"station/tinker"}, {{"gem/" + slug(g.name.en), 6}, {"basic/string", 1}}};
        y.wantsRecipe = Want::likely;
    }
    // Only these four metals get a flail. Its recipe takes a chain of the same metal, so a metal
    // added here also needs an item under chain/ with the same slug.
    for (std::string_view metal : {"Nickel", "Chrome", "Dawngold", "Thunder Iron"}) {
        const Metal &m = named(metals(), metal);
        addMetalWeapon(c, "flail/", kFlail, m, 12, 0)
            .recipe->ingredients.push_back({"chain/" + slug(m.name.en), 3});
    }
    // Blades sit one tier above their element. The station is chosen from the raised tier too, so
    // the two uses of e.tier + 1 must change together.
    for (const Element &e : between(elements(), "Fire", "Shadow")) {
        std::string key = "blade/" + slug(e.name.en);
        Item &b = addWeapon(c, key, enJoin(e.name.en, "Blade"), cat(e.name.zh, "之刃"), kBlade,
                            e.tier + 1, e.rgb, {200, 180, 90});
        b.recipe = RecipePlan{{stationForTier(e.tier + 1)},
                              {{"essence/" + slug(e.name.en), 12}, {"broadsword/chrome", 1}}};
        b.wantsRecipe = Want::likely;
        b.wantsDescription = Want::likely;
    }
    // A toy: it hits for nothing and pushes nobody.
    Item &foam = addWeapon(c, "toy/foam-sword", "Foam Sword", "泡沫剑", kBroadsword, 0,
                           {250, 220, 80}, {60, 120, 220});
    // addWeapon has already filled in broadsword stats of tier 0, 8 damage plus a roll, so the
    // zeros have to be written after the call.
    foam.set(Field::damage, 0);
    setKnockback(foam, 0);
    // Only the price is cleared; wantsValue stays at must, as addWeapon set it.
    foam.price = 0;
    foam.wantsDescription = Want::must;
    foam.recipe = RecipePlan{{"station/workbench"}, {{"basic/sponge", 5}}};
    foam.wantsRecipe = Want::likely;
}

const WeaponKind kBow{{"Bow", "弓"},
                      IconKind::Bow,
                      Family::RangedWeapon,
                      Field::isRanged,
                      6,
                      110,
                      28,
                      20,
                      50,
                      300,
                      90};
const WeaponKind kCrossbow{{"Crossbow", "弩"},
                           IconKind::Bow,
                           Family::RangedWeapon,
                           Field::isRanged,
                           9,
                           130,
                           34,
                           26,
                           200,
                           400,
                           110};
// Faster than the crossbow, 20 to 12 against 34 to 26, and weaker per shot at both ends of the
// range.
const WeaponKind kRepeater{{"Repeater", "连弩"},
                           IconKind::Bow,
                           Family::RangedWeapon,
                           Field::isRanged,
                           7,
                           120,
                           20,
                           12,
                           100,
                           250,
                           130};
// Also supplies the stats of the flare gun.
const WeaponKind kPistol{{"Pistol", "手枪"},
                         IconKind::Gun,
                         Family::RangedWeapon,
                         Field::isRanged,
                         8,
                         100,
                         16,
                         9,
                         100,
                         250,
                         100};
// Also supplies the stats of the harpoon guns, which replace only the name, key and recipe.
const WeaponKind kMusket{{"Musket", "火枪"},
                         IconKind::Gun,
                         Family::RangedWeapon,
                         Field::isRanged,
                         14,
                         180,
                         40,
                         33,
                         350,
                         500,
                         110};
const WeaponKind kRifle{{"Rifle", "步枪"},
                        IconKind::Gun,
                        Family::RangedWeapon,
                        Field::isRanged,
                        12,
                        200,
                        36,
                        28,
                        400,
                        600,
                        130};
// Slow and weak on paper: damage ends at 70, below the pistol's 100, while knockback ends at 650
// against 250.
const WeaponKind kBlunderbuss{{"Blunderbuss", "喇叭枪"},
                              IconKind::Gun,
                              Family::RangedWeapon,
                              Field::isRanged,
                              6,
                              70,
                              50,
                              44,
                              500,
                              650,
                              120};
const WeaponKind kLauncher{{"Launcher", "发射器"},
                           IconKind::Gun,
                           Family::RangedWeapon,
                           Field::isRanged,
                           30,
                           350,
                           45,
                           30,
                           700,
                           900,
                           150};
// Borrows the staff icon, the nearest long thin shape among the kinds used here.
const WeaponKind kBlowpipe{{"Blowpipe", "吹管"},
                           IconKind::Staff,
                           Family::RangedWeapon,
                           Field::isRanged,
                           6,
                           60,
                           38,
                           30,
                           250,
                           350,
                           60};
const WeaponKind kSlingshot{{"Slingshot", "弹弓"},
                            IconKind::Bow,
                            Family::RangedWeapon,
                            Field::isRanged,
                            5,
                            50,
                            22,
                            18,
                            150,
                            250,
                            50};
const WeaponKind kLongbow{{"Longbow", "长弓"},
                          IconKind::Bow,
                          Family::RangedWeapon,
                          Field::isRanged,
                          10,
                          160,
                          26,
                          18,
                          150,
                          350,
                          130};
// The fastest of the ranged kinds, with a use time from 14 down to 7. addRanged sets the lightning
// blaster lower still.
const WeaponKind kBlaster{{"Blaster", "爆能枪"},
                          IconKind::Gun,
                          Family::RangedWeapon,
                          Field::isRanged,
                          10,
                          150,
                          14,
                          7,
                          50,
                          200,
                          140};

// Adds the families one after another, with fixed overrides straight after the items they touch.
// The critical chances come last, in one sweep over the catalogue that finds its targets by key
// and tier.
void addRanged(Catalog &c) {
    c.beginSection(section::ranged);
    for (const Metal &m : metals()) {
        Item &bow = addMetalWeapon(c, "bow/", kBow, m, 8, 0);
        // With a wood count of zero the recipe holds just the material, so the string becomes
        // ingredient 1.
        bow.recipe->ingredients.push_back({"basic/string", 1});
        // The first bow is carved from yew, not knapped from flint; it keeps its place (and
        // key) at the foot of the ladder.
        if (m.tier == 0) {
            // Both names are replaced after the build because addMetalWeapon has already composed
            // them from the metal. The stats stay as rolled from the key.
            bow.english = "Yew Bow";
            bow.chinese = "紫杉弓";
            // Index 0 is the material addMetalWeapon put in first, so flint gives way to yew and
            // the string stays.
            bow.recipe->ingredients[0] = {"wood/yew", 8};
            // Only the base colour changes to yew; the accent remains the metal's.
            bow.icon.base = named(woods(), "Yew").colour;
        }
    }
    for (const Metal &m : between(metals(), "Bronze", "Ember Iron")) {
        addMetalWeapon(c, "crossbow/", kCrossbow, m, 10, 4);
    }
    for (const Metal &m : from(metals(), "Moonsilver")) {
        addMetalWeapon(c, "repeater/", kRepeater, m, 16, 0);
    }
    for (const Metal &m : between(metals(), "Bronze", "Ember Iron")) {
        addMetalWeapon(c, "pistol/", kPistol, m, 10, 0);
    }
    for (const Metal &m : between(metals(), "Nickel", "Thunder Iron")) {
        addMetalWeapon(c, "musket/", kMusket, m, 14, 6);
    }
    for (const Metal &m : between(metals(), "Chrome", "Starmetal")) {
        Item &r = addMetalWeapon(c, "rifle/", kRifle, m, 18, 0);
        // Appended after the bars, which addMetalWeapon has already placed in the recipe.
        r.recipe->ingredients.push_back({"part/lens", 1});
        r.wantsDescription = Want::likely;
    }
    for (const Metal &m : between(metals(), "Bog Iron", "Dawngold")) {
        addMetalWeapon(c, "blunderbuss/", kBlunderbuss, m, 16, 8);
    }
    for (const Metal &m : from(metals(), "Ember Iron")) {
        addMetalWeapon(c, "launcher/", kLauncher, m, 24, 0);
    }
    // 350 is the top of the launcher's range, and addWeapon may add a roll to it. Writing the
    // number afterwards fixes it exactly.
    c.at("launcher/dragonbone").set(Field::damage, 350); // the hardest hit of the game
    int blowpipeTier = 0;                                // each wood a tier above the last
    for (const Wood &w : between(woods(), "Oak", "Willow")) {
        std::string key = "blowpipe/" + slug(w.prefix.en);
        Item &b = addWeapon(c, key, enJoin(w.prefix.en, "Blowpipe"), cat(w.prefix.zh, "吹管"),
                            kBlowpipe, blowpipeTier++, w.colour, shade(w.colour, 60));
        b.recipe = RecipePlan{{"station/workbench"}, {{"wood/" + slug(w.prefix.en), 10}}, 1, true};
        b.wantsRecipe = Want::likely;
    }
    int slingshotTier = 0; // each wood a tier above the last
    for (const Wood &w : between(woods(), "Cedar", "Ashwood")) {
        std::string key = "slingshot/" + slug(w.prefix.en);
        Item &s = addWeapon(c, key, enJoin(w.prefix.en, "Slingshot"), cat(w.prefix.zh, "弹弓"),
                            kSlingshot, slingshotTier++, w.colour, {120, 90, 60});
        s.recipe = RecipePlan{{"station/workbench"},
                              {{"wood/" + slug(w.prefix.en), 6}, {"basic/leather", 2}},
                              1,
                              true};
        s.wantsRecipe = Want::likely;
    }
    // Longbows rank one tier above their element in both stats and station, and are built up from
    // the zinc bow.
    for (const Element &e : elements()) {
        std::string key = "longbow/" + slug(e.name.en);
        Item &b = addWeapon(c, key, enJoin(e.name.en, "Longbow"), cat(e.name.zh, "长弓"), kLongbow,
                            e.tier + 1, e.rgb, {110, 80, 50});
        b.recipe = RecipePlan{{stationForTier(e.tier + 1)},
                              {{"essence/" + slug(e.name.en), 10}, {"bow/zinc", 1}}};
        b.wantsRecipe = Want::likely;
        b.wantsDescription = Want::likely;
    }
    // Blasters rank two tiers above their element, but the station is the tinker's for all of
    // them, so the higher tier shows only in the stats and price.
    for (const Element &e : between(elements(), "Fire", "Shadow")) {
        std::string key = "blaster/" + slug(e.name.en);
        Item &b = addWeapon(c, key, enJoin(e.name.en, "Blaster"), cat(e.name.zh, "爆能枪"),
                            kBlaster, e.tier + 2, e.rgb, {80, 80, 90});
        b.recipe = RecipePlan{{"station/tinker"},
                              {{"essence/" + slug(e.name.en), 15},
                               {"part/circuit-board", 2},
                               {"bar/thunder-iron", 8}}};
        b.wantsRecipe = Want::likely;
        b.wantsDescription = Want::likely;
    }
    // Lightning fires as fast as anything in the game.
    c.at("blaster/lightning").set(Field::useSpeed, 4);
    // Pistol stats at tier 1 under a key of its own. The name does not come from the kind, so both
    // languages are written out here.
    Item &needle = addWeapon(c, "gun/flare-gun", "Flare Gun", "信号枪", kPistol, 1, {220, 60, 40},
                             {90, 90, 90});
    needle.wantsDescription = Want::must;
    needle.recipe = RecipePlan{{"station/anvil"}, {{"bar/zinc", 6}, {"basic/gunpowder", 2}}};
    needle.wantsRecipe = Want::likely;
    // Built through addWeapon because the name differs from the musket kind's noun. The recipe is
    // therefore written here, with materialKey choosing the bar.
    for (std::string_view metal : {"Bronze", "Chrome"}) {
        const Metal &m = named(metals(), metal);
        std::string key = "harpoon/" + slug(m.name.en);
        Item &h = addWeapon(c, key, enJoin(m.name.en, "Harpoon Gun"), cat(m.name.zh, "鱼叉枪"),
                            kMusket, m.tier, m.base, {70, 60, 50});
        h.recipe = RecipePlan{{"station/anvil"}, {{materialKey(m), 12}, {"basic/rope", 4}}};
        h.wantsRecipe = Want::likely;
    }
    // Extra critical chance on the precision weapons, rising with the tier: rifles from
    // cinnabar up (2% to 9%), the elemental longbows above nature's (10% to 20%).
    for (Item &item : c.items()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. It is
        // needed because the loop walks everything in the catalogue so far, other sections
        // included; rifles added after this point would get no critical chance.
        if (item.key.rfind("rifle/", 0) == 0 && item.tier >= 4) {
            // Tier 4 gives 2, tier 5 gives 2 + 7 / 4 = 3, tier 6 gives 5 and tier 8 gives 9. The
            // division comes last, so the steps are uneven but the end is exact.
            item.set(Field::crit, 2 + (item.tier - 4) * 7 / 4);
        } else if (item.key.rfind("longbow/", 0) == 0 && item.tier >= 3) {
            // Tier 3 gives 10, tier 5 gives 10 + 20 / 7 = 12 and tier 10 gives 20.
            item.set(Field::crit, 10 + (item.tier - 3) * 10 / 7);
        }
    }
}

// Shared by the elemental staffs and the gem staffs in addMagic.
const WeaponKind kStaff{{"Staff", "法杖"},
                        IconKind::Staff,
                        Family::MagicWeapon,
                        Field::isMagic,
                        10,
                        140,
                        30,
                        22,
                        300,
                        500,
                        110};
const WeaponKind kWand{{"Wand", "魔杖"},
                       IconKind::Wand,
                       Family::MagicWeapon,
                       Field::isMagic,
                       8,
                       110,
                       20,
                       14,
                       150,
                       300,
                       100};
// addMagic builds the key prefix from the slug of this noun, so renaming it would move every
// tome's key and break the fixed lookup of tome/star. The same holds for the wand and wand/nature.
const WeaponKind kTome{{"Tome", "魔典"},
                       IconKind::Tome,
                       Family::MagicWeapon,
                       Field::isMagic,
                       12,
                       160,
                       26,
                       18,
                       200,
                       400,
                       120};
// Drawn with the wand icon.
const WeaponKind kScepter{{"Scepter", "权杖"},
                          IconKind::Wand,
                          Family::MagicWeapon,
                          Field::isMagic,
                          11,
                          150,
                          24,
                          16,
                          350,
                          550,
                          130};
const WeaponKind kSummonStaff{{"Summoning Staff", "召唤杖"},
                              IconKind::SummonStaff,
                              Family::SummonWeapon,
                              Field::isSummon,
                              8,
                              100,
                              36,
                              30,
                              200,
                              350,
                              120};

// Elements get a staff, a wand and a tome each, gems get a staff, and the listed metals get a
// scepter. Mana is added here because addWeapon does not set it.
void addMagic(Catalog &c) {
    c.beginSection(section::magic);
    // Cost grows by 3 per tier from a base of 2, and extra is the surcharge of the kind. At tier 5
    // a wand costs 2 + 15 = 17 and a tome, with its extra 4, costs 21.
    auto mana = [](Item &w, int tier, int extra) {
        w.set(Field::manaCost, 2 + 3 * tier + extra);
    };
    for (const Element &e : elements()) {
        const WeaponKind *kinds[] = {&kStaff, &kWand, &kTome};
        // The loop holds pointers to the kind constants, so comparing with &kTome tells tomes
        // apart by identity. A copied kind would fail that test and take the wooden recipe and
        // colour.
        for (const WeaponKind *kind : kinds) {
            std::string key = slug(kind->noun.en) + "/" + slug(e.name.en);
            Item &w = addWeapon(c, key, enJoin(e.name.en, kind->noun.en),
                                cat(e.name.zh, kind->noun.zh), *kind, e.tier, e.rgb,
                                kind == &kTome ? Rgb{90, 60, 40} : Rgb{120, 84, 52});
            mana(w, e.tier, kind == &kTome ? 4 : 0);
            std::string essence = "essence/" + slug(e.name.en);
            // Tomes are written from a book and 8 essence; staffs and wands are cut from 6 yew and
            // take 10.
            w.recipe = kind == &kTome
                           ? RecipePlan{{"station/lectern"}, {{"basic/book", 1}, {essence, 8}}}
                           : RecipePlan{{"station/lectern"}, {{"wood/yew", 6}, {essence, 10}}};
            w.wantsRecipe = Want::likely;
            w.wantsDescription = Want::maybe;
        }
    }
    // These share the staff/ prefix with the elemental staffs, so a gem and an element must not
    // have the same slug.
    for (const Gem &g : gems()) {
        std::size_t i = static_cast<std::size_t>(&g - gems().data());
        // Spreads the gems over the tiers by position: position 0 is tier 1, position 5 is 1 + 35
        // / 11 = 4 and position 11 is tier 8. As in addTools, the position relies on g referring
        // into the list itself.
        int tier = 1 + static_cast<int>(i) * 7 / 11;
        std::string key = "staff/" + slug(g.name.en);
        Item &w = addWeapon(c, key, enJoin(g.name.en, "Staff"), cat(g.name.zh, "法杖"), kStaff,
                            tier, g.rgb, {140, 100, 60});
        mana(w, tier, 1);
        w.recipe = RecipePlan{{"station/anvil"}, {{"gem/" + slug(g.name.en), 8}, {"bar/zinc", 10}}};
        w.wantsRecipe = Want::must;
    }
    // The stone each metal's scepter is set with.
    const std::pair<std::string_view, std::string_view> kScepterGems[] = {
        {"Nickel", "Topaz"},      {"Bog Iron", "Amethyst"},  {"Pyrite", "Diamond"},
        {"Chrome", "Garnet"},     {"Cinnabar", "Opal"},      {"Moonsilver", "Onyx"},
        {"Dawngold", "Pearl"},    {"Ember Iron", "Peridot"}, {"Frostglass", "Aquamarine"},
        {"Thunder Iron", "Ruby"}, {"Starmetal", "Sapphire"}, {"Voidcrystal", "Emerald"},
        {"Dragonbone", "Topaz"}};
    // Only metals named in the table get a scepter. Each name is looked up in the metal list, so
    // both columns must match the English names used there.
    for (const auto &[metal, gem] : kScepterGems) {
        const Metal &m = named(metals(), metal);
        Item &w = addMetalWeapon(c, "scepter/", kScepter, m, 12, 0);
        mana(w, m.tier, 2);
        // Two gems follow the twelve bars already in the recipe.
        w.recipe->ingredients.push_back({"gem/" + slug(gem), 2});
    }
    // The top tomes ask the most mana of any spell.
    c.at("tome/star").set(Field::manaCost, 40);
    // The lowest the formula can give, at tier 0 with no extra, set outright so that it holds
    // whatever tier nature has.
    c.at("wand/nature").set(Field::manaCost, 2);
}

// Each staff takes its tier and tint from a creature's habitat, then gets the best fitting metal
// and essence for its recipe. The seventeenth, i == 16, goes through the same steps with its own
// name, key and tier.
void addSummons(Catalog &c) {
    c.beginSection(section::summon);
    // The step of 47 shares no factor with 132, so no creature comes up twice in these rounds: the
    // picks start 0, 47, 94, 9, 56. The creature list must hold at least 132 entries for the index
    // to be valid.
    for (std::size_t i = 0; i < 17; ++i) {
        // Creatures spread over many animals and habitats, all among the first 132, the ones
        // that leave parts for their staff to hold.
        const Creature &creature = creatures()[(i * 47) % 132];
        // A staff is as strong as the creature it calls; the machine is the strongest of all.
        int tier = i == 16 ? 10 : creature.habitat->tier;
        std::string english = enJoin(creature.en, "Summoning Staff");
        std::string chinese = cat(creature.zh, "召唤杖");
        std::string key = "summon/" + slug(creature.en);
        // Must come before addWeapon, because the key seeds the rolls and is also written into the
        // buff reference. The creature drawn for this round still supplies the tint.
        if (i == 16) {
            // The last staff calls a machine, known by its model number.
            english = "MK2 Steam Clockwork Dragon Staff";
            chinese = "MK2型蒸汽发条巨龙召唤法杖";
            key = "summon/mk2-clockwork-dragon";
        }
        Item &w = addWeapon(c, key, english, chinese, kSummonStaff, tier, creature.habitat->tint,
                            {110, 80, 60});
        // Runs from 5 at tier 0 to 25 for the machine at tier 10.
        w.set(Field::manaCost, 5 + 2 * tier);
        w[Field::buffId] = "#" + key; // the minion's own buff
        w.wantsDescription = Want::must;
        // Bound in a metal of the staff's tier, charged with the essence nearest it.
        const Metal *metal = &named(metals(), "Bronze");
        // The last metal that fits wins, so this finds the highest one only while the list rises
        // by tier. Metals without ore are passed over, so the recipe asks for a bar. If none fits,
        // the Bronze set above stays.
        for (const Metal &m : metals()) {
            if (m.tier <= tier && m.hasOre) {
                metal = &m;
            }
        }
        // Charged with the essence of the creature's home, or the one nearest its tier.
        const std::pair<std::string_view, std::string_view> kHomeEssence[] = {
            {"Frost", "Frost"},  {"Ember", "Fire"},  {"Ash", "Fire"},    {"Storm", "Lightning"},
            {"Tide", "Tide"},    {"Coral", "Tide"},  {"Star", "Star"},   {"Void", "Arcane"},
            {"Grave", "Shadow"}, {"Bone", "Shadow"}, {"Dusk", "Shadow"}, {"Sky", "Wind"},
            {"Dune", "Earth"},   {"Cave", "Earth"},  {"Moss", "Nature"}, {"Thorn", "Nature"},
            {"Marsh", "Venom"},  {"Mire", "Venom"},  {"Glow", "Holy"},   {"Crystal", "Arcane"}};
        const Element *essence = &named(elements(), "Fire");
        // The comparison is strict, so at equal distance the essence found earlier is kept,
        // starting with Fire. This gives the fallback for habitats that the table does not list.
        for (const Element &e : elements()) {
            if (std::abs(e.tier - tier) < std::abs(essence->tier - tier)) {
                essence = &e;
            }
        }
        // Runs after the search by tier so that a listed habitat overrides it. The machine is left
        // out by i != 16, since the habitat of the creature drawn for it means nothing, and keeps
        // the essence nearest tier 10.
        for (const auto &[home, element] : kHomeEssence) {
            for (const Element &e : elements()) {
                if (i != 16 && creature.habitat->name.en == home && e.name.en == element) {
                    essence = &e;
                }
            }
        }
        w.recipe =
            RecipePlan{{stationForTier(tier)},
                       {{materialKey(*metal), 10}, {"essence/" + slug(essence->name.en), 5}}};
        w.wantsRecipe = Want::likely;
    }
}

// The scaling data of one sort of ammunition. Unlike weapons, ammunition has no rolls, so its base
// damage follows from the kind and tier alone.
struct AmmoKind {
    std::string_view keyPrefix;
    Term noun;
    IconKind icon;
    int damage0, damage10;
    // Pieces per craft, read by metalAmmo; the other recipes write their batch size out.
    int yield;
    Family family;
};

// Joins the prefix to the kind for the key and both names, and leaves the recipe to the caller.
// The prefix may be a metal, element, stone, herb or colour.
Item &addAmmo(Catalog &c, const AmmoKind &kind, Term prefix, int tier, Rgb base, Rgb accent) {
    std::string key = std::string(kind.keyPrefix) + slug(prefix.en);
    Item &a =
        c.add(key, Family::Ammo, enJoin(prefix.en, kind.noun.en), cat(prefix.zh, kind.noun.zh));
    a.tier = tier;
    a.rarity = tier;
    // Priced per piece, hence the large divisor. The added 1 keeps cheap tiers from truncating to
    // a price of zero; a tier price of 1000 gives 6.
    a.price = tierPrice(tier) / 200 + 1;
    a.wantsRarity = Want::maybe;
    a.wantsValue = Want::must;
    a.flag(Field::isConsumable);
    // Follows the straight line, not the weapons' curve: a tier 5 arrow deals 4 + 20 * 5 / 10 =
    // 14.
    a.set(Field::damage, lerp(kind.damage0, kind.damage10, tier));
    a.icon = {kind.icon, base, accent, 0, 0, 0, {}};
    return a;
}

// The order of calls matters. elementAmmo looks up the plain round it coats, so metalAmmo must
// have added the flint arrow and the bronze bullet before the elemental ones are made.
void addAmmunition(Catalog &c) {
    c.beginSection(section::ammo);
    const AmmoKind arrow{"arrow/", {"Arrow", "箭"}, IconKind::Arrow, 4, 24, 50, Family::Ammo};
    const AmmoKind bolt{"bolt/", {"Bolt", "弩箭"}, IconKind::Arrow, 6, 28, 40, Family::Ammo};
    const AmmoKind bullet{"bullet/", {"Bullet", "子弹"}, IconKind::Bullet, 5, 22, 70, Family::Ammo};
    const AmmoKind shot{"shot/", {"Shot", "霰弹"}, IconKind::Bullet, 3, 14, 60, Family::Ammo};
    const AmmoKind dart{"dart/", {"Dart", "飞镖"}, IconKind::Arrow, 5, 18, 80, Family::Ammo};
    const AmmoKind rocket{"rocket/", {"Rocket", "火箭弹"}, IconKind::Bullet, 30, 60,
                          20,        Family::Ammo};
    const AmmoKind pellet{"pellet/", {"Pellet", "弹丸"}, IconKind::Bullet, 2, 8, 333, Family::Ammo};
    const AmmoKind ball{"cannonball/", {"Cannonball", "炮弹"}, IconKind::Bomb, 40, 70, 10,
                        Family::Ammo};
    const AmmoKind pod{"pod/", {"Pod", "豆荚"}, IconKind::Seed, 3, 10, 100, Family::Ammo};
    const AmmoKind flare{"flare/", {"Flare", "信号弹"}, IconKind::Bullet, 1, 2, 25, Family::Ammo};

    // Makes one round per metal in the named range from a single bar and some wood or powder. The
    // count is the amount of that second ingredient.
    auto metalAmmo = [&c](const AmmoKind &kind, std::string_view first, std::string_view last,
                          int count) {
        for (const Metal &m : between(metals(), first, last)) {
            Item &a = addAmmo(c, kind, m.name, m.tier, m.base, m.accent);
            RecipePlan r{{"station/anvil"}, {{materialKey(m), 1}}, kind.yield};
            // The kind is told by its English noun, so renaming Arrow or Bolt would switch its
            // recipe to gunpowder.
            if (kind.noun.en == "Arrow" || kind.noun.en == "Bolt") {
                r.ingredients.insert(r.ingredients.begin(), {"wood/oak", count});
            } else {
                r.ingredients.push_back({"basic/gunpowder", count});
            }
            // Flint ammunition names no station; the other arrows and bolts still list the anvil
            // but do not require it.
            if (m.tier == 0) {
                r.stations.clear();
            }
            // Arrows and bolts are whittled anywhere; bullets and shot need the anvil.
            r.stationOptional = m.tier == 0 || kind.noun.en == "Arrow" || kind.noun.en == "Bolt";
            a.recipe = r;
            a.wantsRecipe = Want::must;
        }
    };
    // Makes one coated round per element from Fire up to last, using the item under the key base
    // as the round to coat. The key may still be absent, and then the element's own tier and
    // damage stand.
    auto elementAmmo = [&c](const AmmoKind &kind, std::string_view last, std::string_view base) {
        for (const Element &e : between(elements(), "Fire", last)) {
            // Coating a round never makes it weaker or humbler than the round itself (the
            // nature dart is the plain dart, added on the way).
            bool coated = c.contains(base);
            int baseTier = coated ? c.at(base).tier : 0;
            // Fields hold text, so the damage is read back as a number.
            int baseDamage = coated ? std::stoi(c.at(base)[Field::damage]) : 0;
            Item &a = addAmmo(c, kind, e.name, std::max(e.tier, baseTier), e.rgb, {200, 200, 200});
            if (coated) {
                // For a fire round of tier 3 on the tier 6 rocket, the tier is raised to 6 and
                // addAmmo gives 30 + 30 * 6 / 10 = 48, the same as the base. The second term, 48 +
                // 1 + 3 / 3 = 50, wins, so the coated rocket is the stronger.
                a.set(Field::damage,
                      std::max(std::stoi(a[Field::damage]), baseDamage + 1 + e.tier / 3));
            }
            // Fifty rounds go in and fifty come out, so coating costs one essence and no
            // ammunition, whatever the kind's own yield.
            a.recipe =
                RecipePlan{{}, {{std::string(base), 50}, {"essence/" + slug(e.name.en), 1}}, 50};
            a.recipe->stationOptional = true;
            a.wantsRecipe = Want::likely;
            a.wantsDescription = Want::maybe;
        }
    };
    metalAmmo(arrow, "Flint", "Ember Iron", 1);
    elementAmmo(arrow, "Arcane", "arrow/flint");
    metalAmmo(bolt, "Bronze", "Thunder Iron", 1);
    metalAmmo(bullet, "Bronze", "Voidcrystal", 1);
    elementAmmo(bullet, "Shadow", "bullet/bronze");
    metalAmmo(shot, "Bronze", "Moonsilver", 1);
    elementAmmo(dart, "Star", "dart/nature");
    // elementAmmo gave this dart a recipe that consumes the dart itself, since it is its own base.
    // Replacing it gives the other darts something to start from.
    c.at("dart/nature").recipe = RecipePlan{{}, {{"basic/feather", 1}, {"wood/bamboo", 1}}, 80};
    // The plain rocket gets its names by hand, and must be added before the elemental rockets,
    // which take its tier of 6 and its damage as their floor.
    Item &rocketItem = addAmmo(c, rocket, {"", ""}, 6, {200, 60, 50}, {90, 90, 100});
    rocketItem.english = "Rocket";
    rocketItem.chinese = "火箭弹";
    rocketItem.recipe =
        RecipePlan{{"station/tinker"}, {{"bar/ember-iron", 1}, {"basic/gunpowder", 3}}, 20};
    rocketItem.wantsRecipe = Want::must;
    elementAmmo(rocket, "Venom", "rocket/"); // the plain rocket has the bare key
    // Softer stones break into more pellets; every third stone a tier up.
    int i = 0;
    for (const Stone &s : between(stones(), "Chalk", "Gneiss")) {
        Item &a = addAmmo(c, pellet, s.name, i / 3, s.colour, shade(s.colour, 70));
        // The batch shrinks by 37 per stone: 333, 296, 259 and so on. The ninth stone still gives
        // 37 and a tenth would give 0, so the range can hold at most nine.
        a.recipe = RecipePlan{{}, {{"block/" + slug(s.name.en), 1}}, 333 - 37 * i};
        a.recipe->stationOptional = true;
        // One block of chalk breaks into the largest batch of anything in the game.
        a.wantsRecipe = i == 0 ? Want::must : Want::likely;
        ++i;
    }
    metalAmmo(ball, "Bronze", "Chrome", 2);
    // The counter is used again for the herbs and must restart at zero, or the pods would begin at
    // a higher tier.
    i = 0;
    for (const Herb &h : between(herbs(), "Dewleaf", "Emberweed")) {
        // Two herbs share a tier: 0, 0, 1, 1 and so on.
        Item &a = addAmmo(c, pod, h.name, i++ / 2, h.rgb, {90, 140, 60});
        a.recipe = RecipePlan{{}, {{"herb/" + slug(h.name.en), 1}}, 10};
        a.recipe->stationOptional = true;
        a.wantsRecipe = Want::likely;
    }
    for (const Colour &col : between(colours(), "Red", "Lime")) {
        // Flares all stay at tier 1, where the damage is 1 + 1 * 1 / 10 = 1; the colours differ
        // only in looks and in the dye used.
        Item &a = addAmmo(c, flare, col.name, 1, col.rgb, {220, 220, 220});
        a.recipe = RecipePlan{{"station/workbench"},
                              {{"basic/gunpowder", 1}, {"dye/" + slug(col.name.en), 1}},
                              25,
                              true};
        a.wantsRecipe = Want::likely;
        a.wantsDescription = Want::maybe;
    }
}

// Only damage scales with tier here. Speed and knockback are single values that addThrownItem
// varies with a roll.
struct ThrownKind {
    std::string_view keyPrefix;
    Term noun;
    IconKind icon;
    int damage0, damage10;
    int speed;
    int knock;
};

// The counterpart of addWeapon for consumables. It takes the finished key and names and does not
// read the kind's own prefix or noun; the recipe is again left to the caller.
Item &addThrownItem(Catalog &c, const std::string &key, std::string english, std::string chinese,
                    const ThrownKind &kind, int tier, Rgb base, Rgb accent) {
    Item &t = c.add(key, Family::Thrown, std::move(english), std::move(chinese));
    // Same scheme as addWeapon: the rolls depend on the key alone and are drawn in the order
    // damage, speed, knockback.
    SplitMix rng(stableHash(key));
    t.tier = tier;
    t.rarity = tier;
    // Priced per piece with a floor of 5; a tier price of 600 gives 15.
    t.price = tierPrice(tier) / 60 + 5;
    t.wantsRarity = Want::maybe;
    t.wantsValue = Want::must;
    t.flag(Field::isConsumable);
    t.set(Field::damage, lerp(kind.damage0, kind.damage10, tier) + rng.between(0, 2));
    t.set(Field::useSpeed, kind.speed + rng.between(-2, 2));
    setKnockback(t, kind.knock + 50 * rng.between(0, 2));
    t.icon = {kind.icon, base, accent, 0, 0, 0, {}};
    return t;
}

void addThrown(Catalog &c) {
    c.beginSection(section::thrown);
    const ThrownKind knife{"knife/", {"Throwing Knife", "飞刀"}, IconKind::Dagger, 8, 50, 15, 150};
    const ThrownKind javelin{"javelin/", {"Javelin", "标枪"}, IconKind::Spear, 12, 70, 25, 400};
    const ThrownKind axe{"throwing-axe/", {"Throwing Axe", "飞斧"}, IconKind::Axe, 11, 60, 22, 350};
    // Starts at Bronze, so there are no flint throwing weapons, and makes 15 pieces from one bar.
    auto metalThrown = [&c](const ThrownKind &kind, std::string_view last) {
        for (const Metal &m : between(metals(), "Bronze", last)) {
            std::string key = std::string(kind.keyPrefix) + slug(m.name.en);
            Item &t = addThrownItem(c, key, enJoin(m.name.en, kind.noun.en),
                                    cat(m.name.zh, kind.noun.zh), kind, m.tier, m.base, m.accent);
            t.recipe = RecipePlan{{"station/anvil"}, {{materialKey(m), 1}}, 15};
            t.wantsRecipe = Want::must;
        }
    };
    metalThrown(knife, "Chrome");
    metalThrown(javelin, "Moonsilver");
    metalThrown(axe, "Chrome");
    const ThrownKind star{"shuriken/", {"Shuriken", "手里剑"}, IconKind::Thrown, 10, 60, 20, 100};
    for (std::string_view element : {"Fire", "Frost", "Lightning", "Shadow"}) {
        const Element &e = named(elements(), element);
        Item &t = addThrownItem(c, "shuriken/" + slug(e.name.en), enJoin(e.name.en, "Shuriken"),
                                cat(e.name.zh, "手里剑"), star, e.tier, e.rgb, {160, 160, 170});
        t.recipe = RecipePlan{
            {"station/anvil"}, {{"essence/" + slug(e.name.en), 1}, {"bar/nickel", 1}}, 20};
        t.wantsRecipe = Want::likely;
    }
    // The bomb rows only reach tier 4, so the damage in use ends at 40 + 80 * 4 / 10 = 72 plus the
    // roll, well short of 120.
    const ThrownKind bomb{"bomb/", {"Bomb", "炸弹"}, IconKind::Bomb, 40, 120, 30, 800};
    // Each bomb and what it is filled with: powder and a fuse, resin to stick, herbs that burn or
    // freeze, a casing of zinc; the flasks hold poison and acid.
    struct BombRow {
        Term name;
        std::vector<Ingredient> parts;
    };
    // The row order carries meaning, since the position sets both the tier and the flask look. Add
    // rows with care: one placed before the flasks shifts the cut at 10. Some parts name other
    // rows by the slug of their name, such as bomb/grenade, so renaming that row breaks them.
    const BombRow bombs[] = {
        {{"Bomb", "炸弹"}, {{"basic/gunpowder", 3}, {"basic/rope", 1}}},
        {{"Sticky Bomb", "粘性炸弹"}, {{"basic/gunpowder", 3}, {"basic/resin", 2}}},
        {{"Fire Bomb", "燃烧弹"}, {{"basic/gunpowder", 3}, {"herb/emberweed", 2}}},
        {{"Frost Bomb", "冰霜炸弹"}, {{"basic/gunpowder", 3}, {"herb/frostmint", 2}}},
        {{"Cluster Bomb", "集束炸弹"}, {{"bomb/bomb", 4}, {"basic/rope", 1}}},
        {{"Smoke Bomb", "烟雾弹"}, {{"basic/saltpeter", 2}, {"block/ash", 3}}},
        {{"Grenade", "手榴弹"}, {{"basic/gunpowder", 2}, {"bar/zinc", 1}}},
        {{"Sticky Grenade", "粘性手榴弹"}, {{"bomb/grenade", 1}, {"basic/resin", 2}}},
        {{"Fire Grenade", "燃烧手榴弹"}, {{"bomb/grenade", 1}, {"herb/emberweed", 2}}},
        {{"Frost Grenade", "冰霜手榴弹"}, {{"bomb/grenade", 1}, {"herb/frostmint", 2}}},
        {{"Venom Flask", "毒液瓶"}, {{"basic/glass-bottle", 1}, {"herb/mirecap", 2}}},
        {{"Acid Flask", "酸液瓶"}, {{"basic/glass-bottle", 1}, {"basic/sulfur", 2}}},
    };
    int index = 0;
    for (const auto &[name, parts] : bombs) {
        // Three rows to a tier: rows 0 to 2 are tier 1, rows 3 to 5 are tier 2, and the last three
        // of the twelve are tier 4.
        int tier = 1 + index / 3;
        Item &t = addThrownItem(c, "bomb/" + slug(name.en), std::string(name.en),
                                std::string(name.zh), bomb, tier,
                                index >= 10 ? Rgb{120, 200, 60} : Rgb{60, 60, 70}, {220, 160, 60});
        // The two flasks at the end are drawn as potions. Only the icon kind is swapped; the green
        // base passed in above stays.
        if (index >= 10) {
            t.icon.kind = IconKind::Potion;
        }
        t.wantsDescription = Want::likely;
        // With no station listed and the station marked optional, bombs can be made anywhere, one
        // at a time.
        t.recipe = RecipePlan{{}, parts, 1};
        t.recipe->stationOptional = true;
        t.wantsRecipe = Want::likely;
        ++index;
    }
}

} // namespace

// Sections are opened in this order. Each pass looks up only items it added itself and refers to
// the rest by key in recipes. The sweep for critical chance in addRanged sees just what has been
// added up to then.
void addWeaponsAndTools(Catalog &catalog) {
    addTools(catalog);
    addMelee(catalog);
    addRanged(catalog);
    addAmmunition(catalog);
    addMagic(catalog);
    addSummons(catalog);
    addThrown(catalog);
}
