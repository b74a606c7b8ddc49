#pragma once
// Deterministic randomness: splitmix64 and our own range mapping, so that the catalog is the
// same on every machine and compiler (no std distributions, no unordered containers).

#include <cstdint>
#include <string_view>

class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number in [0, n); the tiny modulo bias does not matter for content choices.
    int below(int n) {
        return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
    }
    // A number in [lo, hi].
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    std::uint64_t state_;
};

// FNV-1a: a stable seed from a text, so that an item's choices follow from its key alone.
inline std::uint64_t stableHash(std::string_view text, std::uint64_t salt = 0) {
    std::uint64_t h = 0xCBF29CE484222325ull ^ (salt * 0x100000001B3ull);
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return SplitMix(h).next();
}
