#pragma once

#include <cstdint>
#include <string>

// An amount of copper coins as platinum, gold, silver and copper pieces, for
// example 1234567 as "1铂23金45银67铜" (GBK). The empty text for 0 or less.
std::string formatCoins(std::int64_t copper);
