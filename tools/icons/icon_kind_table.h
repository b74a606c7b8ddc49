#pragma once
// The one table of icon kinds: each kind's name, its drawing and the material that carries
// its variant marks.

#include "icon_art.h"
#include "icon_canvas.h"
#include "icon_style.h"

#include <string_view>

namespace icon_art {

struct IconKindEntry {
    IconKind kind;
    std::string_view name; // the enumerator's name
    void (*draw)(Canvas &c, Style &s);
    Mat marks; // usually the kind's largest part, where a glint and a nick show best
};

const IconKindEntry &iconKindEntry(IconKind kind);

} // namespace icon_art
