#pragma once

// Turns a catalog folder (items.jsonl and its icon files) into the item data
// block, checking every rule of the format on the way. The format is laid out
// in tools/catalog/README.md. A catalog is input nobody here wrote: whatever it
// holds, packing ends with a block or with problems, never with an exception.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PackOptions {
    std::int32_t firstId = -48;
    std::int32_t lastId = 3601;
};

// The most problems kept as messages; the rest are only counted.
constexpr std::size_t kProblemsKept = 200;
// The largest items.jsonl read; the shipped one is a small fraction of it.
constexpr std::uintmax_t kLargestItemsFile = 16 * 1024 * 1024;

struct PackResult {
    std::vector<std::uint8_t> block;              // empty when the catalog was refused
    std::vector<std::string> problems;            // the first kProblemsKept
    std::size_t problemCount = 0;                 // all of them; the catalog is refused when not 0
    bool unreadable = false;                      // items.jsonl itself could not be read
    std::vector<std::filesystem::path> filesRead; // for the build's dependency list
};

PackResult packCatalog(const std::filesystem::path &folder, const PackOptions &options = {});

// The same for items.jsonl given as text; the icons are read from the folder.
PackResult packCatalogItems(const std::filesystem::path &folder, std::string_view items,
                            const PackOptions &options = {});
