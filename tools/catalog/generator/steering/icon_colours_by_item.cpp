#include "icon_looks.h"

#include "content_table.h"
#include "vocabulary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Named = std::vector<std::pair<std::string, Rgb>>;

// The colours of the content: the ladders' (habitats, animals, fish) and the icon tables'.
struct Colouring {
    Named habitats, species, fishSpecies, statueAnimals, themes;
    std::map<std::string, std::pair<Rgb, Rgb>, std::less<>> items; // by key: base, accent
};

template <class Rung> Named ladderColours(std::span<const Rung> ladder) {
    Named named;
    for (const Rung &rung : ladder) {
        if constexpr (requires { rung.tint; }) {
            named.push_back({std::string(rung.name.en), rung.tint});
        } else {
            named.push_back({std::string(rung.name.en), rung.rgb});
        }
    }
    return named;
}

Named wordColours(const std::string &table) {
    Named named;
    for (const ContentRow &row : readContentTable(contentFolder(), table)) {
        row.allowOnly({"word", "colour"});
        named.push_back({row.text("word"), row.colour("colour")});
    }
    return named;
}

Colouring readColouring() {
    Colouring c{ladderColours(habitats()),
                ladderColours(animals()),
                ladderColours(fishKinds()),
                wordColours("icons/statue-colours.jsonl"),
                wordColours("icons/theme-colours.jsonl"),
                {}};
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/item-colours.jsonl")) {
        row.allowOnly({"item", "base", "accent"});
        c.items[row.text("item")] = {row.colour("base"), row.colour("accent")};
    }
    return c;
}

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
std::optional<Rgb> firstNamed(std::string_view text, const Named &table) {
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

const Rgb kIvory{232, 222, 196};

void colourCreaturePart(Item &item, const Colouring &c) {
    const Rgb habitat = firstNamed(item.english, c.habitats).value_or(item.icon.accent);
    const Rgb species = firstNamed(item.english, c.species).value_or(item.icon.base);
    switch (item.icon.kind) {
    case IconKind::Fang:
    case IconKind::Claw:
    case IconKind::Bone:
    case IconKind::Skull:
    case IconKind::Horn:
    case IconKind::Tusk:
    case IconKind::Incisor:
    case IconKind::SharkTooth:
    case IconKind::SerpentFang:
    case IconKind::PairedFangs:
    case IconKind::RootedTooth:
    case IconKind::ToothRow:
        item.icon.base = blend(blend(kIvory, species, 30), habitat, 25);
        if (hasWord(item.english, "Beak")) {
            item.icon.base = blend(Rgb{230, 170, 60}, habitat, 25);
        }
        if (item.icon.kind == IconKind::Incisor) {
            // A gnawer's teeth are stained orange.
            item.icon.base = blend(item.icon.base, Rgb{230, 150, 50}, 45);
        }
        item.icon.accent = blend(species, habitat, 40);
        break;
    case IconKind::Eye:
        item.icon.base = habitat;
        item.icon.accent = blend(species, Rgb{200, 40, 40}, 40);
        break;
    case IconKind::Tongue:
        item.icon.base = blend(Rgb{220, 110, 130}, habitat, 20);
        item.icon.accent = blend(species, habitat, 40);
        break;
    default:
        item.icon.base = blend(species, habitat, 40);
        item.icon.accent = habitat;
        break;
    }
}

void colourFish(Item &item, const Colouring &c) {
    if (const std::optional<Rgb> species = firstNamed(item.key, c.fishSpecies)) {
        const Rgb habitat = firstNamed(item.key, c.habitats).value_or(item.icon.base);
        item.icon.base = blend(*species, habitat, 35);
        item.icon.accent = habitat;
    }
}

bool isPetBell(IconKind kind) {
    return kind >= IconKind::FoxBell && kind <= IconKind::FireflyBell;
}

// A pet's bell: the animal in its own colouring, the bell and collar in the pet's colour.
void colourPetBell(Item &item, const Colouring &c) {
    if (const std::optional<Rgb> animal = firstNamed(item.english, c.statueAnimals)) {
        item.icon.accent = item.icon.base;
        item.icon.base = *animal;
    }
}

void colourByTheme(Item &item, const Colouring &c) {
    const std::string &k = item.key;
    const std::optional<Rgb> theme = firstNamed(k.substr(k.find('/') + 1), c.themes);
    if (k.starts_with("statue/")) {
        item.icon.base = firstNamed(k, c.statueAnimals).value_or(item.icon.base);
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
        if (const std::optional<Rgb> fish = firstNamed(k, c.fishSpecies)) {
            item.icon.base = blend(*fish, Rgb{200, 200, 210}, 40);
        } else if (theme) {
            item.icon.base = blend(item.icon.base, *theme, 40);
        }
    } else if (k.starts_with("fossil/")) {
        if (const std::optional<Rgb> creature = firstNamed(k, c.species)) {
            item.icon.base = blend(item.icon.base, *creature, 25);
        }
    } else if (k.starts_with("drone/")) {
        // Drones of one make differ by their paint, not only by the trim of their rotors.
        item.icon.base = blend(item.icon.base, item.icon.accent, 50);
    } else if (k.starts_with("flask/")) {
        if (hasWord(k, "minor")) {
            item.icon.base = blend(item.icon.base, Rgb{255, 255, 255}, 40);
        } else if (hasWord(k, "small")) {
            item.icon.base = blend(item.icon.base, Rgb{255, 255, 255}, 20);
        } else if (hasWord(k, "greater")) {
            item.icon.base = blend(item.icon.base, Rgb{20, 10, 40}, 30);
        }
    }
    if (auto found = c.items.find(k); found != c.items.end()) {
        item.icon.base = found->second.first;
        item.icon.accent = found->second.second;
    }
}

// Well-separated hues for spreading look-alike groups.
constexpr Rgb kSpread[] = {{220, 60, 60},  {60, 110, 220},  {60, 180, 80},  {240, 200, 60},
                           {170, 80, 210}, {60, 200, 210},  {240, 140, 50}, {240, 120, 170},
                           {140, 100, 60}, {240, 240, 245}, {40, 50, 70},   {150, 200, 60}};

} // namespace

void chooseIconColours(Catalog &catalog) {
    const Colouring colouring = readColouring();
    for (Item &item : catalog.items()) {
        if (item.family == Family::CreaturePart) {
            colourCreaturePart(item, colouring);
        } else if (item.family == Family::Fish) {
            colourFish(item, colouring);
        } else if (isPetBell(item.icon.kind)) {
            colourPetBell(item, colouring);
        }
        colourByTheme(item, colouring);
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
