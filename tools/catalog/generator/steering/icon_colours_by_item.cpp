#include "icon_looks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Named = std::pair<std::string_view, Rgb>;

Rgb blend(Rgb a, Rgb b, int percentB) {
    const auto mix = [percentB](int x, int y) {
        return static_cast<std::uint8_t>(x + (y - x) * percentB / 100);
    };
    return Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

int packed(Rgb c) {
    return c.r << 16 | c.g << 8 | c.b;
}

// The colour of the first word of `text` that the table names.
template <std::size_t N>
std::optional<Rgb> firstNamed(std::string_view text, const Named (&table)[N]) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '-' && text[end] != '/') {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        for (const auto &[name, colour] : table) {
            if (hasWord(word, name)) {
                return colour;
            }
        }
        at = end + 1;
    }
    return std::nullopt;
}

const Named kHabitats[] = {
    {"moss", {90, 140, 70}},      {"cave", {110, 100, 96}},   {"marsh", {90, 120, 80}},
    {"dune", {220, 190, 120}},    {"thorn", {120, 90, 60}},   {"frost", {160, 210, 240}},
    {"ember", {230, 100, 40}},    {"mire", {100, 90, 60}},    {"glow", {120, 240, 200}},
    {"ash", {100, 96, 96}},       {"storm", {100, 120, 200}}, {"coral", {240, 130, 110}},
    {"crystal", {190, 170, 250}}, {"dusk", {180, 100, 130}},  {"bone", {220, 210, 180}},
    {"tide", {50, 130, 200}},     {"grave", {90, 90, 110}},   {"sky", {150, 200, 250}},
    {"void", {70, 40, 100}},      {"star", {240, 230, 160}},
};

const Named kSpecies[] = {
    {"bat", {90, 70, 90}},       {"beetle", {70, 110, 90}},  {"boar", {130, 96, 70}},
    {"crab", {210, 90, 60}},     {"crow", {60, 60, 76}},     {"eel", {80, 110, 120}},
    {"golem", {140, 130, 120}},  {"jelly", {150, 180, 230}}, {"lizard", {120, 160, 90}},
    {"mantis", {110, 180, 80}},  {"mole", {90, 76, 70}},     {"moth", {200, 180, 140}},
    {"owl", {150, 120, 90}},     {"rat", {120, 110, 100}},   {"scorpion", {190, 150, 80}},
    {"serpent", {90, 150, 80}},  {"shark", {110, 130, 150}}, {"skeleton", {220, 214, 190}},
    {"slime", {90, 200, 120}},   {"snail", {190, 160, 120}}, {"spider", {80, 70, 76}},
    {"toad", {110, 140, 70}},    {"wasp", {230, 190, 50}},   {"wolf", {130, 130, 136}},
    {"wraith", {170, 200, 210}},
};

const Named kFishSpecies[] = {
    {"carp", {220, 170, 60}},     {"trout", {200, 130, 140}},    {"perch", {150, 170, 60}},
    {"catfish", {110, 96, 80}},   {"pike", {110, 140, 90}},      {"minnow", {190, 200, 210}},
    {"grouper", {150, 110, 80}},  {"salmon", {235, 130, 100}},   {"cod", {150, 160, 130}},
    {"herring", {120, 150, 200}}, {"flounder", {190, 170, 120}}, {"loach", {90, 80, 60}},
};

// Stone tinted toward each animal's own colouring, so a row of statues reads at a glance.
const Named kStatueAnimals[] = {
    {"fox", {200, 120, 70}},      {"kitten", {220, 190, 150}},   {"puppy", {190, 150, 110}},
    {"owlet", {170, 140, 110}},   {"turtle", {110, 150, 100}},   {"hedgehog", {150, 120, 100}},
    {"bunny", {230, 225, 220}},   {"lamb", {240, 236, 220}},     {"piglet", {235, 170, 170}},
    {"chick", {240, 210, 90}},    {"duckling", {230, 220, 120}}, {"ferret", {180, 150, 120}},
    {"squirrel", {190, 110, 60}}, {"frog", {110, 180, 90}},      {"mouse", {170, 165, 165}},
    {"penguin", {70, 76, 96}},    {"seal", {150, 160, 170}},     {"panda", {225, 225, 225}},
    {"koala", {160, 160, 165}},   {"sloth", {160, 130, 100}},    {"otter", {140, 100, 70}},
    {"raccoon", {130, 130, 130}}, {"gecko", {150, 200, 110}},    {"parrot", {220, 80, 70}},
    {"hamster", {220, 170, 110}}, {"firefly", {200, 220, 110}},  {"yak", {110, 90, 70}},
    {"camel", {210, 180, 120}},   {"warhorse", {120, 90, 70}},   {"giant", {120, 140, 100}},
};

// Elements, regions, themes and plain colour words that recur in item names.
const Named kThemes[] = {
    {"fire", {230, 80, 40}},       {"flame", {230, 80, 40}},       {"ember", {230, 100, 40}},
    {"frost", {160, 210, 240}},    {"ice", {170, 220, 245}},       {"snowfield", {230, 240, 250}},
    {"lightning", {240, 220, 80}}, {"shock", {240, 220, 80}},      {"storm", {100, 120, 200}},
    {"earth", {150, 110, 60}},     {"wind", {180, 230, 200}},      {"holy", {250, 240, 190}},
    {"shadow", {70, 60, 90}},      {"night", {50, 60, 120}},       {"venom", {120, 200, 60}},
    {"acid", {200, 230, 60}},      {"poison", {130, 190, 60}},     {"sticky", {110, 190, 90}},
    {"smoke", {150, 150, 150}},    {"cluster", {170, 110, 60}},    {"nature", {70, 150, 60}},
    {"forest", {70, 150, 60}},     {"caves", {120, 105, 95}},      {"dunes", {220, 190, 120}},
    {"ocean", {50, 110, 200}},     {"swamp", {100, 120, 60}},      {"dungeon", {80, 80, 96}},
    {"mushroom", {170, 110, 200}}, {"town", {190, 100, 70}},       {"crystal", {190, 170, 250}},
    {"bramble", {100, 130, 50}},   {"hollow", {200, 190, 160}},    {"mire", {100, 90, 60}},
    {"void", {90, 50, 130}},       {"north", {200, 230, 250}},     {"south", {190, 200, 90}},
    {"east", {240, 160, 80}},      {"west", {200, 90, 70}},        {"coast", {80, 170, 210}},
    {"mountain", {140, 140, 150}}, {"sky", {150, 200, 250}},       {"depths", {40, 60, 120}},
    {"tide", {50, 130, 200}},      {"red", {220, 70, 70}},         {"blue", {80, 110, 220}},
    {"green", {80, 190, 100}},     {"yellow", {240, 220, 90}},     {"frosted", {225, 235, 240}},
    {"bear", {90, 60, 40}},        {"boarhide", {130, 96, 70}},    {"wolfhide", {130, 130, 136}},
    {"bearhide", {90, 60, 40}},    {"lizardskin", {120, 160, 90}}, {"sharkskin", {110, 130, 150}},
    {"snakeskin", {90, 150, 80}},  {"deerhide", {170, 130, 80}},   {"lynx", {190, 160, 110}},
    {"wooden", {150, 100, 58}},    {"lucky", {90, 180, 90}},       {"twin", {200, 200, 215}},
    {"D4", {210, 60, 60}},         {"D6", {236, 232, 220}},        {"D8", {70, 110, 220}},
    {"D10", {60, 170, 90}},        {"D12", {150, 80, 200}},        {"D20", {230, 180, 50}},
};

// Mechanical parts by what they are made of.
const std::pair<std::string_view, std::pair<Rgb, Rgb>> kMechanicalParts[] = {
    {"part/gear", {{200, 160, 60}, {120, 90, 40}}},
    {"part/bearing", {{175, 180, 190}, {90, 90, 100}}},
    {"part/spring", {{150, 155, 165}, {90, 90, 100}}},
    {"part/coil", {{200, 110, 60}, {90, 60, 40}}},
    {"part/wire", {{180, 70, 50}, {230, 200, 90}}},
    {"part/pulley", {{140, 100, 60}, {200, 200, 190}}},
    {"part/crank", {{110, 112, 124}, {170, 60, 50}}},
    {"part/lever", {{120, 120, 130}, {200, 60, 50}}},
    {"part/piston", {{190, 195, 205}, {90, 90, 100}}},
    {"part/valve", {{200, 150, 70}, {200, 50, 50}}},
    {"part/battery", {{60, 64, 76}, {210, 130, 60}}},
    {"part/circuit-board", {{50, 140, 70}, {230, 190, 80}}},
};

const Rgb kIvory{232, 222, 196};

// Dishes and ingredients by key: the colour of the food itself, then of its garnish,
// filling or wrapping.
const std::pair<std::string_view, std::pair<Rgb, Rgb>> kFoods[] = {
    {"food/berry-pie", {{214, 160, 90}, {130, 30, 70}}},
    {"food/mushroom-stew", {{150, 105, 70}, {200, 170, 130}}},
    {"food/roast-boar", {{160, 86, 40}, {90, 150, 60}}},
    {"food/fish-soup", {{226, 214, 176}, {230, 120, 90}}},
    {"food/honey-bread", {{220, 160, 70}, {250, 210, 90}}},
    {"food/pumpkin-porridge", {{240, 150, 50}, {90, 150, 60}}},
    {"food/apple-tart", {{226, 176, 100}, {190, 220, 90}}},
    {"food/sushi-platter", {{246, 244, 236}, {220, 110, 80}}},
    {"food/dumplings", {{240, 232, 210}, {90, 150, 60}}},
    {"food/noodle-soup", {{236, 200, 120}, {200, 60, 40}}},
    {"food/fried-egg", {{250, 196, 40}, {90, 150, 60}}},
    {"food/seafood-stew", {{220, 150, 90}, {240, 220, 190}}},
    {"cook/flour", {{240, 236, 226}, {170, 140, 90}}},
    {"cook/sugar", {{250, 250, 252}, {90, 140, 200}}},
    {"cook/salt", {{220, 224, 230}, {60, 80, 140}}},
    {"cook/rice", {{236, 232, 210}, {150, 120, 70}}},
    {"cook/milk", {{248, 248, 244}, {90, 140, 200}}},
    {"cook/butter", {{250, 220, 110}, {200, 170, 70}}},
    {"cook/honey", {{236, 170, 40}, {150, 100, 50}}},
    {"cook/cheese", {{250, 200, 70}, {220, 150, 40}}},
    {"cook/apple", {{200, 40, 40}, {90, 150, 60}}},
    {"cook/plum", {{110, 50, 120}, {90, 150, 60}}},
    {"cook/berry", {{60, 70, 160}, {90, 150, 60}}},
    {"cook/pumpkin", {{240, 140, 40}, {90, 150, 60}}},
    {"cook/carrot", {{240, 120, 40}, {90, 170, 60}}},
    {"cook/potato", {{190, 150, 100}, {120, 100, 60}}},
    {"cook/onion", {{200, 140, 170}, {150, 190, 90}}},
    {"cook/pepper", {{220, 40, 30}, {70, 140, 50}}},
    {"cook/noodles", {{240, 220, 150}, {200, 170, 100}}},
    {"cook/tea-leaves", {{80, 150, 70}, {120, 90, 60}}},
    {"cook/cocoa-bean", {{110, 70, 40}, {170, 120, 70}}},
    {"cook/corn", {{240, 210, 70}, {120, 170, 70}}},
    {"cook/wheat", {{220, 190, 110}, {180, 150, 80}}},
    {"cook/raw-meat", {{210, 90, 90}, {240, 230, 220}}},
    {"cook/fish-fillet", {{240, 150, 120}, {250, 200, 180}}},
    {"cook/mushroom", {{200, 80, 60}, {250, 240, 230}}},
    {"cook/egg", {{236, 222, 196}, {170, 130, 90}}},
};

void colourCreaturePart(Item &item) {
    const Rgb habitat = firstNamed(item.english, kHabitats).value_or(item.icon.accent);
    const Rgb species = firstNamed(item.english, kSpecies).value_or(item.icon.base);
    switch (item.icon.kind) {
    case IconKind::Fang:
    case IconKind::Claw:
    case IconKind::Bone:
    case IconKind::Skull:
    case IconKind::Horn:
        item.icon.base = blend(blend(kIvory, species, 30), habitat, 25);
        if (hasWord(item.english, "Beak")) {
            item.icon.base = blend(Rgb{230, 170, 60}, habitat, 25);
        }
        item.icon.accent = blend(species, habitat, 40);
        break;
    case IconKind::Eye:
        item.icon.base = habitat;
        item.icon.accent = blend(species, Rgb{200, 40, 40}, 40);
        break;
    default:
        item.icon.base = blend(species, habitat, 40);
        item.icon.accent = habitat;
        break;
    }
}

void colourFish(Item &item) {
    if (const std::optional<Rgb> species = firstNamed(item.key, kFishSpecies)) {
        const Rgb habitat = firstNamed(item.key, kHabitats).value_or(item.icon.base);
        item.icon.base = blend(*species, habitat, 35);
        item.icon.accent = habitat;
    }
}

void colourByTheme(Item &item) {
    const std::string &k = item.key;
    const std::optional<Rgb> theme = firstNamed(k.substr(k.find('/') + 1), kThemes);
    if (k.starts_with("statue/")) {
        item.icon.base = firstNamed(k, kStatueAnimals).value_or(item.icon.base);
    } else if (k.starts_with("bomb/") && item.icon.kind == IconKind::Bomb) {
        const Rgb shell = hasWord(k, "grenade") ? Rgb{96, 110, 60} : item.icon.base;
        item.icon.base = theme ? blend(shell, *theme, 55) : shell;
    } else if (k.starts_with("bomb/") && theme) {
        item.icon.base = *theme;
    } else if (k.starts_with("explosive/")) {
        item.icon.base = theme                             ? *theme
                         : item.icon.kind == IconKind::Pot ? Rgb{140, 90, 50}
                         : item.icon.kind == IconKind::Crate && hasWord(k, "fireworks")
                             ? Rgb{200, 60, 130}
                             : item.icon.base;
        if (hasWord(k, "blasting")) {
            item.icon.base = Rgb{110, 120, 90};
        }
    } else if (k.starts_with("die/") || k.starts_with("map/") || k.starts_with("belt/") ||
               k.starts_with("ring/") || k.starts_with("music-box/")) {
        if (theme) {
            item.icon.base =
                k.starts_with("music-box/") ? blend(item.icon.base, *theme, 45) : *theme;
            if (k.starts_with("music-box/")) {
                item.icon.accent = *theme;
            }
        }
    } else if (k.starts_with("wall/") && hasWord(k, "glass") && theme) {
        item.icon.base = blend(*theme, Rgb{200, 226, 236}, 35);
    } else if (k.starts_with("trophy/")) {
        if (const std::optional<Rgb> fish = firstNamed(k, kFishSpecies)) {
            item.icon.base = blend(*fish, Rgb{200, 200, 210}, 40);
        } else if (theme) {
            item.icon.base = blend(item.icon.base, *theme, 40);
        }
    } else if (k.starts_with("fossil/")) {
        if (const std::optional<Rgb> creature = firstNamed(k, kSpecies)) {
            item.icon.base = blend(item.icon.base, *creature, 25);
        }
    } else if (k.starts_with("drone/")) {
        // Drones of one make differ by their paint, not only by the trim of their rotors.
        item.icon.base = blend(item.icon.base, item.icon.accent, 50);
    } else if (k == "toy/rubber-duck") {
        item.icon.base = Rgb{250, 210, 50};
        item.icon.accent = Rgb{240, 120, 40};
    } else if (k.starts_with("flask/")) {
        if (hasWord(k, "minor")) {
            item.icon.base = blend(item.icon.base, Rgb{255, 255, 255}, 40);
        } else if (hasWord(k, "small")) {
            item.icon.base = blend(item.icon.base, Rgb{255, 255, 255}, 20);
        } else if (hasWord(k, "greater")) {
            item.icon.base = blend(item.icon.base, Rgb{20, 10, 40}, 30);
        }
    }
    for (const auto &[food, colours] : kFoods) {
        if (k == food) {
            item.icon.base = colours.first;
            item.icon.accent = colours.second;
        }
    }
    for (const auto &[prefix, colours] : kMechanicalParts) {
        if (k == prefix) {
            item.icon.base = colours.first;
            item.icon.accent = colours.second;
        }
    }
}

// Well-separated hues for spreading look-alike groups.
constexpr Rgb kSpread[] = {{220, 60, 60},  {60, 110, 220},  {60, 180, 80},  {240, 200, 60},
                           {170, 80, 210}, {60, 200, 210},  {240, 140, 50}, {240, 120, 170},
                           {140, 100, 60}, {240, 240, 245}, {40, 50, 70},   {150, 200, 60}};

} // namespace

void chooseIconColours(Catalog &catalog) {
    for (Item &item : catalog.items()) {
        if (item.family == Family::CreaturePart) {
            colourCreaturePart(item);
        } else if (item.family == Family::Fish) {
            colourFish(item);
        }
        colourByTheme(item);
    }
}

void spreadLookAlikes(Catalog &catalog) {
    using Look = std::tuple<IconKind, int, int>;
    std::map<Look, std::vector<Item *>> groups;
    for (Item &item : catalog.items()) {
        if (item.icon.sharedWith.empty() && item.family != Family::Blank) {
            groups[Look{item.icon.kind, packed(item.icon.base), packed(item.icon.accent)}]
                .push_back(&item);
        }
    }
    constexpr std::size_t kCrowd = 4;
    constexpr std::size_t kHues = std::size(kSpread);
    for (auto &[look, members] : groups) {
        if (members.size() < kCrowd) {
            continue;
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            Item &item = *members[i];
            item.icon.accent = kSpread[i % kHues];
            // The accent is often a small part (a fuse, a rotor, a gem): the body takes a
            // tint of it too, so the difference shows at a glance.
            item.icon.base = blend(item.icon.base, kSpread[(i / kHues + i) % kHues], 30);
        }
    }
}
