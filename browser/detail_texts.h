#pragma once

// The fixed texts that the item browser writes into its boxes and captions,
// as GBK bytes (the program's text encoding). Every Chinese text lives here
// once; the comment beside each gives it in readable form.

#include <string_view>

// Shown in a detail box whose field is empty.
inline constexpr std::string_view kNotAvailable = "\xa1\xf9"; // ※
// The same, in the three boxes that follow every value with a space.
inline constexpr std::string_view kNotAvailableSpaced = "\xa1\xf9 "; // "※ "

// Caption of the recipe box; with a yield it reads "合成(3)".
inline constexpr std::string_view kRecipeCaption = "\xba\xcf\xb3\xc9";           // 合成
inline constexpr std::string_view kRecipeCaptionYieldOpen = "\xba\xcf\xb3\xc9("; // 合成(
inline constexpr std::string_view kRecipeCaptionYieldClose = ")";

// Captions of the placement box: which number it shows.
inline constexpr std::string_view kPlacesBuff = "BUFF";
inline constexpr std::string_view kPlacesTile = "\xd7\xa9\xbf\xe9";    // 砖块
inline constexpr std::string_view kPlacesWall = "\xc7\xbd\xb1\xda";    // 墙壁
inline constexpr std::string_view kPlacesNothing = "\xce\xb4\xd6\xaa"; // 未知

// Captions of the damage box, by damage class.
inline constexpr std::string_view kDamageCaption = "\xc9\xcb\xba\xa6"; // 伤害
inline constexpr std::string_view kMeleeDamageCaption =
    "\xbd\xfc\xd5\xbd\xc9\xcb\xba\xa6"; // 近战伤害
inline constexpr std::string_view kRangedDamageCaption =
    "\xd4\xb6\xb3\xcc\xc9\xcb\xba\xa6"; // 远程伤害
inline constexpr std::string_view kMagicDamageCaption =
    "\xc4\xa7\xb7\xa8\xc9\xcb\xba\xa6"; // 魔法伤害
inline constexpr std::string_view kSummonDamageCaption =
    "\xd5\xd9\xbb\xbd\xc9\xcb\xba\xa6"; // 召唤伤害

// Use-speed tiers, fastest first.
inline constexpr std::string_view kSpeedInsane = "\xb7\xe8\xbf\xf1";                // 疯狂
inline constexpr std::string_view kSpeedVeryFast = "\xb7\xc7\xb3\xa3\xbf\xec";      // 非常快
inline constexpr std::string_view kSpeedFast = "\xbf\xec\xcb\xd9";                  // 快速
inline constexpr std::string_view kSpeedAverage = "\xd2\xbb\xb0\xe3";               // 一般
inline constexpr std::string_view kSpeedSlow = "\xbb\xba\xc2\xfd";                  // 缓慢
inline constexpr std::string_view kSpeedVerySlow = "\xb7\xc7\xb3\xa3\xc2\xfd";      // 非常慢
inline constexpr std::string_view kSpeedExtremelySlow = "\xbc\xab\xc6\xe4\xc2\xfd"; // 极其慢
inline constexpr std::string_view kSpeedSnail = "\xce\xcf\xc5\xa3\xb0\xe3";         // 蜗牛般

// Knockback tiers, weakest first.
inline constexpr std::string_view kKnockbackNone = "\xce\xde";                    // 无
inline constexpr std::string_view kKnockbackExtremelyWeak = "\xbc\xab\xc8\xf5";   // 极弱
inline constexpr std::string_view kKnockbackVeryWeak = "\xba\xdc\xc8\xf5";        // 很弱
inline constexpr std::string_view kKnockbackWeak = "\xc8\xf5";                    // 弱
inline constexpr std::string_view kKnockbackAverage = "\xc6\xd5\xcd\xa8";         // 普通
inline constexpr std::string_view kKnockbackStrong = "\xc7\xbf";                  // 强
inline constexpr std::string_view kKnockbackVeryStrong = "\xba\xdc\xc7\xbf";      // 很强
inline constexpr std::string_view kKnockbackExtremelyStrong = "\xbc\xab\xc7\xbf"; // 极强
inline constexpr std::string_view kKnockbackInsane = "\xb7\xe8\xbf\xf1";          // 疯狂
