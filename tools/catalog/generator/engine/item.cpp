/*
 * Writes hundredths as short decimals and translates families to and from the names used in
 * content tables. Both lookups scan the same table, so the two directions agree with each other.
 */
#include "item.h"

// 450 splits into 4 and 50 and gives "4.5", the last zero being dropped; 5 gives "0.05" and 300
// gives "3". The value must not be negative, because the digits are made by adding the remainder
// to '0'.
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

namespace {

// A new Family needs its row here: without one, familyNamed cannot find it and familyName answers
// "unknown".
constexpr std::pair<std::string_view, Family> kFamilyNames[] = {
    {"blank", Family::Blank},
    {"tool", Family::Tool},
    {"melee weapon", Family::MeleeWeapon},
    {"ranged weapon", Family::RangedWeapon},
    {"magic weapon", Family::MagicWeapon},
    {"summon weapon", Family::SummonWeapon},
    {"ammo", Family::Ammo},
    {"thrown", Family::Thrown},
    {"armour", Family::Armour},
    {"vanity", Family::Vanity},
    {"accessory", Family::Accessory},
    {"potion", Family::Potion},
    {"food", Family::Food},
    {"healing", Family::Healing},
    {"pet", Family::Pet},
    {"mount", Family::Mount},
    {"gadget", Family::Gadget},
    {"boss summon", Family::BossSummon},
    {"hair dye", Family::HairDye},
    {"block", Family::Block},
    {"brick", Family::Brick},
    {"wall", Family::Wall},
    {"furniture", Family::Furniture},
    {"station", Family::Station},
    {"light", Family::Light},
    {"decoration", Family::Decoration},
    {"trap", Family::Trap},
    {"seed", Family::Seed},
    {"bar", Family::Bar},
    {"material", Family::Material},
    {"creature part", Family::CreaturePart},
    {"dye", Family::Dye},
    {"fish", Family::Fish},
    {"critter", Family::Critter},
    {"collectible", Family::Collectible}};

} // namespace

// The match is exact, capitals and spaces included; any other spelling gives nullopt, which the
// caller has to handle.
std::optional<Family> familyNamed(std::string_view name) {
    for (const auto &[text, family] : kFamilyNames) {
        if (text == name) {
            return family;
        }
    }
    return std::nullopt;
}

std::string_view familyName(Family family) {
    for (const auto &[text, f] : kFamilyNames) {
        if (f == family) {
            return text;
        }
    }
    return "unknown";
}
