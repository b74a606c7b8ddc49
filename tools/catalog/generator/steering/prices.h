#pragma once
// The economy: every item's worth from the rules of content/rules/prices.jsonl, once the
// recipes are known. A made thing is worth its inputs and the work at its station, gear at
// least the price of what it does, a gathered thing its tier's raw price times its scarcity.

#include "catalog.h"
#include "price_rules.h"

#include <cstdint>
#include <map>
#include <string>

// Works out worths on demand, each once, inputs before what they go into.
class Appraiser {
public:
    Appraiser(const Catalog &catalog, const PriceRules &rules) : catalog_(catalog), rules_(rules) {}

    std::int64_t worth(const Item &item);
    // How the item's worth came about, as --explain says it.
    std::string reason(const Item &item);

private:
    struct Appraisal {
        std::int64_t copper = 0;
        std::string reason;
    };
    Appraisal appraise(const Item &item);
    Appraisal unmade(const Item &item) const;
    Appraisal made(const Item &item, const RecipePlan &recipe);
    int workPercent(const RecipePlan &recipe) const;

    const Catalog &catalog_;
    const PriceRules &rules_;
    std::map<std::string, Appraisal> done_;
    std::map<std::string, bool> busy_; // items whose inputs are being worked out
};

// Writes the worth of every item that shows a value (the irregular one keeps its formula).
// Throws if a worth comes out above the highest price the game has.
void priceCatalog(Catalog &catalog);
