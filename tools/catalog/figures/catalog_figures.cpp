#include "catalog_figures.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

namespace {

constexpr int kFirstId = -48;
const int kIntegerPositions[] = {1,  5,  6,  7,  8,  9,  15, 18, 19, 20, 21, 22,
                                 23, 24, 28, 29, 30, 33, 34, 36, 39, 40, 42};
const int kFractionPositions[] = {25, 31, 35, 37, 38, 41};
const int kFlagPositions[] = {10, 11, 16, 17, 26, 32};

bool isInteger(const std::string &s) {
    if (s.empty() || s.size() > 9) {
        return false;
    }
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return s.size() == 1 || s[0] != '0';
}

// Digits, a point, one to three digits, no superfluous leading zero.
bool isFraction(const std::string &s) {
    std::size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0) {
        return false;
    }
    std::string whole = s.substr(0, dot), frac = s.substr(dot + 1);
    if (!isInteger(whole) || frac.empty() || frac.size() > 3) {
        return false;
    }
    for (char c : frac) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Fraction in thousandths.
std::int64_t thousandths(const std::string &s) {
    std::size_t dot = s.find('.');
    std::int64_t v = std::stoll(s.substr(0, dot)) * 1000;
    if (dot != std::string::npos) {
        std::string frac = s.substr(dot + 1);
        while (frac.size() < 3) {
            frac += '0';
        }
        v += std::stoll(frac);
    }
    return v;
}

bool ascii(const std::string &s) {
    for (unsigned char c : s) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

std::uint32_t be32(const std::string &s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

struct PngShape {
    bool wellFormed = false; // signature, 8-bit RGBA, no interlace, chunk order as required
    int width = 0;
    int height = 0;
};

PngShape pngShape(const std::string &png) {
    PngShape shape;
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (png.size() < 33 || png.compare(0, 8, kSignature, 8) != 0) {
        return shape;
    }
    std::vector<std::string> order;
    std::size_t at = 8;
    bool ok = true;
    while (at + 12 <= png.size()) {
        std::uint32_t length = be32(png, at);
        std::string type = png.substr(at + 4, 4);
        if (at + 12 + length > png.size()) {
            ok = false;
            break;
        }
        if (type == "IHDR" && length == 13) {
            shape.width = static_cast<int>(be32(png, at + 8));
            shape.height = static_cast<int>(be32(png, at + 12));
            ok = ok && png[at + 16] == 8 && png[at + 17] == 6 && png[at + 20] == 0;
        }
        if (type == "sRGB") {
            ok = ok && length == 1 && png[at + 8] == 0;
        }
        if (type == "gAMA") {
            ok = ok && length == 4 && be32(png, at + 8) == 45455;
        }
        if (type == "PLTE") {
            ok = ok && length >= 3 && length <= 768 && length % 3 == 0;
        }
        order.push_back(type);
        at += 12 + length;
    }
    const std::vector<std::string> expected{"IHDR", "sRGB", "gAMA", "PLTE", "IDAT", "IEND"};
    shape.wellFormed = ok && at == png.size() && order == expected;
    return shape;
}

// The lines of a text split at CR LF; `clean` is false if a lone CR or LF occurs.
std::vector<std::string> lines(const std::string &text, bool &clean) {
    std::vector<std::string> out;
    std::string current;
    clean = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.push_back(current);
            current.clear();
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            clean = false;
        } else {
            current += text[i];
        }
    }
    out.push_back(current); // text after the last break ("" when the text ends with one)
    return out;
}

struct MinMax {
    std::int64_t min = INT64_MAX;
    std::int64_t max = INT64_MIN;
    void add(std::int64_t v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

std::string pos(int p) {
    return (p < 10 ? "p0" : "p") + std::to_string(p);
}

} // namespace

std::vector<ChunkRecord> recordsOfBlock(const std::vector<std::uint8_t> &block) {
    auto le32 = [&block](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, block.data() + at, 4); // the build hosts are little-endian
        return static_cast<std::int32_t>(v);
    };
    if (block.size() < 8 || le32(0) != 1 || static_cast<std::size_t>(le32(4)) != block.size() - 8) {
        throw std::runtime_error("bad block header");
    }
    std::vector<ChunkRecord> records;
    std::size_t at = 8;
    int position = 1;
    while (at < block.size()) {
        if (at + 4 > block.size()) {
            throw std::runtime_error("chunk header cut short");
        }
        std::int32_t length = le32(at);
        at += 4;
        if (length < 0 || at + static_cast<std::size_t>(length) > block.size()) {
            throw std::runtime_error("bad chunk length");
        }
        if (position == 1) {
            records.emplace_back();
        }
        records.back()[position] = std::string(reinterpret_cast<const char *>(block.data() + at),
                                               static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
        position = position % 42 + 1;
    }
    if (position != 1) {
        throw std::runtime_error("last record incomplete");
    }
    return records;
}

std::map<std::string, std::int64_t> measureFigures(const std::vector<ChunkRecord> &records) {
    std::map<std::string, std::int64_t> f;
    const std::int64_t n = static_cast<std::int64_t>(records.size());
    f["records"] = n;
    f["chunks"] = n * 42;
    std::int64_t empty = 0, payload = 0, png = 0;
    std::array<std::int64_t, 43> filled{};
    for (const ChunkRecord &r : records) {
        for (int p = 1; p <= 42; ++p) {
            empty += r[p].empty() ? 1 : 0;
            filled[p] += r[p].empty() ? 0 : 1;
            payload += static_cast<std::int64_t>(r[p].size());
            if (p == 2) {
                png += static_cast<std::int64_t>(r[p].size());
            }
        }
    }
    f["empty chunks"] = empty;
    f["payload bytes"] = payload;
    f["png payload bytes"] = png;
    f["stream bytes"] = n * 42 * 4 + payload;
    f["block bytes"] = 8 + n * 42 * 4 + payload;
    for (int p = 1; p <= 42; ++p) {
        f["filled " + pos(p)] = filled[p];
    }

    // Kinds and ranges.
    std::int64_t zeroBytes = 0;
    for (const ChunkRecord &r : records) {
        for (int p = 1; p <= 42; ++p) {
            if (p != 2 && r[p].find('\0') != std::string::npos) {
                ++zeroBytes;
            }
        }
    }
    f["text payloads with a zero byte"] = zeroBytes;
    for (int p : kIntegerPositions) {
        MinMax mm;
        std::int64_t irregular = 0, irregularMin = INT64_MAX, irregularMax = 0, bad = 0;
        std::set<std::int64_t> values;
        std::int64_t repeats = 0;
        for (const ChunkRecord &r : records) {
            const std::string &v = r[p];
            if (v.empty()) {
                continue;
            }
            if (isInteger(v)) {
                mm.add(std::stoll(v));
                repeats += values.insert(std::stoll(v)).second ? 0 : 1;
            } else if (p == 27 && isFraction(v)) {
                // knockback: counted below
            } else if (ascii(v) && !isFraction(v)) {
                ++irregular;
                irregularMin =
                    std::min<std::int64_t>(irregularMin, static_cast<std::int64_t>(v.size()));
                irregularMax =
                    std::max<std::int64_t>(irregularMax, static_cast<std::int64_t>(v.size()));
            } else {
                ++bad;
            }
        }
        f["min " + pos(p)] = mm.min;
        f["max " + pos(p)] = mm.max;
        f["irregular " + pos(p)] = irregular;
        if (irregular > 0) {
            f["irregular min length " + pos(p)] = irregularMin;
            f["irregular max length " + pos(p)] = irregularMax;
        }
        f["malformed " + pos(p)] = bad;
        f["repeated values " + pos(p)] = repeats;
    }
    for (int p : kFractionPositions) {
        MinMax mm;
        std::int64_t bad = 0;
        for (const ChunkRecord &r : records) {
            if (r[p].empty()) {
                continue;
            }
            if (isFraction(r[p])) {
                mm.add(thousandths(r[p]));
            } else {
                ++bad;
            }
        }
        f["min thousandths " + pos(p)] = mm.min;
        f["max thousandths " + pos(p)] = mm.max;
        f["malformed " + pos(p)] = bad;
    }
    {
        MinMax mm;
        std::int64_t integers = 0, fractions = 0, bad = 0;
        for (const ChunkRecord &r : records) {
            const std::string &v = r[27];
            if (v.empty()) {
                continue;
            }
            if (isInteger(v)) {
                ++integers;
                mm.add(thousandths(v));
            } else if (isFraction(v)) {
                ++fractions;
                mm.add(thousandths(v));
            } else {
                ++bad;
            }
        }
        f["knockback integers"] = integers;
        f["knockback fractions"] = fractions;
        f["min thousandths p27"] = mm.min;
        f["max thousandths p27"] = mm.max;
        f["malformed p27"] = bad;
    }
    std::int64_t badFlags = 0;
    for (const ChunkRecord &r : records) {
        for (int p : kFlagPositions) {
            badFlags += (!r[p].empty() && r[p] != "true") ? 1 : 0;
        }
    }
    f["flags other than true"] = badFlags;

    // Positions that go together.
    std::int64_t recipeYieldMismatch = 0, critDamageMismatch = 0, fourFilled = 0, fourOneValue = 0,
                 threeFilled = 0, threeOneValue = 0, both28and37 = 0;
    for (const ChunkRecord &r : records) {
        recipeYieldMismatch += r[14].empty() != r[21].empty() ? 1 : 0;
        critDamageMismatch += (r[36].empty() != r[39].empty() || r[36] != r[39]) ? 1 : 0;
        if (!r[28].empty() && !r[36].empty() && !r[29].empty() && !r[39].empty()) {
            ++fourFilled;
            fourOneValue += (r[28] == r[36] && r[36] == r[29] && r[29] == r[39]) ? 1 : 0;
        }
        if (!r[37].empty() && !r[41].empty() && !r[38].empty()) {
            ++threeFilled;
            threeOneValue += (r[37] == r[41] && r[41] == r[38]) ? 1 : 0;
        }
        both28and37 += (!r[28].empty() && !r[37].empty()) ? 1 : 0;
    }
    f["records with only one of recipe and yield"] = recipeYieldMismatch;
    f["records where p36 and p39 differ"] = critDamageMismatch;
    f["records filling p28 p36 p29 p39"] = fourFilled;
    f["records filling p28 p36 p29 p39 with one value"] = fourOneValue;
    f["records filling p37 p41 p38"] = threeFilled;
    f["records filling p37 p41 p38 with one value"] = threeOneValue;
    f["records filling p28 and p37"] = both28and37;

    // Descriptions.
    {
        MinMax mm;
        std::int64_t twoLine = 0, moreLines = 0, endSpace = 0, unclean = 0;
        for (const ChunkRecord &r : records) {
            const std::string &d = r[3];
            if (d.empty()) {
                continue;
            }
            mm.add(static_cast<std::int64_t>(d.size()));
            bool clean = true;
            std::vector<std::string> ls = lines(d, clean);
            unclean += clean ? 0 : 1;
            if (ls.size() == 2 && !ls[1].empty()) {
                ++twoLine;
            } else if (ls.size() != 1) {
                ++moreLines;
            }
            endSpace += d.back() == ' ' ? 1 : 0;
        }
        f["min bytes p03"] = mm.min;
        f["max bytes p03"] = mm.max;
        f["two-line descriptions"] = twoLine;
        f["descriptions of another shape"] = moreLines;
        f["descriptions ending in a space"] = endSpace;
        f["texts with a lone CR or LF"] = unclean;
    }
    // Names.
    std::set<std::string> chineseNames;
    {
        MinMax en, zh;
        std::int64_t asciiNames = 0, nonAsciiEnglish = 0, breaks = 0;
        for (const ChunkRecord &r : records) {
            if (!r[12].empty()) {
                en.add(static_cast<std::int64_t>(r[12].size()));
                nonAsciiEnglish += ascii(r[12]) ? 0 : 1;
            }
            if (!r[13].empty()) {
                zh.add(static_cast<std::int64_t>(r[13].size()));
                asciiNames += ascii(r[13]) ? 1 : 0;
                chineseNames.insert(r[13]);
            }
            for (int p : {12, 13}) {
                breaks += r[p].find_first_of("\r\n") != std::string::npos ? 1 : 0;
            }
        }
        f["min bytes p12"] = en.min;
        f["max bytes p12"] = en.max;
        f["min bytes p13"] = zh.min;
        f["max bytes p13"] = zh.max;
        f["plain ASCII names p13"] = asciiNames;
        f["English names not ASCII"] = nonAsciiEnglish;
        f["names with a line break"] = breaks;
    }
    // Recipes.
    {
        MinMax bytes, ingredients, counts;
        std::int64_t stations[3] = {0, 0, 0}, moreStations = 0, placeholders = 0, blankNames = 0,
                     malformed = 0, unknownNames = 0, unclean = 0;
        for (const ChunkRecord &r : records) {
            const std::string &text = r[14];
            if (text.empty()) {
                continue;
            }
            bytes.add(static_cast<std::int64_t>(text.size()));
            bool clean = true;
            std::vector<std::string> ls = lines(text, clean);
            unclean += clean ? 0 : 1;
            if (ls.back().empty()) {
                ls.pop_back();
            } else {
                ++malformed; // the last line must end with CR LF too
            }
            std::size_t i = 0;
            int stationLines = 0;
            while (i < ls.size() && (ls[i].empty() || ls[i].back() != ']')) {
                ++stationLines;
                unknownNames += chineseNames.count(ls[i]) ? 0 : 1;
                ++i;
            }
            int ingredientLines = 0;
            bool placeholder = false, blank = false;
            for (; i < ls.size(); ++i) {
                const std::string &line = ls[i];
                std::size_t open = line.rfind('[');
                if (open == std::string::npos || line.back() != ']') {
                    ++malformed;
                    continue;
                }
                ++ingredientLines;
                std::string name = line.substr(0, open);
                std::string count = line.substr(open + 1, line.size() - open - 2);
                if (name.empty()) {
                    blank = true;
                } else {
                    unknownNames += chineseNames.count(name) ? 0 : 1;
                }
                if (count == "num1" || count == "num2") {
                    placeholder = true;
                } else if (isInteger(count)) {
                    counts.add(std::stoll(count));
                } else {
                    ++malformed;
                }
            }
            if (stationLines <= 2) {
                ++stations[stationLines];
            } else {
                ++moreStations;
            }
            ingredients.add(ingredientLines);
            placeholders += placeholder ? 1 : 0;
            blankNames += blank ? 1 : 0;
        }
        f["min bytes p14"] = bytes.min;
        f["max bytes p14"] = bytes.max;
        f["recipes without station"] = stations[0];
        f["recipes with one station"] = stations[1];
        f["recipes with two stations"] = stations[2];
        f["recipes with more stations"] = moreStations;
        f["min ingredient lines"] = ingredients.min;
        f["max ingredient lines"] = ingredients.max;
        f["min ingredient count"] = counts.min;
        f["max ingredient count"] = counts.max;
        f["recipes with placeholder counts"] = placeholders;
        f["recipes with a nameless ingredient"] = blankNames;
        f["malformed recipe lines"] = malformed;
        f["recipe names of no item"] = unknownNames;
        f["recipes with a lone CR or LF"] = unclean;
    }
    // Icons.
    {
        std::set<std::pair<int, int>> sizes;
        std::map<std::string, int> uses;
        MinMax w, h, bytes;
        std::int64_t bad = 0;
        for (const ChunkRecord &r : records) {
            PngShape s = pngShape(r[2]);
            bad += s.wellFormed ? 0 : 1;
            sizes.insert({s.width, s.height});
            w.add(s.width);
            h.add(s.height);
            bytes.add(static_cast<std::int64_t>(r[2].size()));
            ++uses[r[2]];
        }
        std::int64_t twice = 0, more = 0;
        for (const auto &[image, count] : uses) {
            twice += count == 2 ? 1 : 0;
            more += count > 2 ? 1 : 0;
        }
        f["icons of another shape"] = bad;
        f["distinct icon sizes"] = static_cast<std::int64_t>(sizes.size());
        f["min icon width"] = w.min;
        f["max icon width"] = w.max;
        f["min icon height"] = h.min;
        f["max icon height"] = h.max;
        f["min icon bytes"] = bytes.min;
        f["max icon bytes"] = bytes.max;
        f["distinct icons"] = static_cast<std::int64_t>(uses.size());
        f["icons used twice"] = twice;
        f["icons used more than twice"] = more;
    }
    // The blank record and the negative ids.
    {
        std::int64_t zeroFilled = -1, zeroIconBytes = -1, zeroWidth = -1, zeroHeight = -1;
        std::int64_t namelessOthers = 0, negativesWithoutRecipe = 0, negativesWithoutName = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const ChunkRecord &r = records[i];
            const int id = kFirstId + static_cast<int>(i);
            if (id == 0) {
                zeroFilled = 0;
                for (int p = 1; p <= 42; ++p) {
                    zeroFilled += (p != 2 && !r[p].empty()) ? 1 : 0;
                }
                zeroIconBytes = static_cast<std::int64_t>(r[2].size());
                PngShape s = pngShape(r[2]);
                zeroWidth = s.width;
                zeroHeight = s.height;
                continue;
            }
            namelessOthers += (r[12].empty() || r[13].empty()) ? 1 : 0;
            if (id < 0) {
                negativesWithoutName += (r[12].empty() || r[13].empty()) ? 1 : 0;
                negativesWithoutRecipe += r[14].empty() ? 1 : 0;
            }
        }
        f["id 0 chunks filled besides the icon"] = zeroFilled;
        f["id 0 icon bytes"] = zeroIconBytes;
        f["id 0 icon width"] = zeroWidth;
        f["id 0 icon height"] = zeroHeight;
        f["records other than id 0 without both names"] = namelessOthers;
        f["negative ids without names"] = negativesWithoutName;
        f["negative ids without recipe"] = negativesWithoutRecipe;
    }
    return f;
}
