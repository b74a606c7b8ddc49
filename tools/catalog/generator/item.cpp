#include "item.h"

const char *fieldKey(Field field) {
    static const char *const kKeys[kFieldCount + 1] = {"",
                                                       "axePower",
                                                       "",
                                                       "description",
                                                       "drops",
                                                       "rarity",
                                                       "pickPower",
                                                       "crit",
                                                       "manaCost",
                                                       "value",
                                                       "isMelee",
                                                       "isMagic",
                                                       "englishName",
                                                       "name",
                                                       "recipe",
                                                       "hammerPower",
                                                       "isRanged",
                                                       "isSummon",
                                                       "damage",
                                                       "legSlot",
                                                       "defense",
                                                       "craftYield",
                                                       "headSlot",
                                                       "bodySlot",
                                                       "buffId",
                                                       "manaCostReduction",
                                                       "isAccessory",
                                                       "knockback",
                                                       "critBonus1",
                                                       "critBonus3",
                                                       "toolRange",
                                                       "moveSpeedBonus",
                                                       "isConsumable",
                                                       "wallId",
                                                       "tileId",
                                                       "speedBonus",
                                                       "critBonus2",
                                                       "damageBonus1",
                                                       "damageBonus3",
                                                       "damageBonus4",
                                                       "useSpeed",
                                                       "damageBonus2",
                                                       "maxManaBonus"};
    return kKeys[static_cast<int>(field)];
}

const std::array<Field, 41> &recordFieldOrder() {
    using F = Field;
    static const std::array<Field, 41> kOrder = {
        F::englishName,   F::name,         F::description,  F::craftYield,   F::recipe,
        F::drops,         F::isConsumable, F::headSlot,     F::bodySlot,     F::legSlot,
        F::isAccessory,   F::wallId,       F::tileId,       F::buffId,       F::rarity,
        F::value,         F::useSpeed,     F::knockback,    F::pickPower,    F::axePower,
        F::hammerPower,   F::isMelee,      F::isRanged,     F::isMagic,      F::isSummon,
        F::defense,       F::damage,       F::crit,         F::manaCost,     F::manaCostReduction,
        F::speedBonus,    F::damageBonus1, F::damageBonus2, F::damageBonus3, F::damageBonus4,
        F::maxManaBonus,  F::critBonus1,   F::critBonus2,   F::critBonus3,   F::toolRange,
        F::moveSpeedBonus};
    return kOrder;
}

std::string hundredths(int value) {
    std::string text = std::to_string(value / 100);
    int rest = value % 100;
    if (rest == 0) {
        return text;
    }
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) {
        text += static_cast<char>('0' + rest % 10);
    }
    return text;
}
