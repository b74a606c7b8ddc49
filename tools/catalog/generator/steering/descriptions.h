#pragma once
// Item descriptions: what an item does, in a short Chinese sentence, sometimes with a second
// line of flavour. Their lengths are steered so that the text bytes of the whole catalog
// come out at the figure the block must have.

#include "catalog.h"

#include <cstdint>

// Chooses who gets a description and writes them; `budget` is the number of GBK bytes the
// descriptions must take together.
// How many items carry a description, and how many of those take two lines.
struct DescriptionFigures {
    int described;
    int twoLine;
};

// The shipped catalog's counts.
DescriptionFigures shippedDescriptionFigures();

void writeDescriptions(Catalog &catalog, std::int64_t budget,
                       const DescriptionFigures &figures = shippedDescriptionFigures());
