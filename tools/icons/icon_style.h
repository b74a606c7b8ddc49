#pragma once
// Small detail choices of a drawing, drawn from a variant number.

#include <cstdint>

namespace icon_art {

// Each pick takes the next digit of a mixed-radix number, so picks are independent of each
// other.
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

} // namespace icon_art
