#pragma once

// Turns a catalog folder (items.jsonl and its icon files) into the item data
// block, checking every rule of the format on the way. The format is laid out
// in tools/catalog/README.md. A catalog is input nobody here wrote: whatever it
// holds, packing ends with a block or with problems, never with an exception.

#include "open_beneath.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PackOptions {
    std::int32_t firstId = -48;
    std::int32_t lastId = 3601;
    // How file names are looked up in the catalog folder; the tests try both ways.
    BeneathLookup lookup = BeneathLookup::Kernel;
};

// Where the block goes while the records are read, so that a large catalog's block need not be
// held whole: packCatalog() keeps it in PackResult::block unless given a sink of its own.
class BlockSink {
public:
    virtual ~BlockSink() = default;
    virtual void append(std::string_view bytes) = 0;
    // Overwrites bytes already appended, at offset: the stream length, known at the end.
    virtual void overwrite(std::size_t offset, std::string_view bytes) = 0;
};

// The most problems kept as messages; the rest are only counted.
constexpr std::size_t kProblemsKept = 200;
// The largest items.jsonl read; the shipped one is a small fraction of it.
constexpr std::uintmax_t kLargestItemsFile = 16 * 1024 * 1024;

struct PackResult {
    std::vector<std::uint8_t> block;              // empty when refused or given to a sink
    std::vector<std::string> problems;            // the first kProblemsKept
    std::size_t problemCount = 0;                 // all of them; the catalog is refused when not 0
    bool unreadable = false;                      // items.jsonl itself could not be read
    std::vector<std::filesystem::path> filesRead; // for the build's dependency list
};

// With a sink, the block is appended to it as the records are read; what it holds is the block
// only when the result has no problem.
PackResult packCatalog(const std::filesystem::path &folder, const PackOptions &options = {},
                       BlockSink *sink = nullptr);

// The same for items.jsonl given as text; the icons are read from the folder.
PackResult packCatalogItems(const std::filesystem::path &folder, std::string_view items,
                            const PackOptions &options = {});
