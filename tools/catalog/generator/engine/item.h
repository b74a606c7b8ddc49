#pragma once
// One item of the generated catalog while it is being built: its 42 fields by block
// position, plus the plans (icon, recipe, description) that later passes turn into bytes.

#include "icon_art.h"
#include "record_schema.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an item is. Drives which optional fields it may get and how it is described.
enum class Family {
    Blank,
    Tool,
    MeleeWeapon,
    RangedWeapon,
    MagicWeapon,
    SummonWeapon,
    Ammo,
    Thrown,
    Armour,
    Vanity,
    Accessory,
    Potion,
    Food,
    Healing,
    Pet,
    Mount,
    Gadget,
    BossSummon,
    HairDye,
    Block,
    Brick,
    Wall,
    Furniture,
    Station,
    Light,
    Decoration,
    Trap,
    Seed,
    Bar,
    Material,
    CreaturePart,
    Dye,
    Fish,
    Critter,
    Collectible
};

// The family a content table names ("trap", "melee weapon"), if there is one.
std::optional<Family> familyNamed(std::string_view name);
// The name content tables give the family ("trap", "melee weapon").
std::string_view familyName(Family family);

// How much an item wants an optional field; exact counts are met by taking every `must`,
// then the best-ranked `likely`, then `maybe`.
enum class Want { never, maybe, likely, must };

struct Ingredient {
    std::string key; // catalog key of the ingredient item
    int count = 1;
};

struct RecipePlan {
    std::vector<std::string> stations; // catalog keys of crafting stations (0..2)
    std::vector<Ingredient> ingredients;
    int yield = 1;
    // A recipe that reads as well by hand as at a workbench; used to meet the count of
    // recipes made without a station.
    bool stationOptional = false;
    bool placeholderCounts = false; // counts written as num1, num2 (unfinished data)
    int blankIngredient = -1;       // index of an ingredient whose name is missing
};

struct IconPlan {
    IconKind kind = IconKind::Material;
    Rgb base{128, 128, 128};
    Rgb accent{90, 60, 30};
    int width = 32;
    int height = 32;
    std::uint32_t variant = 0;
    std::uint32_t marks = 0; // IconMark bits: a species' stripes, spots, whiskers...
    std::string sharedWith;  // key of an item whose picture this item reuses
};

struct Item {
    int id = 0;
    int section = 0; // items are numbered section by section, in order of addition
    std::string key;
    // The rule that made the item ("families_weapons.cpp:267 addMelee"), and what the passes
    // that steer the catalog to its figures decided about it, in order; `--explain` shows both.
    std::string madeBy;
    std::vector<std::string> steering;
    Family family = Family::Material;
    int tier = 0;
    std::string english;
    std::string chinese;
    // The kind of thing the item is, in English, as its content table names it: a furniture
    // piece ("Sofa", not "Oak Sofa"), a line's or a kind's noun ("Torch", "Broadsword"), an
    // animal's part ("Lizard Claw"); a one-off's own "noun", or else its name. Icons are told
    // apart by it.
    std::string noun;
    // Where a gathered thing comes from, as its description says it ("钓自沼泽水域").
    std::string origin;
    // The creature a part is cut from, and the creature a summoning staff calls (English names).
    std::string creature;
    std::string calls;
    // The set the item belongs to when optional fields are handed out (a creature's parts);
    // empty for the set its key names.
    std::string fieldSet;
    std::array<std::string, kPositionsPerRecord + 1> fields; // index = position; [2] stays empty

    IconPlan icon;
    std::optional<RecipePlan> recipe;
    // The recipe the item is made by where the catalog does not show it: still what it is
    // worth.
    std::optional<RecipePlan> unshownRecipe;

    // Values the item has if the optional field is kept; `price` is what the item's own table
    // asks, which the economy's rules (priceCatalog) weigh against its making.
    int rarity = 0;
    std::int64_t price = 0;
    Want wantsRarity = Want::never;
    Want wantsValue = Want::never;
    Want wantsRecipe = Want::never;
    Want wantsDescription = Want::never;

    std::string &operator[](Field f) { return fields[static_cast<int>(f)]; }
    const std::string &operator[](Field f) const { return fields[static_cast<int>(f)]; }
    bool has(Field f) const { return !(*this)[f].empty(); }
    void set(Field f, long long number) { (*this)[f] = std::to_string(number); }
    void flag(Field f) { (*this)[f] = "true"; }
};

// "0.05", "0.1", "4.5": a decimal written with the fewest digits, from hundredths.
std::string hundredths(int value);
