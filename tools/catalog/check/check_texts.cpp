// Descriptions and names: no sentence repeated across a crowd of items, one punctuation
// style, no character doubled by composing a name from parts.
#include "catalog_check_parts.h"

#include <set>

namespace catalog_check {

namespace {

// A family may share its line; beyond this many items a sentence is filler.
constexpr std::size_t kMostItemsPerSentence = 24;
// Caps the ids listed in a sentence-repeated message; the total is still given in full.
constexpr std::size_t kIdsNamed = 12;

const std::string kFullStop = "\xE3\x80\x82"; // 。

// Strips ASCII spaces at both ends and leaves other white space alone. A text of nothing but
// spaces becomes empty, which sentencesOf then drops.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Cuts a description at CR LF and at the full-width stop, exclamation mark, question mark and
// semicolon. The marks are dropped, so the same words ending in different marks count as one
// sentence.
std::vector<std::string> sentencesOf(const std::string &description) {
    static const std::string kBreaks[] = {"\r\n", kFullStop, "\xEF\xBC\x81" /* ！ */,
                                          "\xEF\xBC\x9F" /* ？ */, "\xEF\xBC\x9B" /* ； */};
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= description.size()) {
        std::size_t end = std::string::npos, length = 0;
        for (const std::string &mark : kBreaks) {
            std::size_t at = description.find(mark, start);
            // find gives npos, the largest size_t, for a mark that does not occur, so this keeps
            // the nearest mark that does.
            if (at < end) {
                end = at;
                length = mark.size();
            }
        }
        std::string sentence =
            trimmed(description.substr(start, end == std::string::npos ? end : end - start));
        if (!sentence.empty()) {
            out.push_back(sentence);
        }
        if (end == std::string::npos) {
            break;
        }
        // Steps over the mark by its byte length, 2 for CR LF and 3 for the others. After a
        // closing mark start equals the size, and the next pass finds an empty piece and stops.
        start = end + length;
    }
    return out;
}

std::vector<char32_t> codePoints(const std::string &utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        // Keeps the payload bits of the lead byte. For E7 8C A9 extra is 2, the mask is 0F and the
        // lead gives 7; the next two bytes add 0C and 29, making 7329.
        char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        // The size test ends a sequence cut off by the end of the string; i then passes the end
        // and the outer loop stops.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Writes at most three bytes, so cp must be below 0x10000. checkNames keeps to that by asking
// isHan first.
std::string utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool isHan(char32_t cp) {
    return cp >= 0x4E00 && cp <= 0x9FFF;
}

// Words whose doubled character is the word itself, not a seam between two parts.
const std::set<std::string> kReduplicatedWords = {"猩猩", "蝈蝈", "悠悠", "泡泡", "娃娃",
                                                  "蛐蛐", "宝宝", "星星", "可可"};

} // namespace

void checkDescriptions(const std::vector<CheckedItem> &items, Breaks &out) {
    std::map<std::string, std::vector<int>> users;
    std::vector<const CheckedItem *> withStop, withoutStop;
    for (const CheckedItem &item : items) {
        const std::string &text = item.field(Field::description);
        if (text.empty()) {
            continue;
        }
        // Counts a sentence once per item, so a description that repeats itself does not add its
        // id twice.
        std::set<std::string> own;
        for (const std::string &sentence : sentencesOf(text)) {
            if (own.insert(sentence).second) {
                users[sentence].push_back(item.id);
            }
        }
        (trimmed(text).ends_with(kFullStop) ? withStop : withoutStop).push_back(&item);
        for (char mark : {',', ';', ':', '!', '?'}) {
            if (text.find(mark) != std::string::npos) {
                out.push_back({item.id, "punctuation",
                               std::string("ASCII '") + mark + "' in a Chinese description"});
            }
        }
    }
    for (const auto &[sentence, ids] : users) {
        if (ids.size() <= kMostItemsPerSentence) {
            continue;
        }
        std::string listed;
        for (std::size_t i = 0; i < ids.size() && i < kIdsNamed; ++i) {
            listed += (i == 0 ? "" : ", ") + std::to_string(ids[i]);
        }
        // One report stands for the whole crowd, filed under the first id in item order. With 30
        // users the message says 30 and lists 12 ids followed by "...".
        out.push_back({ids.front(), "sentence-repeated",
                       "\"" + sentence + "\" in " + std::to_string(ids.size()) +
                           " descriptions (ids " + listed +
                           (ids.size() > kIdsNamed ? ", ..." : "") + ")"});
    }
    // One style: the fewer kind of ending is the odd one out.
    const auto &odd = withStop.size() < withoutStop.size() ? withStop : withoutStop;
    // At equal counts the items without a stop are reported. When the descriptions agree, the
    // smaller list is empty and nothing is.
    for (const CheckedItem *item : odd) {
        // odd is a reference to one of the two lists, so its address tells which; a copy would
        // match neither.
        out.push_back({item->id, "punctuation",
                       std::string("description ") +
                           (&odd == &withStop ? "ends in a full stop; most do not"
                                              : "lacks the closing full stop most have")});
    }
}

// Compares neighbouring code points, so three equal characters in a row give two reports. Doubled
// letters and digits, as in "oo", are passed over by the isHan test.
void checkNames(const std::vector<CheckedItem> &items, Breaks &out) {
    for (const CheckedItem &item : items) {
        std::vector<char32_t> cps = codePoints(item.field(Field::name));
        for (std::size_t i = 1; i < cps.size(); ++i) {
            if (cps[i] != cps[i - 1] || !isHan(cps[i])) {
                continue;
            }
            std::string pair = utf8Of(cps[i]) + utf8Of(cps[i]);
            if (kReduplicatedWords.count(pair) == 0) {
                out.push_back({item.id, "doubled-character",
                               item.field(Field::name) + " repeats " + utf8Of(cps[i]) +
                                   " where two parts meet"});
            }
        }
    }
}

} // namespace catalog_check
