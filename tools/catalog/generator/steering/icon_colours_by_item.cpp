/*
 * Gives item icons their base and accent colours from the content tables and ladders.
 * chooseIconColours loads the tables once, then takes each item through a colouring for its family
 * or bell, the first colour rule that succeeds, and last the entry for its exact key, so a later
 * step overrides or builds on an earlier one. Much of this branches on the icon's kind, so kinds
 * must be chosen beforehand. spreadLookAlikes works on the finished colours and pulls apart large
 * groups that still look the same.
 */
#include "icon_looks.h"

#include "content_table.h"
#include "item_lines.h"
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
    // The initialiser in readColouring fills these by position, and they share one type, so a
    // changed order here compiles and silently swaps tables.
    Named habitats, species, fishSpecies, gems, statueAnimals, themes;
    std::map<std::string, std::pair<Rgb, Rgb>, std::less<>> items; // by key: base, accent
};

// Pairs each rung's English name with its colour, in ladder order. The colour is the rung's tint
// if its type has one, otherwise its rgb; the compile-time test lets one template serve both kinds
// of rung.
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

// Row order is kept, and firstNamed takes the first entry that fits a word, so the earlier of two
// rows for the same word wins.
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
                ladderColours(gems()),
                wordColours("icons/statue-colours.jsonl"),
                wordColours("icons/theme-colours.jsonl"),
                {}};
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/item-colours.jsonl")) {
        row.allowOnly({"item", "base", "accent"});
        // A second row for the same item replaces the first.
        c.items[row.text("item")] = {row.colour("base"), row.colour("accent")};
    }
    return c;
}

// Moves each channel from a towards b by percentB hundredths: 0 gives a, 100 gives b. The
// arithmetic is in int, so a falling channel works too, and the division drops the fraction: 232
// towards 100 at 30 is 232 - 39 = 193. Percentages outside 0 to 100 could leave the range of a
// byte.
Rgb blend(Rgb a, Rgb b, int percentB) {
    const auto mix = [percentB](int x, int y) {
        return static_cast<std::uint8_t>(x + (y - x) * percentB / 100);
    };
    return Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Folds the channels into one number that can be ordered, for use in a map key; {220, 60, 60}
// becomes 0xDC3C3C.
int packed(Rgb c) {
    return c.r << 16 | c.g << 8 | c.b;
}

// The colour of the first word of `text` that the table names.
std::optional<Rgb> firstNamed(std::string_view text, const Named &table) {
    // The order of words in the text decides before the order of the table. Each piece goes
    // through hasWord, which ignores case and also splits at brackets and apostrophes, so a table
    // name has to be a single word to match.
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
    // Both colours are settled before the icon is changed, so a name without a known habitat or
    // species falls back on the colours the item came in with.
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
        // The nested blend leaves 52.5% ivory, 22.5% species and 25% habitat, so hard parts stay
        // pale but still differ by animal.
        item.icon.base = blend(blend(kIvory, species, 30), habitat, 25);
        // A beak drawn as one of these kinds starts from a horn yellow instead of ivory, and its
        // species then shows in the accent alone.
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
        // Other parts show the animal itself: 60% species and 40% habitat, with the plain habitat
        // colour as accent.
        item.icon.base = blend(species, habitat, 40);
        item.icon.accent = habitat;
        break;
    }
}

// Looks for the species in the key, not the English name. Without one the colours stay as they
// are; without a habitat, the item's old base stands in for it.
void colourFish(Item &item, const Colouring &c) {
    if (const std::optional<Rgb> species = firstNamed(item.key, c.fishSpecies)) {
        const Rgb habitat = firstNamed(item.key, c.habitats).value_or(item.icon.base);
        item.icon.base = blend(*species, habitat, 35);
        item.icon.accent = habitat;
    }
}

// A range test on the enumerators, so the bell kinds must stay contiguous from FoxBell to
// FireflyBell, and a kind placed between them counts as a bell.
bool isPetBell(IconKind kind) {
    return kind >= IconKind::FoxBell && kind <= IconKind::FireflyBell;
}

// A pet's bell: the animal in its own colouring, the bell and collar in the pet's colour.
void colourPetBell(Item &item, const Colouring &c) {
    if (const std::optional<Rgb> animal = firstNamed(item.english, c.statueAnimals)) {
        // The old base holds the pet's colour and has to move to the accent before the animal's
        // colour overwrites it.
        item.icon.accent = item.icon.base;
        item.icon.base = *animal;
    }
}

// Where a colour of a row comes from: a fixed colour, the item's own colours so far, or a
// table or ladder named by a word of the item's key.
enum class From { Fixed, Base, Accent, Theme, Statue, Fish, Creature, Gem };

struct ColourSource {
    // The fixed colour counts only when from is Fixed.
    From from = From::Fixed;
    Rgb fixed{};
};

// A row of icons/colour-rules.jsonl: the conditions an item must meet, and its new colours.
struct ColourRule {
    std::string items, keyWord;
    std::optional<IconKind> drawnAs;
    // An absent base or accent leaves that colour of the item alone; mix is blended into the base
    // at percent.
    std::optional<ColourSource> base, mix, accent;
    int percent = 0;
};

// An array is a literal colour; otherwise the value must be one of the words below.
ColourSource readSource(const ContentRow &row, const char *key) {
    if (row.json(key).is_array()) {
        return ColourSource{From::Fixed, row.colour(key)};
    }
    static constexpr std::pair<const char *, From> kWords[] = {
        {"base", From::Base},     {"accent", From::Accent}, {"theme", From::Theme},
        {"statue", From::Statue}, {"fish", From::Fish},     {"creature", From::Creature},
        {"gem", From::Gem}};
    return ColourSource{lineChoice(row, key, kWords), {}};
}

std::vector<ColourRule> readColourRules() {
    std::vector<ColourRule> rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/colour-rules.jsonl")) {
        row.allowOnly({"items", "keyWord", "drawnAs", "base", "mix", "percent", "accent"});
        ColourRule rule;
        rule.items = row.text("items");
        rule.keyWord = row.has("keyWord") ? row.text("keyWord") : "";
        if (row.has("drawnAs")) {
            rule.drawnAs = lineIcon(row, "drawnAs");
        }
        // Pairs each column name with the address of its field in this rule, so one loop fills all
        // three and leaves absent columns unset.
        for (auto [key, source] : {std::pair{"base", &rule.base}, std::pair{"mix", &rule.mix},
                                   std::pair{"accent", &rule.accent}}) {
            if (row.has(key)) {
                *source = readSource(row, key);
            }
        }
        // A mix without a share, or a share without a mix, has no meaning, so the row is rejected.
        if (rule.mix.has_value() != row.has("percent")) {
            row.fail("\"mix\" and \"percent\" go together");
        }
        rule.percent = rule.mix ? row.integer("percent", 0, 100) : 0;
        if (!rule.base && !rule.mix && !rule.accent) {
            row.fail("the row sets no colour (\"base\", \"mix\" or \"accent\")");
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

// The colour a source names for the item, if its key names one.
std::optional<Rgb> resolve(const ColourSource &source, const Item &item, const Colouring &c) {
    // Drops the key up to its first slash, so the leading part cannot name a colour. Without a
    // slash, find gives npos, adding 1 wraps to 0, and the whole key is kept.
    const std::string_view words = std::string_view(item.key).substr(item.key.find('/') + 1);
    switch (source.from) {
    case From::Fixed:
        return source.fixed;
    case From::Base:
        return item.icon.base;
    case From::Accent:
        return item.icon.accent;
    case From::Theme:
        return firstNamed(words, c.themes);
    case From::Statue:
        return firstNamed(words, c.statueAnimals);
    case From::Fish:
        return firstNamed(words, c.fishSpecies);
    case From::Creature:
        return firstNamed(words, c.species);
    case From::Gem:
        return firstNamed(words, c.gems);
    }
    return std::nullopt;
}

// Recolours the item by the rule and says so, unless the item misses a condition or a colour.
bool applyColourRule(const ColourRule &rule, Item &item, const Colouring &c) {
    if (!keyMatches(rule.items, item.key) ||
        (!rule.keyWord.empty() && !hasWord(item.key, rule.keyWord)) ||
        (rule.drawnAs && item.icon.kind != *rule.drawnAs)) {
        return false;
    }
    // An unset source yields the item's present colour, while a set source that finds no colour
    // yields nothing, which makes the rule fail below.
    const auto take = [&](const std::optional<ColourSource> &source, Rgb unset) {
        return source ? resolve(*source, item, c) : std::optional<Rgb>(unset);
    };
    // All three are resolved before the icon changes, so a rule with accent "base" gets the old
    // base even when it also sets a new one.
    const std::optional<Rgb> base = take(rule.base, item.icon.base);
    const std::optional<Rgb> mix = take(rule.mix, item.icon.base);
    const std::optional<Rgb> accent = take(rule.accent, item.icon.accent);
    // Failing here leaves the item untouched and lets the next rule have its turn.
    if (!base || !mix || !accent) {
        return false;
    }
    item.icon.base = rule.mix ? blend(*base, *mix, rule.percent) : *base;
    item.icon.accent = *accent;
    return true;
}

// Rules are tried in table order and the first that succeeds ends the search, so narrow rows
// belong before broad ones. The item's own entry is applied afterwards and replaces both colours.
void colourByRules(Item &item, const std::vector<ColourRule> &rules, const Colouring &c) {
    for (const ColourRule &rule : rules) {
        if (applyColourRule(rule, item, c)) {
            break;
        }
    }
    if (auto found = c.items.find(item.key); found != c.items.end()) {
        item.icon.base = found->second.first;
        item.icon.accent = found->second.second;
    }
}

// Well-separated hues for spreading look-alike groups.
constexpr Rgb kSpread[] = {{220, 60, 60},  {60, 110, 220},  {60, 180, 80},  {240, 200, 60},
                           {170, 80, 210}, {60, 200, 210},  {240, 140, 50}, {240, 120, 170},
                           {140, 100, 60}, {240, 240, 245}, {40, 50, 70},   {150, 200, 60}};

} // namespace

// The family colouring comes before the rules because a rule may read "base" or "accent", and then
// sees the colours set here.
void chooseIconColours(Catalog &catalog) {
    const Colouring colouring = readColouring();
    const std::vector<ColourRule> rules = readColourRules();
    for (Item &item : catalog.items()) {
        if (item.family == Family::CreaturePart) {
            colourCreaturePart(item, colouring);
        } else if (item.family == Family::Fish) {
            colourFish(item, colouring);
        } else if (isPetBell(item.icon.kind)) {
            colourPetBell(item, colouring);
        }
        colourByRules(item, rules, colouring);
    }
}

void spreadLookAlikes(Catalog &catalog) {
    using Look = std::tuple<IconKind, int, int>;
    // Members keep catalog order, so the same catalog always spreads the same way.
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
        // Groups of up to three keep their shared look.
        if (members.size() < kCrowd) {
            continue;
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            Item &item = *members[i];
            // The accent runs through the 12 hues, and the tint index shifts by one after each
            // round: member 0 gets hues 0 and 0, member 12 gets 0 and 1, member 13 gets 1 and 2.
            // Pairs of hues repeat only from member 144 on.
            item.icon.accent = kSpread[i % kHues];
            // The accent is often a small part (a fuse, a rotor, a gem): the body takes a
            // tint of it too, so the difference shows at a glance.
            item.icon.base = blend(item.icon.base, kSpread[(i / kHues + i) % kHues], 30);
        }
    }
}
