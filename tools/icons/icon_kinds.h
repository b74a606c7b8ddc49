#pragma once
// The drawings of each icon kind, on a Canvas in box units.

#include "icon_art.h"
#include "icon_canvas.h"

#include <cstdint>

namespace icon_art {

// Small detail choices drawn from a variant number. Each pick takes the next digit of a
// mixed-radix number, so picks are independent of each other.
class Style {
public:
    explicit Style(std::uint64_t bits) : bits_(bits) {}
    int pick(int options) {
        const auto r = static_cast<int>(bits_ % static_cast<std::uint64_t>(options));
        bits_ /= static_cast<std::uint64_t>(options);
        return r;
    }
    bool flag() { return pick(2) == 1; }
    int range(int lo, int hi) { return lo + pick(hi - lo + 1); }

private:
    std::uint64_t bits_;
};

void drawKind(IconKind kind, Canvas &c, Style &s);

// The material that carries the variant marks of the kind (usually its largest part).
Mat markMaterial(IconKind kind);

} // namespace icon_art
