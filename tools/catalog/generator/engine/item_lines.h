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
//   "with"     a text for each member ({"Nickel": "topaz"}), written where "{with}" stands.
// In every text of a row, "{slug}" stands for the member's name as keys write it ("ember-iron")
// and "{material}" for the item the member is worked from ("bar/ember-iron", "gem/ruby").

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
};

// The ladders item lines run over, and their members.
constexpr std::string_view kLineLadders =
    "metals, woods, stones, gems, elements, colours, herbs, habitats, animals, fabrics, hides, "
    "costume-themes, class-titles, pets, mounts, fish";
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

// A colour of the row: [r, g, b]; {"shade": 70} the item's base colour at 70 percent;
// "woods:Yew" the colour of a ladder member. `fallback` if the row has no `key`.
Rgb lineColour(const ContentRow &row, const char *key, Rgb base, Rgb fallback);

// The row's (English, Chinese) pair under `key`, as two texts.
std::pair<std::string, std::string> linePair(const ContentRow &row, const char *key);
