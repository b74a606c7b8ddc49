#pragma once
// The item families of the catalog. Each adds its items with the fields they always have,
// the optional fields they may get (rarity, value, recipe, description) and their icon and
// recipe plans. Sections fix the numbering order.

#include "catalog.h"
#include "item_rules.h"
#include "vocabulary.h"

#include <string>
#include <string_view>

namespace section {
enum : int {
    variants = -1,
    blank = 0,
    tools = 10,
    melee = 11,
    ranged = 12,
    ammo = 13,
    magic = 14,
    summon = 15,
    thrown = 16,
    armour = 20,
    vanity = 21,
    accessories = 30,
    potions = 40,
    pets = 43,
    gadgets = 45,
    naturalBlocks = 50,
    bricks = 53,
    walls = 57,
    furniture = 59,
    stations = 60,
    lights = 61,
    decorations = 62,
    traps = 64,
    misc = 65,
    bars = 70,
    basics = 71,
    gems = 72,
    herbs = 74,
    dyes = 75,
    cloth = 77,
    cooking = 78,
    fish = 79,
    critters = 80,
    parts = 81,
    collectibles = 82,
    creatureParts = 83
};
}

// Every family, in numbering order; the creature drops fill the catalog up to `total` items
// with positive ids.
void addWeaponsAndTools(Catalog &catalog);
void addArmourAndAccessories(Catalog &catalog);
void addUsables(Catalog &catalog);
void addPlaceables(Catalog &catalog);
void addMaterials(Catalog &catalog);
void addCreatureDrops(Catalog &catalog, int total);
void addMasterworkVariants(Catalog &catalog);
void addBlank(Catalog &catalog);
// Gear named for an animal's hide is sewn from that hide, wings take feathers, cloaks silk,
// bone furniture bones: parts of the creature of the item's element or nearest its tier.
// Runs once the creature drops exist.
void useCreatureParts(Catalog &catalog);
