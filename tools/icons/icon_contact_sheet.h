#pragma once
// Contact sheets of icons for a maintainer to look at: icons scaled up with hard pixels on a
// checkerboard that shows which pixels are transparent.

#include "icon_art.h"

// A sheet of width x height icon pixels, each drawn as scale x scale sheet pixels.
IconImage checkerboard(int width, int height, int scale);
// Draws the icon with its top left corner at icon pixel (left, top) of the sheet, blended over
// the checkerboard by its alpha.
void paste(IconImage &sheet, const IconImage &icon, int left, int top, int scale);
