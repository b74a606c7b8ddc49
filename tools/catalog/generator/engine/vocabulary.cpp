/*
 * Loads the JSON-lines tables of the content folder into one set of ladders and hands out
 * read-only views of it. The first lookup reads every table at once, in an order that matters,
 * because habitats are checked against elements and creatures point at habitats and animals. A row
 * that breaks a rule is reported through the row's own fail, so the message can name its place.
 * The result is kept until useContentFolder drops it, and with it goes the storage behind the
 * spans, Terms and pointers given out so far.
 */
#include "vocabulary.h"

#include "content_table.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace {

// A static inside a function is set up on first use, so code that runs during static
// initialisation elsewhere still finds the default folder. The reference is mutable because
// useContentFolder assigns through it.
std::filesystem::path &contentFolderSetting() {
    static std::filesystem::path folder = WIKI_CATALOG_CONTENT;
    return folder;
}

// The ladders as read from the content folder. Names are kept in a deque so that the views in
// each Term stay valid while rows are added.
struct Vocabulary {
    std::deque<std::string> texts;
    std::vector<Metal> metals;
    std::vector<Wood> woods;
    std::vector<Stone> stones;
    std::vector<Colour> colours;
    std::vector<Gem> gems;
    std::vector<Element> elements;
    std::vector<Animal> animals;
    std::vector<Habitat> habitats;
    std::vector<Herb> herbs;
    std::vector<FishKind> fish;
    std::vector<Term> hides, fabrics, themes, titles, pets, mounts;
    // Each creature holds pointers into animals and habitats, so those two vectors must not grow
    // or be reordered once the first creature is read.
    std::vector<Creature> creatures;
    // The first number rises strictly from row to row, starting at 0; readTierStations enforces it
    // and both station lookups depend on it.
    std::vector<std::pair<int, std::string>> tierStations; // (lowest tier, station key)

    // The view is taken of the stored string, not of the argument, which dies with the call. In a
    // vector, growth would move the strings, and the views of short texts held inside the string
    // object would dangle.
    std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }
    // `en` and `zh` are column names, not texts: a wood calls this twice, the second time with
    // "rawEn" and "rawZh", to get both its names from one row.
    Term term(const ContentRow &row, const char *en = "en", const char *zh = "zh") {
        return {keep(row.text(en)), keep(row.text(zh))};
    }
};

// Tiers run from 0 to 10, which is also why the per-tier arrays in PriceRules have eleven entries;
// the two have to change together.
constexpr int kTopTier = 10;

// Compares each member with those before it, so of two equal names the later row is blamed and the
// message points to the earlier: a clash of members 2 and 5 fails rows[5] and cites rows[2]. This
// needs ladder[i] to come from rows[i], so a reader must start with an empty ladder and add
// exactly one member per row. Without the check, named() would return the first of two equals and
// hide the other.
template <class Rung>
void requireUniqueNames(const std::vector<Rung> &ladder, const std::vector<ContentRow> &rows) {
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rungName(ladder[i]) == rungName(ladder[j])) {
                rows[i].fail("\"" + std::string(rungName(ladder[i])) + "\" is already " +
                             rows[j].where());
            }
        }
    }
}

void readMaterials(Vocabulary &v, const std::filesystem::path &folder) {
    auto metals = readContentTable(folder, "ladders/metals.jsonl");
    for (const ContentRow &row : metals) {
        row.allowOnly({"en", "zh", "tier", "base", "accent", "ore"});
        v.metals.push_back({v.term(row), row.integer("tier", 0, kTopTier), row.colour("base"),
                            row.colour("accent"), row.flag("ore")});
    }
    requireUniqueNames(v.metals, metals);
    auto woods = readContentTable(folder, "ladders/woods.jsonl");
    for (const ContentRow &row : woods) {
        row.allowOnly({"en", "zh", "rawEn", "rawZh", "colour"});
        v.woods.push_back({v.term(row), v.term(row, "rawEn", "rawZh"), row.colour("colour")});
    }
    // A wood has no `name`, so rungName compares the prefixes; the raw names are not checked
    // against each other.
    requireUniqueNames(v.woods, woods);
    auto stones = readContentTable(folder, "ladders/stones.jsonl");
    for (const ContentRow &row : stones) {
        row.allowOnly({"en", "zh", "colour", "brick"});
        v.stones.push_back({v.term(row), row.colour("colour"), row.flag("brick")});
    }
    requireUniqueNames(v.stones, stones);
}

// A table of names and colours (colours, gems, herbs).
template <class Rung>
void readNamedColours(Vocabulary &v, const std::filesystem::path &folder, const std::string &table,
                      std::vector<Rung> &out) {
    auto rows = readContentTable(folder, "ladders/" + table + ".jsonl");
    for (const ContentRow &row : rows) {
        row.allowOnly({"en", "zh", "colour"});
        out.push_back({v.term(row), row.colour("colour")});
    }
    requireUniqueNames(out, rows);
}

// Fish species: a colour, the drawing of the body and the marks on it.
void readFish(Vocabulary &v, const std::filesystem::path &folder) {
    auto rows = readContentTable(folder, "ladders/fish.jsonl");
    for (const ContentRow &row : rows) {
        row.allowOnly({"en", "zh", "colour", "shape", "marks"});
        FishKind fish{v.term(row), row.colour("colour")};
        const std::optional<IconKind> shape = iconKindFromName(row.text("shape"));
        if (!shape) {
            row.fail("\"shape\": no drawing called \"" + row.text("shape") + "\"");
        }
        // Dereferencing here relies on row.fail not returning, as do the mark below and the end of
        // memberNamed, which has no return after its fail.
        fish.shape = *shape;
        if (row.has("marks")) {
            const nlohmann::json &marks = row.json("marks");
            if (!marks.is_array()) {
                row.fail("\"marks\" must be a list of mark names");
            }
            for (const nlohmann::json &name : marks) {
                // The type is tested first because get<std::string>() on a number or a list would
                // throw the JSON library's own error, which does not name the row. Such a value
                // becomes an empty optional and is reported like an unknown name.
                const std::optional<IconMark> mark =
                    name.is_string() ? iconMarkFromName(name.get<std::string>()) : std::nullopt;
                if (!mark) {
                    row.fail("\"marks\": no mark called " + name.dump());
                }
                // Marks are joined as bits, so their order does not matter and naming one twice
                // changes nothing; no marks at all leaves 0.
                fish.marks |= *mark;
            }
        }
        v.fish.push_back(fish);
    }
    requireUniqueNames(v.fish, rows);
}

void readColoursAndGems(Vocabulary &v, const std::filesystem::path &folder) {
    readNamedColours(v, folder, "colours", v.colours);
    readNamedColours(v, folder, "gems", v.gems);
    // Elements carry a tier as well, so they cannot go through readNamedColours. They must be in
    // place before readCreatures looks up each habitat's element.
    auto elements = readContentTable(folder, "ladders/elements.jsonl");
    for (const ContentRow &row : elements) {
        row.allowOnly({"en", "zh", "tier", "colour"});
        v.elements.push_back({v.term(row), row.integer("tier", 0, kTopTier), row.colour("colour")});
    }
    requireUniqueNames(v.elements, elements);
    readNamedColours(v, folder, "herbs", v.herbs);
}

Term partOf(Vocabulary &v, const ContentRow &row, const nlohmann::json &pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        row.fail("each of \"parts\" must be a pair [English, Chinese]");
    }
    // Both texts are copied into the vocabulary, because the Term only views them and the parsed
    // JSON is gone once the table is read.
    return {v.keep(pair[0].get<std::string>()), v.keep(pair[1].get<std::string>())};
}

void readCreatures(Vocabulary &v, const std::filesystem::path &folder) {
    auto animals = readContentTable(folder, "ladders/animals.jsonl");
    for (const ContentRow &row : animals) {
        row.allowOnly({"en", "zh", "parts", "colour"});
        const nlohmann::json parts = row.json("parts");
        // Four is the size of Animal::parts, which the loop below fills by index; a list of
        // another length would leave empty parts or drop some.
        if (!parts.is_array() || parts.size() != 4) {
            row.fail("\"parts\" must list four parts");
        }
        Animal animal{v.term(row), {}, row.colour("colour")};
        for (std::size_t i = 0; i < 4; ++i) {
            animal.parts[i] = partOf(v, row, parts[i]);
        }
        v.animals.push_back(animal);
    }
    requireUniqueNames(v.animals, animals);
    auto habitats = readContentTable(folder, "ladders/habitats.jsonl");
    for (const ContentRow &row : habitats) {
        row.allowOnly({"en", "zh", "tier", "colour", "element"});
        const std::string element = row.text("element");
        if (std::none_of(v.elements.begin(), v.elements.end(),
                         [&element](const Element &e) { return e.name.en == element; })) {
            row.fail("\"element\": no element \"" + element + "\" in ladders/elements.jsonl");
        }
        // `element` is a local string that ends with this pass of the loop, so the habitat's view
        // must be of a kept copy.
        v.habitats.push_back(
            {v.term(row), row.integer("tier", 0, kTopTier), row.colour("colour"), v.keep(element)});
    }
    requireUniqueNames(v.habitats, habitats);
}

void readTerms(Vocabulary &v, const std::filesystem::path &folder, const std::string &table,
               std::vector<Term> &out) {
    auto rows = readContentTable(folder, "ladders/" + table + ".jsonl");
    for (const ContentRow &row : rows) {
        row.allowOnly({"en", "zh"});
        out.push_back(v.term(row));
    }
    requireUniqueNames(out, rows);
}

void readTierStations(Vocabulary &v, const std::filesystem::path &folder) {
    for (const ContentRow &row : readContentTable(folder, "rules/tier-stations.jsonl")) {
        row.allowOnly({"from", "station"});
        const int from = row.integer("from", 0, kTopTier);
        // The lowest tier this row may start at: after rows at 0 and 3 it is 4, so a second row at
        // 3 fails. Starting at 0 gives every tier from 0 up a station.
        const int expected = v.tierStations.empty() ? 0 : v.tierStations.back().first + 1;
        if (v.tierStations.empty() ? from != 0 : from < expected) {
            row.fail(v.tierStations.empty() ? "the first row must start at tier 0"
                                            : "rows must rise: \"from\" must be " +
                                                  std::to_string(expected) + " or more");
        }
        v.tierStations.emplace_back(from, row.text("station"));
    }
}

// The member of `ladder` a row names under `key`.
template <class Rung>
const Rung &memberNamed(const std::vector<Rung> &ladder, const ContentRow &row, const char *key,
                        const char *table) {
    const std::string name = row.text(key);
    for (const Rung &rung : ladder) {
        if (rungName(rung) == name) {
            return rung;
        }
    }
    row.fail("\"" + std::string(key) + "\": no \"" + name + "\" in ladders/" + table + ".jsonl");
}

// ladders/creatures.jsonl: each creature's home and animal, in the order they drop parts.
void readCreatureList(Vocabulary &v, const std::filesystem::path &folder) {
    auto rows = readContentTable(folder, "ladders/creatures.jsonl");
    for (const ContentRow &row : rows) {
        row.allowOnly({"home", "animal", "en", "zh"});
        const Habitat &home = memberNamed(v.habitats, row, "home", "habitats");
        const Animal &animal = memberNamed(v.animals, row, "animal", "animals");
        // The joined name is the default, such as "Frost Bat" for the home Frost and the animal
        // Bat. The addresses stored are those of the ladder members themselves, which is why
        // memberNamed returns a reference.
        Creature creature{enJoin(home.name.en, animal.name.en), cat(home.name.zh, animal.name.zh),
                          &animal, &home, row.where()};
        // A creature with a name of its own, not its home's and its animal's.
        if (row.has("en") || row.has("zh")) {
            // Both names are read as soon as either column is present, so that one language's own
            // name is not paired with the other's joined one.
            creature.en = row.text("en");
            creature.zh = row.text("zh");
        }
        v.creatures.push_back(std::move(creature));
    }
    // The same home and animal listed twice give the same joined name and are caught here, unless
    // one of the rows has its own name.
    requireUniqueNames(v.creatures, rows);
}

// readColoursAndGems must come before readCreatures, and readCreatureList after it; the other
// tables do not depend on each other.
std::unique_ptr<Vocabulary> readVocabulary(const std::filesystem::path &folder) {
    auto v = std::make_unique<Vocabulary>();
    readMaterials(*v, folder);
    readColoursAndGems(*v, folder);
    readCreatures(*v, folder);
    readFish(*v, folder);
    readTerms(*v, folder, "hides", v->hides);
    readTerms(*v, folder, "fabrics", v->fabrics);
    readTerms(*v, folder, "costume-themes", v->themes);
    readTerms(*v, folder, "class-titles", v->titles);
    readTerms(*v, folder, "pets", v->pets);
    readTerms(*v, folder, "mounts", v->mounts);
    readCreatureList(*v, folder);
    readTierStations(*v, folder);
    return v;
}

std::unique_ptr<Vocabulary> &loadedVocabulary() {
    static std::unique_ptr<Vocabulary> vocabulary;
    return vocabulary;
}

const Vocabulary &vocabulary() {
    std::unique_ptr<Vocabulary> &loaded = loadedVocabulary();
    if (!loaded) {
        // If reading throws, the pointer stays empty and the next lookup tries again from the
        // start, so a half-read vocabulary is never visible.
        loaded = readVocabulary(contentFolderSetting());
    }
    return *loaded;
}

} // namespace

const std::filesystem::path &contentFolder() {
    return contentFolderSetting();
}

// Nothing is read here, so an error in the new folder shows at the next lookup. Setting the same
// folder again also forces a fresh read.
void useContentFolder(const std::filesystem::path &folder) {
    contentFolderSetting() = folder;
    loadedVocabulary().reset();
}

// Rows rise by tier, so the first match is the station's lowest tier even if it is named again
// further down.
int tierOfStation(std::string_view station) {
    for (const auto &[from, key] : vocabulary().tierStations) {
        if (key == station) {
            return from;
        }
    }
    return -1;
}

// The last row that starts at or below the tier wins: with rows at 0, 3 and 6, tier 5 gets the
// station of row 3. A tier below 0 gets an empty string.
std::string stationForTier(int tier) {
    std::string station;
    for (const auto &[from, key] : vocabulary().tierStations) {
        if (from <= tier) {
            station = key;
        }
    }
    return station;
}

// This and the getters below return views into the loaded vocabulary, valid until the next
// useContentFolder; take them again after a change of folder instead of storing them.
std::span<const Metal> metals() {
    return vocabulary().metals;
}
std::span<const Wood> woods() {
    return vocabulary().woods;
}
std::span<const Stone> stones() {
    return vocabulary().stones;
}
std::span<const Colour> colours() {
    return vocabulary().colours;
}
std::span<const Gem> gems() {
    return vocabulary().gems;
}
std::span<const Element> elements() {
    return vocabulary().elements;
}
std::span<const Animal> animals() {
    return vocabulary().animals;
}
std::span<const Habitat> habitats() {
    return vocabulary().habitats;
}
std::span<const Herb> herbs() {
    return vocabulary().herbs;
}
std::span<const FishKind> fishKinds() {
    return vocabulary().fish;
}
std::span<const Term> hideAnimals() {
    return vocabulary().hides;
}
std::span<const Term> fabrics() {
    return vocabulary().fabrics;
}
std::span<const Term> costumeThemes() {
    return vocabulary().themes;
}
std::span<const Term> classTitles() {
    return vocabulary().titles;
}
std::span<const Term> petAnimals() {
    return vocabulary().pets;
}
std::span<const Term> mountAnimals() {
    return vocabulary().mounts;
}

// The animal and habitat pointers lead to the very members that animals() and habitats() show, so
// they can be compared by address.
const std::vector<Creature> &creatures() {
    return vocabulary().creatures;
}
