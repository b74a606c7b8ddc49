#pragma once
// Icons of the catalog: a size per item chosen by kind, drawn with the icon art library,
// encoded so that the PNG bytes of all records come to the figure the block must have.

#include "catalog.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct IconFile {
    std::string path;                // relative to the catalog folder
    std::vector<std::uint8_t> bytes; // the PNG file
};

struct IconSet {
    std::vector<IconFile> files;               // one per distinct image
    std::map<std::string, std::size_t> byItem; // item key -> index into files
};

// What the icons must come to: how many sizes they have between them, the bytes of every
// record's icon together (an icon two records show counts twice), and the bytes of the largest.
struct IconFigures {
    int distinctSizes;
    std::int64_t pngBytes;
    int largestIconBytes;
};

// The shipped catalog's figures.
IconFigures shippedIconFigures();

IconSet makeIcons(Catalog &catalog, const IconFigures &figures = shippedIconFigures());
