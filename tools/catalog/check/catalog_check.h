#pragma once
// Rules that make the item catalog read as a real game's data, stated as code: tiers rise
// within a family, every recipe can be reached from gathered things, every gathered thing has
// a use, crafted worth follows its inputs, descriptions do not repeat themselves, names are
// natural. Each break names the item and the rule it breaks.

#include "record_schema.h"

#include <map>
#include <string>
#include <vector>

// One catalog record as `items.jsonl` holds it: UTF-8 texts by field name, flags as "true".
struct CheckedItem {
    int id = 0;
    std::map<std::string, std::string> fields;

    const std::string &field(const std::string &name) const;
    const std::string &field(Field position) const {
        return field(std::string(schemaOf(position).field));
    }
    bool has(const std::string &name) const { return fields.count(name) != 0; }
    bool has(Field position) const { return has(std::string(schemaOf(position).field)); }
};

struct CatalogBreak {
    int id = 0;       // the item that breaks the rule
    std::string rule; // one of catalogRules()
    std::string detail;
};

// Every rule's name, in the order the check runs them.
const std::vector<std::string> &catalogRules();

// Reads `<folder>/items.jsonl`; throws std::runtime_error when it cannot.
std::vector<CheckedItem> readCatalogItems(const std::string &folder);

std::vector<CatalogBreak> checkCatalog(const std::vector<CheckedItem> &items);

// "id 42 tier-order: ..." as the check prints it.
std::string describeBreak(const CatalogBreak &b);
