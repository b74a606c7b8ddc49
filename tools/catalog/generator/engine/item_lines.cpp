#include "item_lines.h"

#include "families.h"

namespace {

// The member a line's range starts or ends at, by name.
std::size_t placeOf(const std::vector<LineRung> &ladder, const ContentRow &row, const char *key) {
    const std::string name = row.text(key);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (ladder[i].name.en == name) {
            return i;
        }
    }
    row.fail("\"" + std::string(key) + "\": the ladder has no member \"" + name + "\"");
}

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
            ContentRow one(row.where(), {{"member", name}});
            chosen.push_back(ladder[placeOf(ladder, one, "member")]);
        }
        return chosen;
    }
    const std::size_t first = row.has("from") ? placeOf(ladder, row, "from") : 0;
    const std::size_t last = row.has("to") ? placeOf(ladder, row, "to") : ladder.size() - 1;
    if (last < first) {
        row.fail("the range \"" + row.text("from") + "\" to \"" + row.text("to") +
                 "\" runs backwards");
    }
    return {ladder.begin() + static_cast<std::ptrdiff_t>(first),
            ladder.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

constexpr int kTopTier = 10;

int checkedTier(const ContentRow &row, int tier) {
    if (tier < 0 || tier > kTopTier) {
        row.fail("\"tier\" comes to " + std::to_string(tier) + ", outside 0 to 10");
    }
    return tier;
}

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
        if (!climb.is_array() || climb.size() != 2 || !climb[0].is_number_integer() ||
            !climb[1].is_number_integer() || climb[1].get<int>() < 1) {
            row.fail("\"climb\" must be [tiers, members], e.g. [1, 4]: one tier every four");
        }
        return checkedTier(row, rule.integer("first", 0, kTopTier) +
                                    index * climb[0].get<int>() / climb[1].get<int>());
    }
    row.fail("\"tier\" must be a number, {\"plus\": n} or {\"first\": n, \"climb\": [t, m]}");
}

void replaceAll(std::string &text, std::string_view from, const std::string &to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Writes the member's texts into every text of `value`.
void fillIn(nlohmann::json &value, const LineRung &rung, const std::string &with) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        replaceAll(text, "{slug}", slug(rung.name.en));
        if (text.find("{material}") != std::string::npos && rung.material.empty()) {
            throw std::invalid_argument("\"" + std::string(rung.name.en) +
                                        "\" is worked from nothing: its ladder has no {material}");
        }
        replaceAll(text, "{material}", rung.material);
        replaceAll(text, "{with}", with);
        value = text;
    } else if (value.is_structured()) {
        for (nlohmann::json &part : value) {
            fillIn(part, rung, with);
        }
    }
}

// The row as one member sees it: its "at" keys applied, its texts filled in, the keys of the
// expansion taken out.
ContentRow rowForMember(const ContentRow &row, const nlohmann::json &object, const LineRung *rung) {
    nlohmann::json own = object;
    if (rung != nullptr) {
        const std::string name(rung->name.en);
        const ContentRow line(row.where(), object);
        if (own.contains("at") && own["at"].is_object() && own["at"].contains(name)) {
            const nlohmann::json entry = own["at"][name];
            own.update(entry);
        } else if (line.has("atEvery") && line.flag("atEvery")) {
            row.fail("\"at\" has no entry for \"" + name + "\"");
        }
    }
    std::string with;
    if (rung != nullptr && own.contains("with")) {
        auto found = own["with"].find(std::string(rung->name.en));
        if (found == own["with"].end()) {
            row.fail("\"with\" has no text for \"" + std::string(rung->name.en) + "\"");
        }
        with = found->get<std::string>();
    }
    for (const char *key :
         {"section", "over", "from", "to", "members", "each", "at", "atEvery", "with"}) {
        own.erase(key);
    }
    if (rung != nullptr) {
        try {
            fillIn(own, *rung, with);
        } catch (const std::invalid_argument &e) {
            row.fail(e.what());
        }
    }
    return {row.where(), std::move(own)};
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
        nlohmann::json line = object;
        line.update(entry);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

std::vector<LineRung> lineLadder(std::string_view ladder) {
    std::vector<LineRung> rungs;
    auto named = [&rungs](std::span<const Term> terms) {
        for (const Term &term : terms) {
            rungs.push_back({term, 0, {}, {}, ""});
        }
    };
    if (ladder == "metals") {
        for (const Metal &m : metals()) {
            rungs.push_back({m.name, m.tier, m.base, m.accent, metalMaterial(m)});
        }
    } else if (ladder == "woods") {
        for (const Wood &w : woods()) {
            rungs.push_back({w.prefix, 0, w.colour, {}, "wood/" + slug(w.prefix.en)});
        }
    } else if (ladder == "stones") {
        for (const Stone &s : stones()) {
            rungs.push_back({s.name, 0, s.colour, {}, "block/" + slug(s.name.en)});
        }
    } else if (ladder == "gems") {
        for (const Gem &g : gems()) {
            rungs.push_back({g.name, 0, g.rgb, {}, "gem/" + slug(g.name.en)});
        }
    } else if (ladder == "elements") {
        for (const Element &e : elements()) {
            rungs.push_back({e.name, e.tier, e.rgb, {}, "essence/" + slug(e.name.en)});
        }
    } else if (ladder == "colours") {
        for (const Colour &c : colours()) {
            rungs.push_back({c.name, 0, c.rgb, {}, "dye/" + slug(c.name.en)});
        }
    } else if (ladder == "herbs") {
        for (const Herb &h : herbs()) {
            rungs.push_back({h.name, 0, h.rgb, {}, "herb/" + slug(h.name.en)});
        }
    } else if (ladder == "habitats") {
        for (const Habitat &h : habitats()) {
            rungs.push_back({h.name, h.tier, h.tint, {}, ""});
        }
    } else if (ladder == "animals") {
        for (const Animal &a : animals()) {
            rungs.push_back({a.name, 0, a.rgb, {}, ""});
        }
    } else if (ladder == "fabrics") {
        named(fabrics());
    } else if (ladder == "hides") {
        named(hideAnimals());
    } else if (ladder == "costume-themes") {
        named(costumeThemes());
    } else if (ladder == "class-titles") {
        named(classTitles());
    } else if (ladder == "pets") {
        named(petAnimals());
    } else if (ladder == "mounts") {
        named(mountAnimals());
    } else if (ladder == "fish") {
        named(fishKinds());
    } else {
        throw std::invalid_argument("\"over\": no ladder \"" + std::string(ladder) + "\" (" +
                                    std::string(kLineLadders) + ")");
    }
    return rungs;
}

std::vector<LineItem> expandLines(const std::vector<ContentRow> &rows, std::string_view section) {
    std::vector<LineItem> items;
    for (const ContentRow &row : rows) {
        if (row.text("section") != section) {
            continue;
        }
        const nlohmann::json object = row.object();
        const std::vector<nlohmann::json> lines = linesOf(row, object);
        if (!row.has("over")) {
            for (const nlohmann::json &line : lines) {
                ContentRow own = rowForMember(row, line, nullptr);
                const int tier = tierOf(own, nullptr, 0);
                items.push_back({std::move(own), std::nullopt, 0, tier});
            }
            continue;
        }
        const std::vector<LineRung> members = lineMembers(row);
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (const nlohmann::json &line : lines) {
                // The tier as the member sees the row, so that "at" may set a member's own.
                ContentRow own = rowForMember(row, line, &members[i]);
                const int tier = tierOf(own, &members[i], static_cast<int>(i));
                items.push_back({std::move(own), members[i], static_cast<int>(i), tier});
            }
        }
    }
    return items;
}

std::optional<int> figureForTier(const ContentRow &row, const char *key, int tier) {
    if (!row.has(key)) {
        return std::nullopt;
    }
    const nlohmann::json &spec = row.json(key);
    auto pair = [&row, key](const nlohmann::json &values) {
        if (!values.is_array() || values.size() != 2 || !values[0].is_number_integer() ||
            !values[1].is_number_integer()) {
            row.fail("\"" + std::string(key) + "\" must be [at tier 0, at tier 10] or " +
                     "{\"tiers\": [t0, t1], \"values\": [v0, v1]}");
        }
        return std::pair{values[0].get<int>(), values[1].get<int>()};
    };
    if (spec.is_number_integer()) {
        return spec.get<int>();
    }
    if (spec.is_array()) {
        auto [v0, v10] = pair(spec);
        return v0 + (v10 - v0) * tier / 10;
    }
    ContentRow figure(row.where(), spec);
    figure.allowOnly({"tiers", "values"});
    auto [t0, t1] = pair(figure.json("tiers"));
    auto [v0, v1] = pair(figure.json("values"));
    if (t1 <= t0) {
        row.fail("\"" + std::string(key) + "\": \"tiers\" must rise");
    }
    if (tier < t0) {
        return std::nullopt;
    }
    return v0 + (tier - t0) * (v1 - v0) / (t1 - t0);
}

Rgb lineColour(const ContentRow &row, const char *key, Rgb base, Rgb fallback) {
    if (!row.has(key)) {
        return fallback;
    }
    const nlohmann::json &spec = row.json(key);
    if (spec.is_object()) {
        ContentRow rule(row.where(), spec);
        rule.allowOnly({"shade"});
        return shade(base, rule.integer("shade", 0, 200));
    }
    if (spec.is_string()) {
        const std::string text = spec.get<std::string>();
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos) {
            ContentRow named(row.where(), {{"over", text.substr(0, colon)},
                                           {"members", {text.substr(colon + 1)}}});
            return lineMembers(named).front().base;
        }
        row.fail("\"" + std::string(key) + "\": a colour is [r, g, b], {\"shade\": percent} " +
                 "or \"ladder:member\"");
    }
    return row.colour(key);
}

std::pair<std::string, std::string> linePair(const ContentRow &row, const char *key) {
    const nlohmann::json &pair = row.json(key);
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        row.fail("\"" + std::string(key) + "\" must be a pair [English, Chinese]");
    }
    return {pair[0].get<std::string>(), pair[1].get<std::string>()};
}
