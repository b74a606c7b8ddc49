#pragma once
// The word tables every name is composed from. Each entry is an (English, Chinese) pair that
// translates itself; item names join such pairs, so their translations hold by construction.
// All of it is our own invention for this game.

#include "catalog.h"
#include "icon_art.h"

#include <array>
#include <filesystem>
#include <span>
#include <stdexcept>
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
    std::string_view element; // the element of the place, whose essence its creatures carry
};

struct Herb {
    Term name;
    Rgb rgb;
};

// A kind of fish (a habitat adjective makes a catch: "Marsh Trout"), and its colouring.
struct FishKind {
    Term name;
    Rgb rgb;
    IconKind shape = IconKind::Fish; // the drawing of the species' body
    std::uint32_t marks = 0;         // IconMark bits: its stripes, spots, whiskers...
};

// A creature: a habitat adjective and an animal ("Frost Bat"), in a fixed order that mixes
// habitats and animals evenly; every pair occurs once. The ladders below are read from the
// content folder's ladders/ tables, in file order.
struct Creature {
    std::string en;
    std::string zh;
    const Animal *animal;
    const Habitat *habitat;
    std::string row; // "ladders/creatures.jsonl:12", the row that names it
};
const std::vector<Creature> &creatures();

// The name a ladder member is known by in the content: its English name (a wood's as it
// stands in compounds, "Oak").
template <class Rung> std::string_view rungName(const Rung &rung) {
    if constexpr (requires { rung.name.en; }) {
        return rung.name.en;
    } else if constexpr (requires { rung.prefix.en; }) {
        return rung.prefix.en;
    } else {
        return rung.en;
    }
}

// The member of a ladder called `name`; throws naming the ladder member that is missing, so a
// renamed or removed row is reported instead of shifting every line that follows it.
template <class Rung> const Rung &named(std::span<const Rung> ladder, std::string_view name) {
    for (const Rung &rung : ladder) {
        if (rungName(rung) == name) {
            return rung;
        }
    }
    throw std::logic_error("no ladder member " + std::string(name));
}

// The members of a ladder from `first` to `last`, both included, in ladder order: an item line
// "from bronze to ember iron" that takes in a member added between them.
template <class Rung>
std::span<const Rung> between(std::span<const Rung> ladder, std::string_view first,
                              std::string_view last) {
    const Rung *from = &named(ladder, first);
    const Rung *to = &named(ladder, last);
    if (to < from) {
        throw std::logic_error("ladder range " + std::string(first) + " to " + std::string(last) +
                               " runs backwards");
    }
    return {from, static_cast<std::size_t>(to - from) + 1};
}

// The members of a ladder from `first` to its top.
template <class Rung>
std::span<const Rung> from(std::span<const Rung> ladder, std::string_view first) {
    return between(ladder, first, rungName(ladder.back()));
}

// The content folder the ladders are read from (tools/catalog/content unless set); setting it
// drops the ladders read so far. Tests point it at small fixtures.
void useContentFolder(const std::filesystem::path &folder);
const std::filesystem::path &contentFolder();

// The station that works equipment of a tier (rules/tier-stations.jsonl): one rule for every
// family, so that a tier-10 sword and a tier-10 helmet are made at the same forge.
std::string stationForTier(int tier);
// The lowest tier the station works by that rule; -1 for a station the rule does not name.
int tierOfStation(std::string_view station);

std::span<const Metal> metals();
std::span<const Wood> woods();
std::span<const Stone> stones();
std::span<const Colour> colours();
std::span<const Gem> gems();
std::span<const Element> elements();
std::span<const Animal> animals();
std::span<const Habitat> habitats();
std::span<const Herb> herbs();
std::span<const FishKind> fishKinds();
std::span<const Term> hideAnimals();
std::span<const Term> fabrics();
std::span<const Term> costumeThemes();
std::span<const Term> classTitles();
std::span<const Term> petAnimals();
std::span<const Term> mountAnimals();
