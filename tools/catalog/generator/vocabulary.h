#pragma once
// The word tables every name is composed from. Each entry is an (English, Chinese) pair that
// translates itself; item names join such pairs, so their translations hold by construction.
// All of it is our own invention for this game.

#include "catalog.h"
#include "icon_art.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// A smeltable or carvable material that sets an equipment tier (rarity 0..10).
struct Metal {
    Term name;
    int tier;
    Rgb base;
    Rgb accent;
    bool hasOre; // mined as ore and smelted into bars
};

struct Wood {
    Term prefix; // as in "Oak Chair"
    Term raw;    // the wood item itself
    Rgb colour;
};

struct Stone {
    Term name;
    Rgb colour;
    bool hasBrick;
};

struct Colour {
    Term name;
    Rgb rgb;
};

struct Gem {
    Term name;
    Rgb rgb;
};

struct Element {
    Term name;
    int tier;
    Rgb rgb;
};

// An animal body plan: creatures are an adjective plus an animal, and drop its parts.
struct Animal {
    Term name;
    std::array<Term, 4> parts;
    Rgb rgb;
};

struct Habitat {
    Term name; // adjective of a creature, a fish, a music box theme
    int tier;
    Rgb tint;
};

struct Herb {
    Term name;
    Rgb rgb;
};

// A creature: a habitat adjective and an animal ("Frost Bat"), in a fixed order that mixes
// habitats and animals evenly; every pair occurs once.
struct Creature {
    std::string en;
    std::string zh;
    const Animal *animal;
    const Habitat *habitat;
};
const std::vector<Creature> &creatures();

std::span<const Metal> metals();       // 16, tier 0..10; the first has no ore (flint)
std::span<const Wood> woods();         // 14
std::span<const Stone> stones();       // 20 natural blocks
std::span<const Colour> colours();     // 30
std::span<const Gem> gems();           // 12
std::span<const Element> elements();   // 12
std::span<const Animal> animals();     // body plans of creatures
std::span<const Habitat> habitats();   // creature adjectives
std::span<const Herb> herbs();         // 16
std::span<const Term> fishKinds();     // 12
std::span<const Term> hideAnimals();   // 13 animals whose hides make ranger armour
std::span<const Term> fabrics();       // 13 special materials for summoner armour
std::span<const Term> costumeThemes(); // 30
std::span<const Term> classTitles();   // 17, for emblems
std::span<const Term> petAnimals();    // 26
std::span<const Term> mountAnimals();  // 15
