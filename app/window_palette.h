#pragma once

// The window's own colours. Its colours are part of its design (white
// background, black text on white boxes, captions in the colours of their
// page), so it keeps a light palette of its own under any desktop theme
// rather than half following a dark one: black group titles on a dark page
// would be unreadable, and labels painted in the light button colour would
// stand out as patches.

#include <QPalette>

// A light palette, the same on every desktop.
QPalette windowPalette();
