#include "description_texts.h"

#include "content_table.h"
#include "item.h"
#include "item_lines.h"
#include "vocabulary.h"

namespace {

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

bool describes(const DescriptionText &text, const std::string &key) {
    return keyMatches(text.items, key);
}

DescriptionText readText(const ContentRow &row) {
    row.allowOnly(
        {"items", "text", "strip", "stripFront", "onlyElemental", "exactly", "secondLine"});
    DescriptionText text;
    text.items = row.text("items");
    if (!row.json("text").is_string()) {
        row.fail("\"text\" must be a text (empty to say nothing)");
    }
    text.text = row.json("text").get<std::string>();
    text.strip = texts(row, "strip");
    text.stripFront = texts(row, "stripFront");
    text.onlyElemental = row.has("onlyElemental") && row.flag("onlyElemental");
    text.exactly = row.has("exactly") && row.flag("exactly");
    text.secondLine = row.has("secondLine") ? row.text("secondLine") : "";
    text.where = row.where();
    return text;
}

Remark readRemark(const ContentRow &row) {
    row.allowOnly({"text", "suits"});
    static const std::pair<const char *, RemarkSuits> kSuits[] = {
        {"gear", kGear}, {"usable", kUsable}, {"placed", kPlaced}, {"goods", kGoods}};
    Remark remark{row.text("text"), 0};
    for (const std::string &suit : texts(row, "suits")) {
        const auto found = std::find_if(std::begin(kSuits), std::end(kSuits),
                                        [&suit](const auto &s) { return suit == s.first; });
        if (found == std::end(kSuits)) {
            row.fail("\"suits\": no kind \"" + suit + "\" (gear, usable, placed, goods)");
        }
        remark.suits |= found->second;
    }
    if (remark.suits == 0) {
        row.fail("\"suits\" must name the kinds of item the remark suits");
    }
    return remark;
}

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

const DescriptionText *textFor(const DescriptionTexts &texts, const Item &item) {
    for (const DescriptionText &text : texts.texts) {
        if (describes(text, item.key)) {
            return &text;
        }
    }
    return nullptr;
}

std::string sentenceFor(const DescriptionText &text, const Item &item) {
    std::string sentence = text.text;
    const std::size_t at = sentence.find('@');
    if (at != std::string::npos) {
        sentence.replace(
            at, 1, stripped(stripped(item.chinese, text.stripFront, true), text.strip, false));
    }
    return sentence;
}
