#include "browser/coins.h"

#include "text/conversions.h"

#include <array>
#include <string_view>

namespace {

struct Denomination {
    std::int64_t copper;   // copper coins per coin of this kind
    std::string_view unit; // GBK
};

// Largest first, the order in which they are taken off and written.
// Units: 铂 B2AC, 金 BDF0, 银 D2F8, 铜 CDAD.
constexpr std::array<Denomination, 4> kDenominations{{
    {1'000'000, "\xB2\xAC"},
    {10'000, "\xBD\xF0"},
    {100, "\xD2\xF8"},
    {1, "\xCD\xAD"},
}};

// The largest amount whose platinum count fits the 32-bit quotient below.
constexpr std::int64_t kLargestSplitAmount = 2'147'483'647'999'999;

using CoinCounts = std::array<std::int64_t, kDenominations.size()>;

// Each quotient in floating point, truncated to 32 bits; each remainder that
// of truncating division. Up to kLargestSplitAmount every step is exact, so
// this gives the integer split.
CoinCounts splitByQuotients(std::int64_t copper) {
    CoinCounts counts{};
    std::int64_t remaining = copper;
    for (std::size_t i = 0; i + 1 < kDenominations.size(); ++i) {
        const auto perCoin = static_cast<double>(kDenominations[i].copper);
        const std::int32_t quotient = numberToInt(static_cast<double>(remaining) / perCoin);
        if (quotient >= 1) {
            counts[i] = quotient;
            remaining = numberToInt64(numberRemainder(static_cast<double>(remaining), perCoin));
        }
    }
    if (remaining >= 1) {
        counts.back() = remaining;
    }
    return counts;
}

// Beyond kLargestSplitAmount the 32-bit quotient no longer holds the
// platinum count and doubles no longer hold every amount: integers do.
CoinCounts splitExactly(std::int64_t copper) {
    CoinCounts counts{};
    std::int64_t remaining = copper;
    for (std::size_t i = 0; i < kDenominations.size(); ++i) {
        counts[i] = remaining / kDenominations[i].copper;
        remaining %= kDenominations[i].copper;
    }
    return counts;
}

} // namespace

std::string formatCoins(std::int64_t copper) {
    const CoinCounts counts =
        copper > kLargestSplitAmount ? splitExactly(copper) : splitByQuotients(copper);
    std::string text;
    for (std::size_t i = 0; i < kDenominations.size(); ++i) {
        if (counts[i] != 0) {
            text += int64ToText(counts[i]);
            text += kDenominations[i].unit;
        }
    }
    return text;
}
