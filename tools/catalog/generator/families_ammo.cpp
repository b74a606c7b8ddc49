// Ammunition and thrown weapons.
#include "families.h"
#include "prng.h"

#include <algorithm>

namespace {

// Fills the ammunition and thrown-weapon sections from kinds written in the code, crossed with
// ladders of metals, elements, stones, herbs and colours. addAmmo and addThrownItem create an item
// with its tier, price and figures and return it, so that the caller can attach the recipe and say
// how much the item wants one. Ammunition figures follow from kind and tier alone, while thrown
// weapons add a random part seeded by their key. Order matters in addAmmunition: a plain round has
// to be in the catalog before the rounds that coat it, or they get no floor from it.
struct AmmoKind {
    std::string_view keyPrefix;
    Term noun;
    IconKind icon;
    int damage0, damage10;
    int yield;
    Family family;
};

// The key is the kind's prefix plus the slug of the material's English name, so renaming a
// material also changes the key that recipes refer to. The kind's yield is not applied here; the
// caller puts a batch size into the recipe.
Item &addAmmo(Catalog &c, const AmmoKind &kind, Term prefix, int tier, Rgb base, Rgb accent) {
    std::string key = std::string(kind.keyPrefix) + slug(prefix.en);
    Item &a =
        c.add(key, Family::Ammo, enJoin(prefix.en, kind.noun.en), cat(prefix.zh, kind.noun.zh));
    a.tier = tier;
    a.rarity = tier;
    a.price = tierPrice(tier) / 200 + 1;
    a.wantsRarity = Want::maybe;
    a.wantsValue = Want::must;
    a.flag(Field::isConsumable);
    a.set(Field::damage, tierLerp(kind.damage0, kind.damage10, tier));
    a.icon = {kind.icon, base, accent, 0, 0, 0, {}};
    return a;
}

struct ThrownKind {
    std::string_view keyPrefix;
    Term noun;
    IconKind icon;
    int damage0, damage10;
    int speed;
    int knock;
};

// Key and names come complete from the caller; the kind supplies only icon, damage, speed and
// knockback.
Item &addThrownItem(Catalog &c, const std::string &key, std::string english, std::string chinese,
                    const ThrownKind &kind, int tier, Rgb base, Rgb accent) {
    Item &t = c.add(key, Family::Thrown, std::move(english), std::move(chinese));
    // Draws come in the order damage, speed, knockback, so an added draw belongs after them if
    // existing items are to keep their figures. Knockback moves in steps of 50 hundredths, half a
    // point.
    SplitMix rng(stableHash(key));
    t.tier = tier;
    t.rarity = tier;
    t.price = tierPrice(tier) / 60 + 5;
    t.wantsRarity = Want::maybe;
    t.wantsValue = Want::must;
    t.flag(Field::isConsumable);
    t.set(Field::damage, tierLerp(kind.damage0, kind.damage10, tier) + rng.between(0, 2));
    t.set(Field::useSpeed, kind.speed + rng.between(-2, 2));
    setKnockback(t, kind.knock + 50 * rng.between(0, 2));
    t.icon = {kind.icon, base, accent, 0, 0, 0, {}};
    return t;
}

} // namespace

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

    // Adds one round per metal from first to last. The count is the amount of the second
    // ingredient: oak for arrows and bolts, gunpowder for the rest.
    auto metalAmmo = [&c](const AmmoKind &kind, std::string_view first, std::string_view last,
                          int count) {
        for (const Metal &m : between(metals(), first, last)) {
            Item &a = addAmmo(c, kind, m.name, m.tier, m.base, m.accent);
            RecipePlan r{{"station/anvil"}, {{metalMaterial(m), 1}}, kind.yield};
            // The branch goes by the noun's text, here and for the station below, so renaming
            // "Arrow" or "Bolt" would turn the kind into a gunpowder round. Wood is inserted at
            // the front to stand before the metal.
            if (kind.noun.en == "Arrow" || kind.noun.en == "Bolt") {
                r.ingredients.insert(r.ingredients.begin(), {"wood/oak", count});
            } else {
                r.ingredients.push_back({"basic/gunpowder", count});
            }
            // A round of a tier 0 metal lists no station at all, whatever its kind.
            if (m.tier == 0) {
                r.stations.clear();
            }
            // Arrows and bolts are whittled anywhere; bullets and shot need the anvil.
            r.stationOptional = m.tier == 0 || kind.noun.en == "Arrow" || kind.noun.en == "Bolt";
            a.recipe = r;
            a.wantsRecipe = Want::must;
        }
    };
    auto elementAmmo = [&c](const AmmoKind &kind, std::string_view last, std::string_view base) {
        for (const Element &e : between(elements(), "Fire", last)) {
            // Coating a round never makes it weaker or humbler than the round itself (the
            // nature dart is the plain dart, added on the way).
            bool coated = c.contains(base);
            int baseTier = coated ? c.at(base).tier : 0;
            int baseDamage = coated ? std::stoi(c.at(base)[Field::damage]) : 0;
            Item &a = addAmmo(c, kind, e.name, std::max(e.tier, baseTier), e.rgb, {200, 200, 200});
            if (coated) {
                // Over a base of 7 damage, an element of tier 6 gives at least 7 + 1 + 6 / 3 = 10.
                // The bonus uses the element's own tier even where the item's tier was raised to
                // the base's.
                a.set(Field::damage,
                      std::max(std::stoi(a[Field::damage]), baseDamage + 1 + e.tier / 3));
            }
            // Fifty plain rounds and one essence give fifty coated ones, so coating neither gains
            // nor loses rounds.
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
    // elementAmmo gave this dart a recipe that coats itself, as its own key is the base. This
    // replaces it with one from raw materials; the wants set in the loop stay.
    c.at("dart/nature").recipe = RecipePlan{{}, {{"basic/feather", 1}, {"wood/bamboo", 1}}, 80};
    // Added before the element rockets so that its tier 6 and its damage become their floor.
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
        // The batch shrinks by 37 a stone: 333, 296, 259 and so on down to 37 at i = 8. As 9 * 37
        // = 333, a tenth stone in the range would give 0.
        a.recipe = RecipePlan{{}, {{"block/" + slug(s.name.en), 1}}, 333 - 37 * i};
        a.recipe->stationOptional = true;
        // One block of chalk breaks into the largest batch of anything in the game.
        a.wantsRecipe = i == 0 ? Want::must : Want::likely;
        ++i;
    }
    metalAmmo(ball, "Bronze", "Chrome", 2);
    i = 0;
    for (const Herb &h : between(herbs(), "Dewleaf", "Emberweed")) {
        // The old value of i is used, then raised: herbs 0 and 1 are tier 0, herbs 2 and 3 tier 1.
        // That is why i was set back to 0 after the stones.
        Item &a = addAmmo(c, pod, h.name, i++ / 2, h.rgb, {90, 140, 60});
        a.recipe = RecipePlan{{}, {{"herb/" + slug(h.name.en), 1}}, 10};
        a.recipe->stationOptional = true;
        a.wantsRecipe = Want::likely;
    }
    for (const Colour &col : between(colours(), "Red", "Lime")) {
        Item &a = addAmmo(c, flare, col.name, 1, col.rgb, {220, 220, 220});
        a.recipe = RecipePlan{{"station/workbench"},
                              {{"basic/gunpowder", 1}, {"dye/" + slug(col.name.en), 1}},
                              25,
                              true};
        a.wantsRecipe = Want::likely;
        a.wantsDescription = Want::maybe;
    }
}

void addThrown(Catalog &c) {
    c.beginSection(section::thrown);
    const ThrownKind knife{"knife/", {"Throwing Knife", "飞刀"}, IconKind::Dagger, 8, 50, 15, 150};
    const ThrownKind javelin{"javelin/", {"Javelin", "标枪"}, IconKind::Spear, 12, 70, 25, 400};
    const ThrownKind axe{"throwing-axe/", {"Throwing Axe", "飞斧"}, IconKind::Axe, 11, 60, 22, 350};
    // The ladder starts at bronze for each kind and ends at the metal given. One bar's worth of
    // metal makes fifteen pieces at any tier.
    auto metalThrown = [&c](const ThrownKind &kind, std::string_view last) {
        for (const Metal &m : between(metals(), "Bronze", last)) {
            std::string key = std::string(kind.keyPrefix) + slug(m.name.en);
            Item &t = addThrownItem(c, key, enJoin(m.name.en, kind.noun.en),
                                    cat(m.name.zh, kind.noun.zh), kind, m.tier, m.base, m.accent);
            t.recipe = RecipePlan{{"station/anvil"}, {{metalMaterial(m), 1}}, 15};
            t.wantsRecipe = Want::must;
        }
    };
    metalThrown(knife, "Chrome");
    metalThrown(javelin, "Moonsilver");
    metalThrown(axe, "Chrome");
    const ThrownKind star{"shuriken/", {"Shuriken", "手里剑"}, IconKind::Thrown, 10, 60, 20, 100};
    // Picked by name, since these four need not be neighbours in the element table. The bar is
    // nickel for all of them; only the essence changes with the element.
    for (std::string_view element : {"Fire", "Frost", "Lightning", "Shadow"}) {
        const Element &e = named(elements(), element);
        Item &t = addThrownItem(c, "shuriken/" + slug(e.name.en), enJoin(e.name.en, "Shuriken"),
                                cat(e.name.zh, "手里剑"), star, e.tier, e.rgb, {160, 160, 170});
        t.recipe = RecipePlan{
            {"station/anvil"}, {{"essence/" + slug(e.name.en), 1}, {"bar/nickel", 1}}, 20};
        t.wantsRecipe = Want::likely;
    }
    const ThrownKind bomb{"bomb/", {"Bomb", "炸弹"}, IconKind::Bomb, 40, 120, 30, 800};
    // Each bomb and what it is filled with: powder and a fuse, resin to stick, herbs that burn or
    // freeze, a casing of zinc; the flasks hold poison and acid.
    struct BombRow {
        Term name;
        std::vector<Ingredient> parts;
    };
    // Row order carries meaning: the loop below takes the tier, and for the flasks the colour and
    // icon, from the position. Some rows use earlier ones as parts, such as four "bomb/bomb" in a
    // cluster bomb, so the keys made from those names must stay as they are.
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
        // Three rows share a tier: rows 0 to 2 are tier 1, and rows 9 to 11 are tier 4.
        int tier = 1 + index / 3;
        Item &t = addThrownItem(c, "bomb/" + slug(name.en), std::string(name.en),
                                std::string(name.zh), bomb, tier,
                                index >= 10 ? Rgb{120, 200, 60} : Rgb{60, 60, 70}, {220, 160, 60});
        // Rows 10 and 11 are the two flasks. A row inserted above them would shift this test, and
        // the colour test in the call, onto the wrong items.
        if (index >= 10) {
            t.icon.kind = IconKind::Potion;
        }
        t.wantsDescription = Want::likely;
        t.recipe = RecipePlan{{}, parts, 1};
        t.recipe->stationOptional = true;
        t.wantsRecipe = Want::likely;
        ++index;
    }
}
