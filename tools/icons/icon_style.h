#pragma once
// Small detail choices of a drawing, drawn from a variant number.

#include <cstdint>

namespace icon_art {

// Each pick takes the next digit of a mixed-radix number, so picks are independent of each
// other.
class Style {
public:
    explicit Style(std::uint64_t bits, std::uint32_t marks = 0) : bits_(bits), marks_(marks) {}
    // Whether the picture carries this IconMark.
    bool has(std::uint32_t mark) const { return (marks_ & mark) != 0; }
    int pick(int options) {
        const auto r = static_cast<int>(bits_ % static_cast<std::uint64_t>(options));
        bits_ /= static_cast<std::uint64_t>(options);
        return r;
    }
    bool flag() { return pick(2) == 1; }
    int range(int lo, int hi) { return lo + pick(hi - lo + 1); }

private:
    std::uint64_t bits_;
    std::uint32_t marks_;
};

} // namespace icon_art
