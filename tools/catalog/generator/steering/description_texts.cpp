/*
 * Reads the content's description and remark rows and writes them out for single items. Reading
 * checks the rows first, so that the later functions can count on at least one way of saying it
 * and on closed, known placeholders. Rows keep their file order, and textFor takes the first
 * match, so a narrow row has to stand before a broad one. A text is written out by filling in the
 * item's figures and then its stripped Chinese name; an empty result means that the text does not
 * suit the item, and the list functions drop it.
 */
#include "description_texts.h"

#include "content_table.h"
#include "item.h"
#include "item_lines.h"
#include "prng.h"
#include "record_schema.h"
#include "vocabulary.h"

#include <algorithm>
#include <optional>

namespace {

// A missing key gives an empty list. A bare string counts as a list of one, because iterating over
// a JSON string yields the string itself.
std::vector<std::string> texts(const ContentRow &row, const char *key) {
    std::vector<std::string> out;
    if (!row.has(key)) {
        return out;
    }
    for (const nlohmann::json &text : row.json(key)) {
        if (!text.is_string() || text.get<std::string>().empty()) {
            row.fail("\"" + std::string(key) + "\" must list texts that are not empty");
        }
        out.push_back(text.get<std::string>());
    }
    return out;
}

// The record field a "{name}" in a text stands for.
std::optional<Field> figureNamed(std::string_view name) {
    const FieldSchema *schema = findFieldSchema(name);
    if (schema == nullptr || schema->kind == ValueKind::Png || schema->kind == ValueKind::Recipe ||
        name == "description") {
        // Pictures, recipes and the description itself cannot be written into a description, so
        // they are refused like unknown names.
        return std::nullopt;
    }
    return static_cast<Field>(schema->position);
}

// withFigures takes the closing brace for granted, so a text must pass this check before it is
// written out. An unclosed brace is looked up here as an empty name.
void checkFigures(const ContentRow &row, const std::string &text) {
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        const std::string name =
            close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
        if (!figureNamed(name)) {
            row.fail("\"" + text + "\": no record field \"" + name + "\" to write");
        }
    }
}

// The text with "{field}" written as the item's figures, or "" when the item lacks one.
std::string withFigures(std::string text, const Item &item) {
    // The search restarts from the front because a replacement shifts what follows. In "Deals
    // {damage} hits" the braces stand at 6 and 13, so 8 characters give way to the figure.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        const std::optional<Field> field = figureNamed(text.substr(open + 1, close - open - 1));
        if (!field || !item.has(*field)) {
            // One lacking figure drops the whole text, so no sentence is left with a gap.
            return "";
        }
        text.replace(open, close - open + 1, item[*field]);
    }
    return text;
}

bool describes(const DescriptionText &text, const std::string &key) {
    return keyMatches(text.items, key);
}

DescriptionText readText(const ContentRow &row) {
    row.allowOnly({"items", "text", "flavour", "readFirst", "strip", "stripFront", "onlyElemental",
                   "exactly", "secondLine"});
    DescriptionText text;
    text.items = row.text("items");
    const nlohmann::json &said = row.json("text");
    // A list may not hold empty texts, but a single text may be empty: the row then matches its
    // items and says nothing, which keeps later rows from describing them.
    if (said.is_array()) {
        text.texts = texts(row, "text");
        // sentenceFor takes the front and sentencesFor divides by the count, so an empty list must
        // not get through.
        if (text.texts.empty()) {
            row.fail("\"text\" must list at least one way of saying it");
        }
    } else if (said.is_string()) {
        text.texts.push_back(said.get<std::string>());
    } else {
        row.fail("\"text\" must be a text (empty to say nothing)");
    }
    for (const std::string &way : text.texts) {
        checkFigures(row, way);
    }
    text.flavour = texts(row, "flavour");
    for (const std::string &line : text.flavour) {
        checkFigures(row, line);
    }
    text.strip = texts(row, "strip");
    text.stripFront = texts(row, "stripFront");
    text.readFirst = row.has("readFirst") && row.flag("readFirst");
    text.onlyElemental = row.has("onlyElemental") && row.flag("onlyElemental");
    text.exactly = row.has("exactly") && row.flag("exactly");
    text.secondLine = row.has("secondLine") ? row.text("secondLine") : "";
    text.where = row.where();
    return text;
}

Remark readRemark(const ContentRow &row) {
    row.allowOnly({"text", "suits", "rarity", "items"});
    static const std::pair<const char *, RemarkSuits> kSuits[] = {
        {"gear", kGear}, {"usable", kUsable}, {"placed", kPlaced}, {"goods", kGoods}};
    Remark remark;
    remark.text = row.text("text");
    for (const std::string &suit : texts(row, "suits")) {
        const auto found = std::find_if(std::begin(kSuits), std::end(kSuits),
                                        [&suit](const auto &s) { return suit == s.first; });
        if (found == std::end(kSuits)) {
            row.fail("\"suits\": no kind \"" + suit + "\" (gear, usable, placed, goods)");
        }
        // Kinds combine as bits: gear and placed give 1 | 4 = 5, which remarkFits tests with a
        // mask.
        remark.suits |= found->second;
    }
    if (remark.suits == 0) {
        row.fail("\"suits\" must name the kinds of item the remark suits");
    }
    if (row.has("rarity")) {
        const nlohmann::json &range = row.json("rarity");
        // Shape and type are tested first, so that get<int> and the indexing run only on a pair of
        // whole numbers. [3, 3] is one rarity; [4, 3] is refused.
        if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
            !range[1].is_number_integer() || range[0].get<int>() < 0 || range[1].get<int>() > 10 ||
            range[0].get<int>() > range[1].get<int>()) {
            row.fail("\"rarity\" must be [lowest, highest], whole numbers from 0 to 10");
        }
        remark.lowestRarity = range[0].get<int>();
        remark.highestRarity = range[1].get<int>();
    }
    remark.items = texts(row, "items");
    return remark;
}

// Removes at most one text, the first in the list that matches, so longer ones must come first:
// with "b" before "ab", "xab" becomes "xa", not "x".
std::string stripped(std::string zh, const std::vector<std::string> &ends, bool front) {
    for (const std::string &end : ends) {
        if (front ? zh.starts_with(end) : zh.ends_with(end)) {
            return front ? zh.substr(end.size()) : zh.substr(0, zh.size() - end.size());
        }
    }
    return zh;
}

} // namespace

DescriptionTexts readDescriptionTexts() {
    DescriptionTexts out;
    const auto rows = readContentTable(contentFolder(), "texts/descriptions.jsonl");
    for (const ContentRow &row : rows) {
        DescriptionText text = readText(row);
        for (const DescriptionText &earlier : out.texts) {
            // Tests this row's items as if they were a key: an earlier "dye/" hides a later
            // "dye/red". Earlier rows with a * are passed over, since they may also fix the key's
            // end, which a key beginning does not show.
            if (earlier.items.find('*') == std::string::npos && describes(earlier, text.items)) {
                row.fail("never used: " + earlier.where + " describes \"" + text.items +
                         "\" first");
            }
        }
        out.texts.push_back(std::move(text));
    }
    for (const ContentRow &row : readContentTable(contentFolder(), "texts/remarks.jsonl")) {
        out.remarks.push_back(readRemark(row));
    }
    return out;
}

// The pointer leads into texts, so it is valid only while that object lives and its list is
// unchanged.
const DescriptionText *textFor(const DescriptionTexts &texts, const Item &item) {
    for (const DescriptionText &text : texts.texts) {
        if (describes(text, item.key)) {
            return &text;
        }
    }
    return nullptr;
}

namespace {

std::string writtenOut(const std::string &way, const DescriptionText &text, const Item &item) {
    // Figures go in before the name, so a brace in a Chinese name is not read as a placeholder.
    std::string sentence = withFigures(way, item);
    const std::size_t at = sentence.find('@');
    if (at != std::string::npos) {
        // Only the first @ is replaced. The front is stripped before the end, so the end is
        // matched against what the front left.
        sentence.replace(
            at, 1, stripped(stripped(item.chinese, text.stripFront, true), text.strip, false));
    }
    return sentence;
}

} // namespace

std::string sentenceFor(const DescriptionText &text, const Item &item) {
    return writtenOut(text.texts.front(), text, item);
}

std::vector<std::string> sentencesFor(const DescriptionText &text, const Item &item) {
    std::vector<std::string> out;
    const std::size_t n = text.texts.size();
    // The hash of the key fixes where the item starts in the list, so its pick is the same on each
    // run. With 3 ways and a start of 2, the order is 2, 0, 1. Adding a way can change the picks
    // of all the row's items.
    const std::size_t own = stableHash(item.key, 19) % n;
    for (std::size_t k = 0; k < n; ++k) {
        std::string sentence = writtenOut(text.texts[(own + k) % n], text, item);
        if (!sentence.empty()) {
            out.push_back(std::move(sentence));
        }
    }
    return out;
}

// Lines keep the row's order, without the turn by hash that sentencesFor makes.
std::vector<std::string> flavourFor(const DescriptionText &text, const Item &item) {
    std::vector<std::string> out;
    for (const std::string &line : text.flavour) {
        std::string written = writtenOut(line, text, item);
        if (!written.empty()) {
            out.push_back(std::move(written));
        }
    }
    return out;
}

// One shared kind is enough, and both ends of the rarity range are included.
bool remarkFits(const Remark &remark, const Item &item, unsigned kinds) {
    if ((remark.suits & kinds) == 0 || item.rarity < remark.lowestRarity ||
        item.rarity > remark.highestRarity) {
        return false;
    }
    return remark.items.empty() ||
           std::any_of(remark.items.begin(), remark.items.end(),
                       [&item](const std::string &items) { return keyMatches(items, item.key); });
}
