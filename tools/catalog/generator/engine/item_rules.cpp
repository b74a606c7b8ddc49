/*
 * Plain rules for keys, colours, prices and tier figures, worked in integer arithmetic that drops
 * fractions.
 */
#include "item_rules.h"

#include "price_rules.h"

#include <cctype>

// Each run of other characters becomes one hyphen, with none at either end: "Ember Iron" gives
// "ember-iron".
std::string slug(std::string_view english) {
    std::string s;
    for (char ch : english) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!s.empty() && s.back() != '-') {
            s += '-';
        }
    }
    while (!s.empty() && s.back() == '-') {
        s.pop_back();
    }
    return s;
}

// Tiers outside 0 to 10 take the nearest end, which keeps the index inside the table.
std::int64_t tierPrice(int tier) {
    return priceRules().tiers[static_cast<std::size_t>(tier < 0 ? 0 : tier > 10 ? 10 : tier)];
}

// Multiplying before dividing keeps the precision: 5 to 12 at tier 3 is 5 + 21 / 10 = 7.
int tierLerp(int atTier0, int atTier10, int tier) {
    return atTier0 + (atTier10 - atTier0) * tier / 10;
}

std::string metalMaterial(const Metal &metal) {
    if (metal.hasOre) {
        return "bar/" + slug(metal.name.en);
    }
    return metal.tier == 0 ? "basic/flint" : "basic/dragon-bone";
}

Rgb shade(Rgb c, int percent) {
    auto scale = [percent](int v) {
        int s = v * percent / 100;
        // Above 100 percent a channel can pass 255, and the cast would wrap it round.
        return static_cast<std::uint8_t>(s > 255 ? 255 : s);
    };
    return {scale(c.r), scale(c.g), scale(c.b)};
}

void setKnockback(Item &item, int hundredthsValue) {
    item[Field::knockback] = hundredths(hundredthsValue);
}

int knockbackOf(const Item &item) {
    const std::string &text = item[Field::knockback];
    int whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        whole = whole * 10 + (text[i] - '0');
    }
    int frac = 0;
    // The first decimal counts tens and the second ones, so "2.5" reads as 250, not 205.
    if (i < text.size()) {
        int scale = 10;
        for (++i; i < text.size(); ++i, scale /= 10) {
            frac += (text[i] - '0') * scale;
        }
    }
    return whole * 100 + frac;
}
