#pragma once

// Turns a catalog folder (items.jsonl and its icon files) into the item data
// block, checking every rule of the format on the way. The format is laid out
// in tools/catalog/README.md.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PackOptions {
    std::int32_t firstId = -48;
    std::int32_t lastId = 3601;
};

struct PackResult {
    std::vector<std::uint8_t> block; // empty when the catalog was refused
    std::vector<std::string> problems;
    std::vector<std::filesystem::path> filesRead; // for the build's dependency list
};

PackResult packCatalog(const std::filesystem::path &folder, const PackOptions &options = {});
