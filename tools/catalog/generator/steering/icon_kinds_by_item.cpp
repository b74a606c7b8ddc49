/*
 * Decides which drawing each item's icon shows and which noun an item carries, both from tables in
 * the content folder. chooseIconKinds first runs the general rules, where the last match wins, and
 * then lets dish words, creature part endings or the fish ladder override the result for those
 * families, where the first match wins. hasWord and endsWithWords do the matching by whole words,
 * so row order and word boundaries together settle the outcome.
 */
#include "icon_looks.h"

#include "content_table.h"
#include "item_lines.h"
#include "vocabulary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// The apostrophe splits a possessive, so "Fox's" yields the words "Fox" and "s" and still matches
// "Fox".
bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == '/' || c == '(' || c == ')' || c == '\'';
}

// The match must start at a word boundary and respects case, unlike hasWord: "Sea Bass" ends with
// "Bass", but "Swordfish" does not end with "fish".
bool endsWithWords(std::string_view text, std::string_view words) {
    if (text.size() < words.size()) {
        return false;
    }
    const std::size_t at = text.size() - words.size();
    return text.substr(at) == words && (at == 0 || isSeparator(text[at - 1]));
}

// A row of icons/kinds.jsonl: the conditions an item must meet, and the drawing it then shows.
struct KindRule {
    std::string items, item, keyWord;
    std::optional<Family> family;
    std::optional<IconKind> drawnAs;
    IconKind icon = IconKind::Material;

    // An unset condition is met by every item, so a row with none applies to the whole catalog.
    // drawnAs compares with the drawing the item has at that moment, including one set by an
    // earlier row.
    bool applies(const Item &it) const {
        return (items.empty() || keyMatches(items, it.key)) && (item.empty() || it.key == item) &&
               (keyWord.empty() || hasWord(it.key, keyWord)) && (!family || it.family == *family) &&
               (!drawnAs || it.icon.kind == *drawnAs);
    }
};

// Table order is kept and matters, since later rows override earlier ones and can build on them
// through drawnAs.
std::vector<KindRule> readKindRules() {
    std::vector<KindRule> rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/kinds.jsonl")) {
        row.allowOnly({"items", "item", "keyWord", "family", "drawnAs", "icon"});
        KindRule rule;
        rule.items = row.has("items") ? row.text("items") : "";
        rule.item = row.has("item") ? row.text("item") : "";
        rule.keyWord = row.has("keyWord") ? row.text("keyWord") : "";
        if (row.has("family")) {
            rule.family = lineFamily(row, "family");
        }
        if (row.has("drawnAs")) {
            rule.drawnAs = lineIcon(row, "drawnAs");
        }
        rule.icon = lineIcon(row, "icon");
        rules.push_back(rule);
    }
    return rules;
}

// The drawings of a table whose rows pair a word with a drawing (`wordKey`).
std::vector<std::pair<std::string, IconKind>> readWordTable(const std::string &table,
                                                            const char *wordKey) {
    std::vector<std::pair<std::string, IconKind>> words;
    for (const ContentRow &row : readContentTable(contentFolder(), table)) {
        row.allowOnly({wordKey, "icon"});
        words.push_back({row.text(wordKey), lineIcon(row, "icon")});
    }
    return words;
}

// A row of icons/creature-parts.jsonl: the part's drawing, for one animal's part or for every
// animal's.
struct PartRule {
    // An empty animal stands for all animals.
    std::string ending, animal;
    IconKind icon = IconKind::Material;

    bool applies(const Item &it) const {
        return endsWithWords(it.english, ending) && (animal.empty() || hasWord(it.english, animal));
    }
};

// The first fitting row is used, so a row for one animal must come before the general row with the
// same ending.
std::vector<PartRule> readPartRules() {
    std::vector<PartRule> rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/creature-parts.jsonl")) {
        row.allowOnly({"ending", "animal", "icon"});
        rules.push_back({row.text("ending"), row.has("animal") ? row.text("animal") : "",
                         lineIcon(row, "icon")});
    }
    return rules;
}

// A catch's species: the fish ladder's species its name ends with.
const FishKind *speciesOf(const Item &item) {
    // If one species' name ends another's, such as "Bass" and "Sea Bass", the one earlier on the
    // ladder is taken. Null means no name fits.
    for (const FishKind &fish : fishKinds()) {
        if (endsWithWords(item.english, fish.name.en)) {
            return &fish;
        }
    }
    return nullptr;
}

} // namespace

void nameNouns(Catalog &catalog) {
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/nouns.jsonl")) {
        row.allowOnly({"items", "item", "noun"});
        const std::string items = row.has("items") ? row.text("items") : "";
        const std::string item = row.has("item") ? row.text("item") : "";
        // Equal emptiness means both columns were given or neither was; exactly one is required.
        if (items.empty() == item.empty()) {
            row.fail("a row names \"items\" or one \"item\"");
        }
        const std::string noun = row.text("noun");
        bool any = false;
        for (Item &it : catalog.items()) {
            if (items.empty() ? it.key == item : keyMatches(items, it.key)) {
                // A later row that matches the same item replaces its noun.
                it.noun = noun;
                any = true;
            }
        }
        // A row that matches nothing is reported, which catches a misspelt or outdated key. One of
        // the two strings is empty, so joining them prints the one given.
        if (!any) {
            row.fail("no item is \"" + items + item + "\"");
        }
    }
}

// Compares whole words without regard to case. The text is split at separators but the word is
// not, so a word that contains a space or hyphen never matches.
bool hasWord(std::string_view text, std::string_view word) {
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end])) {
            ++end;
        }
        const std::string_view w = text.substr(at, end - at);
        // The sizes are compared first because std::equal reads as many characters of word as w
        // has.
        if (w.size() == word.size() &&
            std::equal(w.begin(), w.end(), word.begin(), [](char a, char b) {
                // tolower is undefined for negative values, which a plain char can hold for bytes
                // outside ASCII, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

void chooseIconKinds(Catalog &catalog) {
    const std::vector<KindRule> rules = readKindRules();
    const auto dishes = readWordTable("icons/dishes.jsonl", "word");
    const std::vector<PartRule> parts = readPartRules();
    for (Item &item : catalog.items()) {
        // There is no break here: all rules run, the last that applies decides, and each sees the
        // drawing left by those before it.
        for (const KindRule &rule : rules) {
            if (rule.applies(item)) {
                item.icon.kind = rule.icon;
            }
        }
        if (item.family == Family::Food) {
            // The order of the table decides, not the order of words in the name: if a name holds
            // two dish words, the one listed first gives the drawing.
            for (const auto &[word, kind] : dishes) {
                if (hasWord(item.english, word)) {
                    item.icon.kind = kind;
                    break;
                }
            }
        }
        if (item.family == Family::CreaturePart) {
            for (const PartRule &part : parts) {
                if (part.applies(item)) {
                    item.icon.kind = part.icon;
                    break;
                }
            }
        }
        if (item.family == Family::Fish) {
            // A fish whose name ends with no known species keeps the drawing from the rules, and
            // its marks are not touched.
            if (const FishKind *species = speciesOf(item)) {
                item.icon.kind = species->shape;
                item.icon.marks = species->marks;
            }
        }
    }
}
