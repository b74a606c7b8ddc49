#pragma once
// Item lines: the rows of a family's content table, expanded into the items they make.
//
// A line makes one item for each member of a ladder range:
//   "over": "metals", "from": "Bronze", "to": "Ember Iron"   (either end may be left out)
//   "over": "elements", "members": ["Fire", "Frost"]         (members by name, in that order)
// A row without "over" makes one item of its own (a one-off).
//
// Keys the expansion takes care of, so that a family's own reader sees only its own:
//   "section"  which part of the catalog the row belongs to;
//   "each"     several lines over the same members, expanded member by member: each takes the
//              row's keys and adds or replaces its own (a pickaxe, an axe and a hammer of every
//              metal, in that order);
//   "at"       keys that one member adds or replaces ({"Dragonbone": {"knockback": 2000}}),
//              its "tier" among them; with "atEvery": true every member must have its entry
//              (a line that pairs each member with things of its own: a pet with its treat);
//   "tier"     the item's tier: by default the member's own; {"plus": 1} a tier above it;
//              {"first": 2, "climb": [1, 4]} tier 2 for the first member, one tier up every
//              four members; a number for a one-off;
//   "with"     a text for each member ({"Nickel": "topaz"}), written where "{with}" stands, or
//              several ({"Silk": {"cloth": "red"}}), written where "{with.cloth}" stands;
//   "alternate" keys that take turns along the line: [{...}, {...}] gives the first member the
//              first set, the second the second, the third the first again (before "at").
//   "by"       a second ladder: the line makes an item for every member of it, for each member
//              of its own ("over": "habitats", "by": "fish": a trout and a carp of each
//              habitat); "atBy" gives keys by the member of the second ladder;
//   "only"     the members of the range the ladder marks so: "ore" (metals mined as ore),
//              "brick" (stones also cut into bricks).
// In every text of a row, "{slug}" stands for the member's name as keys write it ("ember-iron"),
// "{en}" and "{zh}" for its names, "{material}" for the item the member is worked from
// ("bar/ember-iron", "gem/ruby"), "{essence}" for the essence of a creature's home,
// "{by.slug}", "{by.en}", "{by.zh}" for the member of "by", and "{barOfTier}" for the bars of
// the strongest smelted metal at or below the item's tier.

#include "content_table.h"
#include "vocabulary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A ladder member as item lines see it.
struct LineRung {
    Term name;
    int tier = 0; // the member's tier; 0 on ladders without tiers
    Rgb base{};
    std::optional<Rgb> accent; // where the ladder gives one (metals)
    std::string material;      // the item the member is worked from
    // Texts of the ladder's own ("{essence}": the essence a creature's home gives).
    std::vector<std::pair<std::string, std::string>> texts;
    // The member as a raw material item, where the ladder names one ("Oak Wood").
    std::optional<Term> raw = std::nullopt;
    std::vector<std::string_view> marks = {}; // what "only" picks by: "ore", "brick"
};

// The ladders item lines run over, and their members.
constexpr std::string_view kLineLadders =
    "metals, woods, stones, gems, elements, colours, herbs, habitats, animals, creatures, "
    "fabrics, hides, costume-themes, class-titles, pets, mounts, fish";
std::vector<LineRung> lineLadder(std::string_view ladder);

// One item a line makes: its row, with "each", "at" and the texts for its member applied.
struct LineItem {
    ContentRow row;
    std::optional<LineRung> rung; // none for a one-off
    int index = 0;                // the member's place in the line's range, from 0
    int tier = 0;
};

// The items the rows of `section` make, in row order, each line member by member.
std::vector<LineItem> expandLines(const std::vector<ContentRow> &rows, std::string_view section);

// A figure that follows the tier: [v0, v10] runs from v0 at tier 0 to v10 at tier 10;
// {"tiers": [4, 8], "values": [2, 9]} from 2 at tier 4 to 9 at tier 8, and no figure below
// tier 4. Whole numbers, rounded down; none if the row has no `key`.
std::optional<int> figureForTier(const ContentRow &row, const char *key, int tier);

// A colour of the row: [r, g, b]; {"shade": 70} `base` at 70 percent (for "base" itself, the
// member's colour; for "accent", the item's base colour);
// "woods:Yew" the colour of a ladder member. `fallback` if the row has no `key`.
Rgb lineColour(const ContentRow &row, const char *key, Rgb base, Rgb fallback);

// The icon colours of a line's item: "base" and "accent" where the row gives them (see
// lineColour; "member" for the member's own colour), else the member's; a one-off gives both.
std::pair<Rgb, Rgb> lineColours(const LineItem &line);

// The family the row names under `key` ("melee weapon", "trap").
Family lineFamily(const ContentRow &row, const char *key);

// The drawing the row names under `key` ("Helmet").
IconKind lineIcon(const ContentRow &row, const char *key);

// The row's [at tier 0, at tier 10] under `key`.
std::pair<int, int> lineRange(const ContentRow &row, const char *key);

// The value of `choices` the row's text under `key` names.
template <class Value, std::size_t N>
Value lineChoice(const ContentRow &row, const char *key,
                 const std::pair<const char *, Value> (&choices)[N]) {
    const std::string text = row.text(key);
    for (const auto &choice : choices) {
        if (text == choice.first) {
            return choice.second;
        }
    }
    std::string known;
    for (const auto &choice : choices) {
        known += (known.empty() ? "" : ", ") + std::string(choice.first);
    }
    row.fail("\"" + std::string(key) + "\": no such choice \"" + text + "\" (" + known + ")");
}

// True when `key` is one of the items `pattern` names: a key beginning ("bomb/"), or a beginning
// and an end around a "*" ("dye/*-element").
bool keyMatches(std::string_view pattern, std::string_view key);

// The row's (English, Chinese) pair under `key`, as two texts.
std::pair<std::string, std::string> linePair(const ContentRow &row, const char *key);
