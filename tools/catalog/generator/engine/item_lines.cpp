/*
 * Expands content rows into the items they stand for. For a row with "over", expandLines picks
 * members from a ladder, crosses them with those of a possible "by" ladder and with the entries of
 * "each", and has rowForMember build a finished row for each combination; other rows become
 * one-offs. The various kinds of content are first brought to one form, LineRung, so the expansion
 * need not know them apart. The functions after expandLines read values from finished rows, such
 * as figures by tier, colours and icons.
 */
#include "item_lines.h"

#include "item_rules.h"

#include <algorithm>

namespace {

// The member a line's range starts or ends at, by name.
std::size_t placeOf(const std::vector<LineRung> &ladder, const ContentRow &row, const char *key) {
    const std::string name = row.text(key);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i].name.en == name) {
            return i;
        }
    }
    // fail is declared noreturn, so the function needs no return value after it.
    row.fail("\"" + std::string(key) + "\": the ladder has no member \"" + name + "\"");
}

// Gives the part of the ladder the row asks for: the listed "members" in the order written, or the
// range from "from" to "to" with both ends included. A missing end means that end of the ladder.
// lineLadder knows no row and throws invalid_argument, which is caught here to add the file and
// line.
std::vector<LineRung> lineMembers(const ContentRow &row) {
    std::vector<LineRung> ladder;
    try {
        ladder = lineLadder(row.text("over"));
    } catch (const std::invalid_argument &e) {
        row.fail(e.what());
    }
    if (row.has("members")) {
        if (row.has("from") || row.has("to")) {
            row.fail("a line takes \"members\" or a range \"from\"/\"to\", not both");
        }
        const nlohmann::json &names = row.json("members");
        if (!names.is_array() || names.empty()) {
            row.fail("\"members\" must list one member or more");
        }
        std::vector<LineRung> chosen;
        for (const nlohmann::json &name : names) {
            // Each name is wrapped in a small row with the same place, so that placeOf can check
            // that it is a text and look it up as it does the ends of a range.
            ContentRow one(row.where(), {{"member", name}});
            chosen.push_back(ladder[placeOf(ladder, one, "member")]);
        }
        return chosen;
    }
    const std::size_t first = row.has("from") ? placeOf(ladder, row, "from") : 0;
    const std::size_t last = row.has("to") ? placeOf(ladder, row, "to") : ladder.size() - 1;
    // Only a row with both ends gets in here, since a missing "from" is position 0 and a missing
    // "to" is the last one. That is why the message may read both texts.
    if (last < first) {
        row.fail("the range \"" + row.text("from") + "\" to \"" + row.text("to") +
                 "\" runs backwards");
    }
    return {ladder.begin() + static_cast<std::ptrdiff_t>(first),
            ladder.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

// The members the row's "only" keeps: those the ladder marks so.
std::vector<LineRung> markedMembers(const ContentRow &row, std::vector<LineRung> members) {
    if (!row.has("only")) {
        return members;
    }
    const std::string mark = row.text("only");
    // Tested before anything is erased, so that a misspelt mark is reported instead of leaving a
    // line with no members.
    if (!std::any_of(members.begin(), members.end(), [&mark](const LineRung &rung) {
            return std::find(rung.marks.begin(), rung.marks.end(), mark) != rung.marks.end();
        })) {
        row.fail("\"only\": no member of the line is marked \"" + mark + "\"");
    }
    std::erase_if(members, [&mark](const LineRung &rung) {
        return std::find(rung.marks.begin(), rung.marks.end(), mark) == rung.marks.end();
    });
    return members;
}

constexpr int kTopTier = 10;

// For tiers that are worked out from a rule; a plain number is held to the same range by integer.
int checkedTier(const ContentRow &row, int tier) {
    if (tier < 0 || tier > kTopTier) {
        row.fail("\"tier\" comes to " + std::to_string(tier) + ", outside 0 to 10");
    }
    return tier;
}

// Takes the tier from the first form that fits: no "tier" means the member's own, a number stands
// as it is, "plus" is added to the member's own, and "first" with "climb" rises with the member's
// position. A one-off has no rung, so it must give a tier and cannot use "plus".
int tierOf(const ContentRow &row, const LineRung *rung, int index) {
    if (!row.has("tier")) {
        if (rung == nullptr) {
            row.fail("a one-off needs a \"tier\"");
        }
        return rung->tier;
    }
    const nlohmann::json &tier = row.json("tier");
    if (tier.is_number_integer()) {
        return row.integer("tier", 0, kTopTier);
    }
    ContentRow rule(row.where(), tier);
    if (tier.is_object() && tier.contains("plus") && rung != nullptr) {
        rule.allowOnly({"plus"});
        return checkedTier(row, rung->tier + rule.integer("plus", -kTopTier, kTopTier));
    }
    if (tier.is_object() && tier.contains("first")) {
        rule.allowOnly({"first", "climb"});
        const nlohmann::json &climb = rule.json("climb");
        // The second number is a divisor below, so it must be at least 1.
        if (!climb.is_array() || climb.size() != 2 || !climb[0].is_number_integer() ||
            !climb[1].is_number_integer() || climb[1].get<int>() < 1) {
            row.fail("\"climb\" must be [tiers, members], e.g. [1, 4]: one tier every four");
        }
        // Multiplies before dividing, and the division drops the rest. With "first" 2 and "climb"
        // [1, 4], index 3 gives 2 + 3/4 = 2, index 4 gives 3 and index 9 gives 4.
        return checkedTier(row, rule.integer("first", 0, kTopTier) +
                                    index * climb[0].get<int>() / climb[1].get<int>());
    }
    row.fail("\"tier\" must be a number, {\"plus\": n} or {\"first\": n, \"climb\": [t, m]}");
}

void replaceAll(std::string &text, std::string_view from, const std::string &to) {
    // The search goes on behind the text just put in, so a replacement that contains the
    // placeholder itself is not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The texts a member's "with" gives: {"{with}": text}, or {"{with.cloth}": ...} for an object.
using WithTexts = std::vector<std::pair<std::string, std::string>>;

WithTexts withTexts(const ContentRow &row, const nlohmann::json &with, std::string_view member) {
    auto found = with.find(std::string(member));
    if (found == with.end()) {
        row.fail("\"with\" has no text for \"" + std::string(member) + "\"");
    }
    if (found->is_string()) {
        return {{"{with}", found->get<std::string>()}};
    }
    WithTexts texts;
    for (const auto &[name, text] : found->items()) {
        if (!text.is_string()) {
            row.fail("\"with\": the texts of \"" + std::string(member) + "\" must be texts");
        }
        texts.push_back({"{with." + name + "}", text.get<std::string>()});
    }
    return texts;
}

// The bars an item of `tier` is bound with: the last smelted metal of the ladder at or below its
// tier (the first smelted one below them all).
std::string barOfTier(int tier) {
    const Metal *metal = nullptr;
    for (const Metal &m : metals()) {
        // Later matches overwrite earlier ones, so the order of the ladder matters. With smelted
        // metals of tiers 1, 2 and 4, tier 3 takes the first, then the second, and passes over the
        // third. Tier 0 still gets the first, because the null test lets it in whatever its tier.
        if (m.hasOre && (metal == nullptr || m.tier <= tier)) {
            metal = &m;
        }
    }
    return metal == nullptr ? "" : metalMaterial(*metal);
}

// The texts a member writes into its row: "{slug}", "{en}", "{zh}", "{material}", those of its
// ladder and of "with"; for the member of a "by" ladder, "{by.slug}", "{by.en}", "{by.zh}";
// and "{barOfTier}" for every item.
WithTexts memberTexts(const LineRung *rung, const LineRung *by, const WithTexts &with, int tier) {
    WithTexts texts{{"{barOfTier}", barOfTier(tier)}};
    if (rung == nullptr) {
        return texts;
    }
    texts.insert(texts.end(), {{"{slug}", slug(rung->name.en)},
                               {"{en}", std::string(rung->name.en)},
                               {"{zh}", std::string(rung->name.zh)},
                               {"{material}", rung->material}});
    texts.insert(texts.end(), rung->texts.begin(), rung->texts.end());
    if (by != nullptr) {
        texts.push_back({"{by.slug}", slug(by->name.en)});
        texts.push_back({"{by.en}", std::string(by->name.en)});
        texts.push_back({"{by.zh}", std::string(by->name.zh)});
    }
    // These go last, and fillIn works through the list in order, so a "{en}" inside a "with" text
    // is no longer replaced.
    texts.insert(texts.end(), with.begin(), with.end());
    return texts;
}

// Writes the member's texts into every text of `value`.
void fillIn(nlohmann::json &value, const LineRung *rung, const WithTexts &texts) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Raised only for a text that really uses "{material}", so ladders without materials still
        // serve rows that do not ask for one. There is no row here to report with; rowForMember
        // catches the exception and adds the place.
        if (text.find("{material}") != std::string::npos && rung != nullptr &&
            rung->material.empty()) {
            throw std::invalid_argument("\"" + std::string(rung->name.en) +
                                        "\" is worked from nothing: its ladder has no {material}");
        }
        for (const auto &[name, replacement] : texts) {
            replaceAll(text, name, replacement);
        }
        value = text;
    } else if (value.is_structured()) {
        // Iterating a JSON object visits its values, so placeholders are filled in values at any
        // depth but not in key names.
        for (nlohmann::json &part : value) {
            fillIn(part, rung, texts);
        }
    }
}

// Every member a line's "at" or "with" names must be one of its members: a misspelt name
// would otherwise change nothing, silently.
void requireMembers(const ContentRow &row, const nlohmann::json &object,
                    const std::vector<LineRung> &members,
                    std::initializer_list<const char *> keys = {"at", "with"}) {
    for (const char *key : keys) {
        if (!object.contains(key)) {
            continue;
        }
        if (!object[key].is_object()) {
            row.fail("\"" + std::string(key) + "\" must map members to their keys or texts");
        }
        for (const auto &entry : object[key].items()) {
            if (std::none_of(members.begin(), members.end(), [&entry](const LineRung &rung) {
                    return rung.name.en == entry.key();
                })) {
                row.fail("\"" + std::string(key) + "\": \"" + entry.key() +
                         "\" is not a member of the line");
            }
        }
    }
}

// The row as one member sees it: its "alternate" and "at" keys applied, its texts filled in,
// the keys of the expansion taken out.
struct MemberRow {
    ContentRow row;
    int tier;
};

MemberRow rowForMember(const ContentRow &row, const nlohmann::json &object, const LineRung *rung,
                       int index, const LineRung *by = nullptr) {
    // The layers go onto this copy in a fixed order: "alternate", then the member's "at", then
    // "atBy". Each update replaces whole top-level keys, so where two layers give the same key the
    // later one wins.
    nlohmann::json own = object;
    if (own.contains("alternate")) {
        const nlohmann::json &turns = own["alternate"];
        if (!turns.is_array() || turns.empty() || !turns[0].is_object()) {
            row.fail("\"alternate\" must list the keys of each turn");
        }
        // The turns repeat along the ladder: with two of them, members 0, 2 and 4 take the first
        // and members 1 and 3 the second.
        own.update(turns[static_cast<std::size_t>(index) % turns.size()]);
    }
    if (rung != nullptr) {
        const std::string name(rung->name.en);
        // "atEvery" is read from the line as it was before the updates, so a turn of "alternate"
        // cannot switch it on or off. Where it is true, a member without an "at" entry is an
        // error; otherwise such a member just keeps the line's keys.
        const ContentRow line(row.where(), object);
        if (own.contains("at") && own["at"].is_object() && own["at"].contains(name)) {
            // A copy, because the entry lies inside `own`, which the update is about to change.
            const nlohmann::json entry = own["at"][name];
            own.update(entry);
        } else if (line.has("atEvery") && line.flag("atEvery")) {
            row.fail("\"at\" has no entry for \"" + name + "\"");
        }
    }
    if (by != nullptr && own.contains("atBy")) {
        const nlohmann::json &at = own["atBy"];
        auto found = at.find(std::string(by->name.en));
        if (found != at.end()) {
            own.update(*found);
        }
    }
    // Worked out after the layers, since any of them may set "tier", and before the texts are
    // filled, since "{barOfTier}" depends on it.
    const int tier = tierOf(ContentRow(row.where(), own), rung, index);
    WithTexts with;
    if (rung != nullptr && own.contains("with")) {
        with = withTexts(row, own["with"], rung->name.en);
    }
    // Taken out before fillIn, which would otherwise also work through the texts meant for other
    // members. What is needed from "with" has already been copied.
    for (const char *key : {"section", "over", "from", "to", "members", "only", "each", "at",
                            "atEvery", "with", "alternate", "by", "atBy"}) {
        own.erase(key);
    }
    try {
        fillIn(own, rung, memberTexts(rung, by, with, tier));
    } catch (const std::invalid_argument &e) {
        row.fail(e.what());
    }
    // The tier travels beside the row because the row's own "tier" key, if there is one, may still
    // hold a rule such as {"plus": 1}.
    return {ContentRow(row.where(), std::move(own)), tier};
}

// The row's lines: the row itself, or each entry of its "each" over the row's keys.
std::vector<nlohmann::json> linesOf(const ContentRow &row, const nlohmann::json &object) {
    if (!object.contains("each")) {
        return {object};
    }
    if (!object["each"].is_array() || object["each"].empty()) {
        row.fail("\"each\" must list the lines made of every member");
    }
    std::vector<nlohmann::json> lines;
    for (const nlohmann::json &entry : object["each"]) {
        if (!entry.is_object()) {
            row.fail("each entry of \"each\" must be an object of keys");
        }
        // Each line starts as a full copy of the row's keys, and the entry overrides those it
        // names. The copy still holds "each", which rowForMember takes out.
        nlohmann::json line = object;
        line.update(entry);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The members of each ladder as item lines see them.
std::vector<LineRung> materialRungs(std::string_view ladder) {
    // An unknown name leaves this empty, which lineLadder reads as a sign to try the next group of
    // ladders.
    std::vector<LineRung> rungs;
    if (ladder == "metals") {
        for (const Metal &m : metals()) {
            rungs.push_back({m.name, m.tier, m.base, m.accent, metalMaterial(m), {}});
            // Marks are what a row's "only" selects by: "only": "ore" keeps just the metals marked
            // here.
            if (m.hasOre) {
                rungs.back().marks.push_back("ore");
            }
        }
    } else if (ladder == "woods") {
        for (const Wood &w : woods()) {
            // Woods and stones are all put at tier 0. Their accent is left empty, so lineColours
            // asks the row for one.
            rungs.push_back({w.prefix, 0, w.colour, {}, "wood/" + slug(w.prefix.en), {}, w.raw});
        }
    } else if (ladder == "stones") {
        for (const Stone &s : stones()) {
            rungs.push_back({s.name, 0, s.colour, {}, "block/" + slug(s.name.en), {}});
            if (s.hasBrick) {
                rungs.back().marks.push_back("brick");
            }
        }
    }
    return rungs;
}

// Ladders of a name and a colour, each member worked as an item of `kind` ("gem/ruby").
template <class Rung>
std::vector<LineRung> colouredRungs(std::span<const Rung> ladder, const std::string &kind) {
    std::vector<LineRung> rungs;
    for (const Rung &r : ladder) {
        int tier = 0;
        // Decided at compile time for each ladder type, so types without a tier member compile too
        // and get tier 0.
        if constexpr (requires { r.tier; }) {
            tier = r.tier;
        }
        rungs.push_back({r.name, tier, r.rgb, {}, kind + "/" + slug(r.name.en), {}});
    }
    return rungs;
}

std::vector<LineRung> livingRungs(std::string_view ladder) {
    std::vector<LineRung> rungs;
    if (ladder == "habitats") {
        for (const Habitat &h : habitats()) {
            // The empty material makes fillIn refuse rows over this ladder that use "{material}".
            rungs.push_back({h.name, h.tier, h.tint, {}, "", {}});
        }
    } else if (ladder == "creatures") {
        // A creature is coloured by its home and its animal, and carries its home's essence.
        for (const Creature &c : creatures()) {
            rungs.push_back({{c.en, c.zh},
                             c.habitat->tier,
                             c.habitat->tint,
                             c.animal->rgb,
                             "",
                             {{"{essence}", "essence/" + slug(c.habitat->element)}}});
        }
    } else if (ladder == "animals") {
        for (const Animal &a : animals()) {
            rungs.push_back({a.name, 0, a.rgb, {}, "", {}});
        }
    }
    return rungs;
}

// These ladders give names only: the tier is 0 and there is neither accent nor material, so a row
// over them has to bring its own.
std::vector<LineRung> namedRungs(std::span<const Term> terms) {
    std::vector<LineRung> rungs;
    for (const Term &term : terms) {
        rungs.push_back({term, 0, {}, {}, "", {}});
    }
    return rungs;
}

std::vector<LineRung> colouredLadder(std::string_view ladder) {
    if (ladder == "gems") {
        return colouredRungs(gems(), "gem");
    }
    if (ladder == "elements") {
        return colouredRungs(elements(), "essence");
    }
    if (ladder == "colours") {
        return colouredRungs(colours(), "dye");
    }
    if (ladder == "herbs") {
        return colouredRungs(herbs(), "herb");
    }
    return {};
}

std::vector<LineRung> namedLadder(std::string_view ladder) {
    // Holds functions rather than their results, so a ladder is fetched only when its name is
    // asked for.
    static const std::pair<std::string_view, std::span<const Term> (*)()> kNamed[] = {
        {"fabrics", &fabrics},          {"hides", &hideAnimals}, {"costume-themes", &costumeThemes},
        {"class-titles", &classTitles}, {"pets", &petAnimals},   {"mounts", &mountAnimals}};
    for (const auto &[name, terms] : kNamed) {
        if (name == ladder) {
            return namedRungs(terms());
        }
    }
    if (ladder == "fish") {
        std::vector<Term> names;
        for (const FishKind &fish : fishKinds()) {
            names.push_back(fish.name);
        }
        return namedRungs(names);
    }
    return {};
}

} // namespace

// Tries the groups one after another until one gives members. A ladder that exists but is empty
// ends in the same error as an unknown name, so callers can rely on at least one member, as
// lineMembers does when it takes size() - 1.
std::vector<LineRung> lineLadder(std::string_view ladder) {
    std::vector<LineRung> rungs = materialRungs(ladder);
    if (rungs.empty()) {
        rungs = livingRungs(ladder);
    }
    if (rungs.empty()) {
        rungs = colouredLadder(ladder);
    }
    if (rungs.empty()) {
        rungs = namedLadder(ladder);
    }
    if (rungs.empty()) {
        throw std::invalid_argument("\"over\": no ladder \"" + std::string(ladder) + "\" (" +
                                    std::string(kLineLadders) + ")");
    }
    return rungs;
}

// The result keeps the order of the rows. Within a row the first ladder is the outermost loop,
// then "by", then "each": 2 members, 3 "by" members and 2 lines give 12 items, the first 6 of them
// for the first member.
std::vector<LineItem> expandLines(const std::vector<ContentRow> &rows, std::string_view section) {
    std::vector<LineItem> items;
    for (const ContentRow &row : rows) {
        // text fails on a missing key, so a row without "section" stops the run whichever section
        // is asked for.
        if (row.text("section") != section) {
            continue;
        }
        const nlohmann::json object = row.object();
        const std::vector<nlohmann::json> lines = linesOf(row, object);
        if (!row.has("over")) {
            for (const nlohmann::json &line : lines) {
                // A one-off has no rung and index 0, so "alternate" gives it the first turn and
                // its texts can use no placeholder but "{barOfTier}".
                MemberRow own = rowForMember(row, line, nullptr, 0);
                items.push_back({std::move(own.row), std::nullopt, 0, own.tier});
            }
            continue;
        }
        const std::vector<LineRung> members = markedMembers(row, lineMembers(row));
        // "by": every member of a second ladder for each member ("Frost Trout", "Frost Carp").
        std::vector<LineRung> byMembers;
        if (row.has("by")) {
            // This row holds nothing but "over", so the whole second ladder is used; "from", "to",
            // "members" and "only" narrow just the first.
            ContentRow byLadder(row.where(), {{"over", row.json("by")}});
            byMembers = lineMembers(byLadder);
        }
        for (const nlohmann::json &line : lines) {
            // Checked line by line rather than once for the row, since an entry of "each" may
            // bring its own "at" or "with".
            requireMembers(row, line, members);
            if (row.has("by")) {
                requireMembers(row, line, byMembers, {"atBy"});
            }
        }
        // The single null pointer lets the loop below run once for each member when there is no
        // "by" ladder.
        std::vector<const LineRung *> crossing{nullptr};
        if (!byMembers.empty()) {
            crossing.clear();
            for (const LineRung &by : byMembers) {
                // The pointers stay valid because byMembers is not changed after this.
                crossing.push_back(&by);
            }
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (const LineRung *by : crossing) {
                for (const nlohmann::json &line : lines) {
                    const int index = static_cast<int>(i);
                    MemberRow own = rowForMember(row, line, &members[i], index, by);
                    items.push_back({std::move(own.row), members[i], index, own.tier});
                }
            }
        }
    }
    return items;
}

// Reads a figure that is fixed, runs from tier 0 to tier 10, or runs between two tiers the row
// names. nullopt means that the item has no such figure, either because the key is absent or
// because the tier lies below the first one named.
std::optional<int> figureForTier(const ContentRow &row, const char *key, int tier) {
    if (!row.has(key)) {
        return std::nullopt;
    }
    const nlohmann::json &given = row.json(key);
    auto pair = [&row, key](const nlohmann::json &values) {
        if (!values.is_array() || values.size() != 2 || !values[0].is_number_integer() ||
            !values[1].is_number_integer()) {
            row.fail("\"" + std::string(key) + "\" must be [at tier 0, at tier 10] or " +
                     "{\"tiers\": [t0, t1], \"values\": [v0, v1]}");
        }
        return std::pair{values[0].get<int>(), values[1].get<int>()};
    };
    if (given.is_number_integer()) {
        return given.get<int>();
    }
    if (given.is_array()) {
        auto [v0, v10] = pair(given);
        // [10, 60] at tier 5 gives 10 + 50 * 5 / 10 = 35. The division drops the rest: [10, 15] at
        // tier 3 gives 11.
        return v0 + (v10 - v0) * tier / 10;
    }
    ContentRow figure(row.where(), given);
    figure.allowOnly({"tiers", "values"});
    auto [t0, t1] = pair(figure.json("tiers"));
    auto [v0, v1] = pair(figure.json("values"));
    // Equal tiers would make the divisor below zero.
    if (t1 <= t0) {
        row.fail("\"" + std::string(key) + "\": \"tiers\" must rise");
    }
    if (tier < t0) {
        return std::nullopt;
    }
    // Tiers [4, 8] with values [20, 40] give 20 + 2 * 20 / 4 = 30 at tier 6. There is no stop at
    // the second tier: the figure goes on at the same slope, to 50 at tier 10.
    return v0 + (tier - t0) * (v1 - v0) / (t1 - t0);
}

// `base` is only what a "shade" rule works from, while `fallback` is returned when the key is
// absent.
Rgb lineColour(const ContentRow &row, const char *key, Rgb base, Rgb fallback) {
    if (!row.has(key)) {
        return fallback;
    }
    const nlohmann::json &given = row.json(key);
    if (given.is_object()) {
        ContentRow rule(row.where(), given);
        rule.allowOnly({"shade"});
        return shade(base, rule.integer("shade", 0, 200));
    }
    if (given.is_string()) {
        const std::string text = given.get<std::string>();
        // "gems:Ruby" is split at the first colon and looked up as the member "Ruby" of the ladder
        // "gems". Going through lineMembers means that an unknown ladder or member is reported
        // with the row's place.
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos) {
            ContentRow named(row.where(), {{"over", text.substr(0, colon)},
                                           {"members", {text.substr(colon + 1)}}});
            return lineMembers(named).front().base;
        }
        row.fail("\"" + std::string(key) + "\": a colour is [r, g, b], {\"shade\": percent} " +
                 "or \"ladder:member\"");
    }
    // Anything that is neither an object nor a text ends here, where colour insists on three
    // numbers from 0 to 255.
    return row.colour(key);
}

std::pair<std::string, std::string> linePair(const ContentRow &row, const char *key) {
    const nlohmann::json &pair = row.json(key);
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        row.fail("\"" + std::string(key) + "\" must be a pair [English, Chinese]");
    }
    return {pair[0].get<std::string>(), pair[1].get<std::string>()};
}

std::pair<Rgb, Rgb> lineColours(const LineItem &line) {
    const ContentRow &row = line.row;
    // Later steps rely on this check: past it, a line without a rung is known to have both keys.
    if (!line.rung && (!row.has("base") || !row.has("accent"))) {
        row.fail("a one-off needs its icon colours \"base\" and \"accent\"");
    }
    const Rgb own = line.rung ? line.rung->base : Rgb{};
    // "member": the member's own colour, where the other colour is set apart from it.
    auto isMember = [&row](const char *key) {
        return row.has(key) && row.json(key).is_string() && row.json(key) == "member";
    };
    // "member" has to be dealt with here, since lineColour would refuse it as a text without a
    // colon.
    if ((isMember("base") || isMember("accent")) && !line.rung) {
        row.fail("a one-off has no member whose colour it could take");
    }
    const Rgb base = isMember("base") ? own : lineColour(row, "base", own, own);
    if (isMember("accent")) {
        return {base, own};
    }
    // Reading line.rung needs no test of its own, because a one-off without "accent" has already
    // failed above.
    if (!row.has("accent") && !line.rung->accent) {
        row.fail("\"" + row.text("key") + "\": the ladder has no accent colour; give \"accent\"");
    }
    // A "shade" for the accent works from the base just settled, not from the member's own colour,
    // so a row that changes "base" moves its shaded accent along with it.
    return {base,
            lineColour(row, "accent", base, line.rung ? line.rung->accent.value_or(Rgb{}) : Rgb{})};
}

IconKind lineIcon(const ContentRow &row, const char *key) {
    const std::optional<IconKind> icon = iconKindFromName(row.text(key));
    if (!icon) {
        row.fail("\"" + std::string(key) + "\": no drawing called \"" + row.text(key) + "\"");
    }
    return *icon;
}

// Returns the two ends as given, without working out a value for a tier. The second may be lower
// than the first, for a figure that falls as tiers rise.
std::pair<int, int> lineRange(const ContentRow &row, const char *key) {
    const nlohmann::json &value = row.json(key);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        row.fail("\"" + std::string(key) + "\" must be [at tier 0, at tier 10]");
    }
    return {value[0].get<int>(), value[1].get<int>()};
}

// Without a star the pattern is a prefix: "block/" matches "block/granite". Only the first star is
// a wildcard; a later one has to appear in the key itself.
bool keyMatches(std::string_view pattern, std::string_view key) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return key.starts_with(pattern);
    }
    const std::string_view front = pattern.substr(0, star);
    const std::string_view end = pattern.substr(star + 1);
    // The length test keeps front and end from sharing characters: "ab*ba" does not match "aba",
    // though that key starts with "ab" and ends with "ba".
    return key.size() >= front.size() + end.size() && key.starts_with(front) && key.ends_with(end);
}

// Takes the names listed in kFamilyNames, spelt exactly so; another spelling fails with the row's
// place instead of falling back to some family.
Family lineFamily(const ContentRow &row, const char *key) {
    const std::optional<Family> family = familyNamed(row.text(key));
    if (!family) {
        row.fail("\"" + std::string(key) + "\": no family \"" + row.text(key) + "\"");
    }
    return *family;
}
