#pragma once
// Builds the shipped catalog: every item with its fields, and every icon file.

#include "catalog.h"
#include "catalog_figures.h"
#include "icons.h"

#include <map>
#include <string>

struct GeneratedCatalog {
    Catalog catalog;
    IconSet icons;
};

GeneratedCatalog generateCatalog();

// The records as the block will hold them (texts in GBK).
std::vector<ChunkRecord> chunkRecords(const GeneratedCatalog &generated);

// The figures the catalog must show, by the names measureFigures uses.
const std::map<std::string, std::int64_t> &expectedFigures();
