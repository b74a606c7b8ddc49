/*
 * Turns the text fields of one item record into the texts shown in the detail boxes.
 * deriveItemDetails hands the fields to small formatters, which treat an empty field as absent and
 * give a placeholder, while a field holding "0" counts as present and is formatted. Where several
 * fields compete for one box, the order of the tests decides which one is shown. Nothing is kept
 * between calls, so the result depends only on the ID and the record.
 */
#include "browser/item_details.h"

#include "browser/coins.h"
#include "browser/detail_texts.h"
#include "browser/record_flags.h"
#include "text/conversions.h"

#include <cmath>
#include <initializer_list>

namespace {

// Knockback bounds are widened by this much so that a value that is a tier's
// bound up to rounding still falls into that tier.
constexpr double kKnockbackEpsilon = 0.0000001;

std::string asIs(const std::string &field) {
    return field.empty() ? std::string(kNotAvailable) : field;
}

std::string withSpace(const std::string &field) {
    return field.empty() ? std::string(kNotAvailableSpaced) : concatText({field, " "});
}

std::string percent(const std::string &field) {
    return field.empty() ? std::string(kNotAvailable) : concatText({field, "%"});
}

// A field of "7" becomes 35%. The product is taken in double, so a large whole number cannot
// overflow an int.
std::string timesFive(const std::string &field) {
    if (field.empty()) {
        return std::string(kNotAvailable);
    }
    return concatText({numberToText(textToInt(field) * 5.0), "%"});
}

// Reads the field as a fraction, so "0.25" becomes 25%.
std::string timesHundred(const std::string &field) {
    if (field.empty()) {
        return std::string(kNotAvailable);
    }
    return concatText({numberToText(textToNumber(field) * 100.0), "%"});
}

// The money boxes show the empty text, not "※", for an amount of 0 or less.
std::string coins(const std::string &value) {
    return value.empty() ? std::string(kNotAvailable) : formatCoins(textToInt64(value));
}

// A value of "5000" is 1000 copper after the division, which formatCoins writes as 10 silver. As
// in coins, an amount of 0 gives an empty text and only an empty field gives the placeholder.
std::string fifthInCoins(const std::string &value) {
    if (value.empty()) {
        return std::string(kNotAvailable);
    }
    return formatCoins(numberToInt64(static_cast<double>(textToInt64(value)) / 5.0));
}

std::string recipeCaption(const std::string &craftYield) {
    if (craftYield.empty()) {
        return std::string(kRecipeCaption);
    }
    return concatText({kRecipeCaptionYieldOpen, craftYield, kRecipeCaptionYieldClose});
}

// A bonus group shows its first non-empty field. Fraction fields hold shares
// (0.1 is 10%) and are shown times hundred; whole-number fields already hold
// percentages (5 is 5%) and are shown as they are.
struct BonusField {
    // A reference into the record, not a copy, so a BonusField must not outlive the record it was
    // built from.
    const std::string &text;
    bool isFraction;
};

// The fields are alternatives and are not added up. With an empty first field and "0.1" in the
// second, the result is 10%; a first field of "0" would win and hide the second.
std::string firstBonus(std::initializer_list<BonusField> group) {
    for (const BonusField &field : group) {
        if (!field.text.empty()) {
            return field.isFraction ? timesHundred(field.text) : percent(field.text);
        }
    }
    return std::string(kNotAvailable);
}

std::string useSpeedTier(const std::string &useSpeed) {
    if (useSpeed.empty()) {
        return std::string(kNotAvailable);
    }
    struct Tier {
        // Inclusive upper bound of the tier.
        std::int32_t longestTime;
        std::string_view text;
    };
    static constexpr Tier kTiers[] = {
        {8, kSpeedInsane}, {20, kSpeedVeryFast}, {25, kSpeedFast},          {30, kSpeedAverage},
        {35, kSpeedSlow},  {45, kSpeedVerySlow}, {55, kSpeedExtremelySlow},
    };
    const std::int32_t time = textToInt(useSpeed);
    // The first bound that is not exceeded wins, so the table must stay in ascending order. A time
    // of 20 is still very fast, 21 is fast, and 56 passes every bound and falls through to the
    // snail tier.
    for (const Tier &tier : kTiers) {
        if (time <= tier.longestTime) {
            return std::string(tier.text);
        }
    }
    return std::string(kSpeedSnail);
}

std::string knockbackTier(const std::string &knockback) {
    if (knockback.empty()) {
        return std::string(kNotAvailable);
    }
    struct Tier {
        double bound;
        std::string_view text;
    };
    static constexpr Tier kTiers[] = {
        {1.5, kKnockbackExtremelyWeak},  {3, kKnockbackVeryWeak}, {4, kKnockbackWeak},
        {6, kKnockbackAverage},          {7, kKnockbackStrong},   {9, kKnockbackVeryStrong},
        {11, kKnockbackExtremelyStrong},
    };
    const double strength = textToNumber(knockback);
    // This test must come before the table, where a strength of 0 would otherwise match the first
    // tier. A negative strength beyond the epsilon does land in that tier.
    if (std::fabs(strength) <= kKnockbackEpsilon) {
        return std::string(kKnockbackNone);
    }
    for (const Tier &tier : kTiers) {
        // Ascending order matters here too: 3 is very weak, 3.5 is weak, and 11.5 exceeds the last
        // bound and is returned as insane.
        if (strength - tier.bound <= kKnockbackEpsilon) {
            return std::string(tier.text);
        }
    }
    return std::string(kKnockbackInsane);
}

struct DamageClass {
    std::string_view caption;
    bool hasCritChance;
};

// The flags are tested in a fixed order, so a record with several set takes the first: melee,
// ranged, magic, then summon. Without a flag the caption is the plain one and no critical chance
// is shown.
DamageClass damageClassOf(const ItemRecord &record) {
    if (isTrue(record.isMelee)) {
        return {kMeleeDamageCaption, true};
    }
    if (isTrue(record.isRanged)) {
        return {kRangedDamageCaption, true};
    }
    if (isTrue(record.isMagic)) {
        return {kMagicDamageCaption, true};
    }
    if (isTrue(record.isSummon)) {
        return {kSummonDamageCaption, true};
    }
    return {kDamageCaption, false};
}

// Every weapon has a base critical chance of 4% on top of its own.
std::string critChance(const std::string &crit) {
    // An empty field counts as no bonus and still yields 4%, unlike the other boxes, which show
    // the placeholder; "6" yields 10%.
    const std::int32_t bonus = crit.empty() ? 0 : textToInt(crit);
    return concatText({numberToText(bonus + 4.0), "%"});
}

// Only one number is shown, with buff before tile before wall. Number and caption are set together
// in each branch so that the caption always names the number beside it.
void setPlacement(const ItemRecord &record, ItemDetails &details) {
    if (!record.buffId.empty()) {
        details.placement = record.buffId;
        details.placementCaption = kPlacesBuff;
    } else if (!record.tileId.empty()) {
        details.placement = record.tileId;
        details.placementCaption = kPlacesTile;
    } else if (!record.wallId.empty()) {
        details.placement = record.wallId;
        details.placementCaption = kPlacesWall;
    } else {
        details.placement = kNotAvailable;
        details.placementCaption = kPlacesNothing;
    }
}

} // namespace

ItemDetails deriveItemDetails(ItemId id, const ItemRecord &record) {
    ItemDetails details;
    details.name = withSpace(record.name);
    // The ID affects this box alone; every other text comes from the record, so ID 0 looks cleared
    // only if its record is empty.
    details.number = id == 0 ? std::string(kNotAvailableSpaced) : concatText({intToText(id), " "});
    details.rarity = withSpace(record.rarity);
    details.description = asIs(record.description);
    details.damage = asIs(record.damage);
    details.defense = asIs(record.defense);
    details.pickPower = percent(record.pickPower);
    details.axePower = timesFive(record.axePower);
    details.hammerPower = percent(record.hammerPower);
    details.manaCostReduction = timesHundred(record.manaCostReduction);
    details.toolRange = asIs(record.toolRange);
    details.moveSpeedBonus = timesHundred(record.moveSpeedBonus);
    details.maxManaBonus = asIs(record.maxManaBonus);
    details.manaCost = asIs(record.manaCost);
    details.speedBonus = timesHundred(record.speedBonus);
    // Worth and price both come from the one value field: worth is a fifth of it, price the whole.
    details.worth = fifthInCoins(record.value);
    details.price = coins(record.value);
    details.recipe = asIs(record.recipe);
    details.drops = asIs(record.drops);
    details.recipeCaption = recipeCaption(record.craftYield);
    setPlacement(record, details);
    // The first three fields are fractions and the fourth a whole percentage, so a wrong flag
    // would show a bonus a hundred times too large or too small.
    details.damageBonus = firstBonus({{record.damageBonus1, true},
                                      {record.damageBonus2, true},
                                      {record.damageBonus3, true},
                                      {record.damageBonus4, false}});
    details.critBonus = firstBonus(
        {{record.critBonus1, false}, {record.critBonus2, false}, {record.critBonus3, false}});
    const DamageClass damageClass = damageClassOf(record);
    details.damageCaption = damageClass.caption;
    // A critical bonus in a record without a class flag is not shown.
    details.critChance =
        damageClass.hasCritChance ? critChance(record.crit) : std::string(kNotAvailable);
    details.useSpeedTier = useSpeedTier(record.useSpeed);
    details.knockbackTier = knockbackTier(record.knockback);
    return details;
}
