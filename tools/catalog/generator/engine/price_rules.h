#pragma once
// The economy's rules (content/rules/prices.jsonl): the standard price of each tier, what a
// gathered thing of each tier fetches and how scarce it is, what the work at a station adds to
// a made thing, and how prices are written.

#include "item.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct PriceRules {
    std::array<std::int64_t, 11> tiers{}; // a tier's standard weapon, by tier
    std::array<std::int64_t, 11> raw{};   // a common gathered thing, by tier
    std::set<Family> rawFamilies;         // priced as gathered things when not made
    std::array<int, 11> work{};           // percent a station of the tier adds to the inputs
    int byHand = 0;                       // percent added by a recipe made without a station
    int split = 100;                      // percent of its share a piece cut from a whole keeps
    // Key beginnings and their scarcity in percent, in table order: the last that names an
    // item counts.
    std::vector<std::pair<std::string, int>> scarcity;

    // 100 unless a scarcity row names the item.
    int scarcityOf(const std::string &key) const;
};

// The rules of the current content folder, read once per folder.
const PriceRules &priceRules();

// A price as a shop writes it: two significant figures ("1,200", "45", never "4,005").
enum class Rounding { down, nearest, up };
std::int64_t shopPrice(std::int64_t copper, Rounding rounding);
