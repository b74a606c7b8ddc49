#pragma once
// `generate_catalog --explain KEY`: why an item is as it is. Names the rule that made it, what
// the steering passes decided about its optional fields, and the catalog figures it counts
// toward, so a designer who adds a row can see which quotas the new item moves.

#include "generator.h"

#include <optional>
#include <string>
#include <string_view>

// The item a user names on the command line: its catalog key, its id, or its English name.
const Item *findExplainedItem(const Catalog &catalog, std::string_view name);

std::string explainItem(const GeneratedCatalog &generated, const Item &item);
