/*
 * Splits a packed block into records of length-prefixed chunks and measures those records into
 * named integer figures. recordsOfBlock throws when the block's structure is broken, while the
 * measuring steps count badly formed values instead of stopping at them. measureFigures passes one
 * map through the steps, and each adds its own keys, many of them built from a field's position.
 * The steps are independent except that the names must be collected before the recipes, whose
 * station and ingredient names are looked up among them.
 */
#include "catalog_figures.h"

#include "record_schema.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

namespace {

// The id of the first record. Ids follow record order without gaps, so index 48 holds id 0.
constexpr int kFirstId = -48;
using Figures = std::map<std::string, std::int64_t>;

// Positions count from 1 and index the record directly, with no shift.
const std::string &at(const ChunkRecord &r, Field field) {
    return r[static_cast<std::size_t>(positionOf(field))];
}

// Accepts plain digits without sign or superfluous leading zero: "0" and "120" pass, "007" and
// "-5" do not. The limit of nine digits means a later stoll cannot overflow.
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
    // "0.25" passes; ".5", "1.", "01.5" and "1.2345" fail. A second point, as in "1.2.3", ends up
    // in the fraction part and fails the digit test there.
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
    // Expects text that has passed isInteger or isFraction. "12" gives 12000 and "1.5" gives 1500,
    // both without floating point rounding.
    std::size_t dot = s.find('.');
    std::int64_t v = std::stoll(s.substr(0, dot)) * 1000;
    if (dot != std::string::npos) {
        std::string frac = s.substr(dot + 1);
        // Pads on the right so the digits keep their place value: "0.05" becomes "050" and adds
        // 50, not 5.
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

// Reads the big-endian numbers of PNG; the caller must make sure four bytes remain. The step
// through unsigned char stops bytes from 0x80 up being sign-extended over the higher bits.
std::uint32_t be32(const std::string &s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

// The size may be filled in although wellFormed is false, and it stays 0 by 0 when no header chunk
// was read.
struct PngShape {
    bool wellFormed = false; // signature, 8-bit RGBA, no interlace, chunk order as required
    int width = 0;
    int height = 0;
};

PngShape pngShape(const std::string &png) {
    PngShape shape;
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the 8 of the signature and the 25 of a complete IHDR chunk: length, type, 13
    // bytes of data and checksum.
    if (png.size() < 33 || png.compare(0, 8, kSignature, 8) != 0) {
        return shape;
    }
    std::vector<std::string> order;
    std::size_t at = 8;
    bool ok = true;
    // A PNG chunk has 12 bytes around its data: 4 of length, 4 of type and 4 of checksum. The
    // checksum is stepped over and not compared.
    while (at + 12 <= png.size()) {
        std::uint32_t length = be32(png, at);
        std::string type = png.substr(at + 4, 4);
        // A chunk that claims more bytes than remain ends the walk before its data is read.
        if (at + 12 + length > png.size()) {
            ok = false;
            break;
        }
        // The data starts at at + 8: width, height, then bit depth at + 16, colour type at + 17
        // and interlace at + 20. Depth 8 with colour type 6 is RGBA with eight bits per channel.
        if (type == "IHDR" && length == 13) {
            shape.width = static_cast<int>(be32(png, at + 8));
            shape.height = static_cast<int>(be32(png, at + 12));
            ok = ok && png[at + 16] == 8 && png[at + 17] == 6 && png[at + 20] == 0;
        }
        if (type == "sRGB") {
            ok = ok && length == 1 && png[at + 8] == 0;
        }
        if (type == "gAMA") {
            // PNG stores gamma times 100000, so 45455 means 0.45455, about 1/2.2.
            ok = ok && length == 4 && be32(png, at + 8) == 45455;
        }
        if (type == "PLTE") {
            // A palette entry takes three bytes and there are at most 256 entries, hence 768.
            ok = ok && length >= 3 && length <= 768 && length % 3 == 0;
        }
        order.push_back(type);
        at += 12 + length;
    }
    const std::vector<std::string> expected{"IHDR", "sRGB", "gAMA", "PLTE", "IDAT", "IEND"};
    // Comparing the whole list demands these six chunks once each and in this order, so image data
    // split over two IDAT chunks fails. The size test rejects bytes left over after the last
    // chunk.
    shape.wellFormed = ok && at == png.size() && order == expected;
    return shape;
}

// The lines of a text split at CR LF; `clean` is false if a lone CR or LF occurs.
std::vector<std::string> lines(const std::string &text, bool &clean) {
    // "a CR LF b CR LF" gives "a", "b" and "". The result has at least one element, so callers may
    // use back() even for an empty text.
    std::vector<std::string> out;
    std::string current;
    clean = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.push_back(current);
            current.clear();
            // Skips the LF of the pair, which would otherwise be taken for a lone one on the next
            // pass.
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            // A lone break is dropped and does not split, so "a LF b" comes out as the single line
            // "ab".
            clean = false;
        } else {
            current += text[i];
        }
    }
    out.push_back(current); // text after the last break ("" when the text ends with one)
    return out;
}

// Without any add, min stays at INT64_MAX and max at INT64_MIN, and those limits are what the
// figures then show.
struct MinMax {
    std::int64_t min = INT64_MAX;
    std::int64_t max = INT64_MIN;
    void add(std::int64_t v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

std::string pos(int p) {
    return figurePosition(p);
}

std::string pos(Field field) {
    return figurePosition(positionOf(field));
}

} // namespace

// Pads to two digits, 7 giving "p07" and 42 giving "p42", so that keys differing only in position
// sort by position in the map.
std::string figurePosition(int position) {
    return (position < 10 ? "p0" : "p") + std::to_string(position);
}

// The block is a 32-bit 1, a 32-bit count of the bytes after the header, then chunks made of a
// 32-bit length and that many bytes. 42 chunks in a row form a record. A header with nothing after
// it gives an empty list; a broken structure throws std::runtime_error.
std::vector<ChunkRecord> recordsOfBlock(const std::vector<std::uint8_t> &block) {
    auto le32 = [&block](std::size_t at) {
        // Copies the bytes because a length can start at any offset, aligned or not. Callers check
        // first that four bytes remain.
        std::uint32_t v = 0;
        std::memcpy(&v, block.data() + at, 4); // the build hosts are little-endian
        return static_cast<std::int32_t>(v);
    };
    // The size is tested first, so the two header reads stay inside the block.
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
        // The sign is tested before the conversion, since a negative length would turn into a huge
        // unsigned one and the sum could wrap round.
        if (length < 0 || at + static_cast<std::size_t>(length) > block.size()) {
            throw std::runtime_error("bad chunk length");
        }
        // Opens a record at its first chunk, which also guarantees that back() below has one to
        // refer to.
        if (position == 1) {
            records.emplace_back();
        }
        records.back()[position] = std::string(reinterpret_cast<const char *>(block.data() + at),
                                               static_cast<std::size_t>(length));
        at += static_cast<std::size_t>(length);
        // Runs from 1 to 42 and then back to 1.
        position = position % 42 + 1;
    }
    // Position 1 means the last record got its 42 chunks, or that there were none. 43 chunks would
    // leave position 2 and throw.
    if (position != 1) {
        throw std::runtime_error("last record incomplete");
    }
    return records;
}

namespace {

void measureChunks(const std::vector<ChunkRecord> &records, Figures &f) {
    const std::int64_t n = static_cast<std::int64_t>(records.size());
    f["records"] = n;
    f["chunks"] = n * kPositionsPerRecord;
    std::int64_t empty = 0, payload = 0, png = 0, zeroBytes = 0;
    // One slot more than there are positions, so that a position is its own index; slot 0 stays
    // unused.
    std::array<std::int64_t, kPositionsPerRecord + 1> filled{};
    for (const ChunkRecord &r : records) {
        for (int p = 1; p <= kPositionsPerRecord; ++p) {
            const std::string &v = r[static_cast<std::size_t>(p)];
            empty += v.empty() ? 1 : 0;
            filled[p] += v.empty() ? 0 : 1;
            payload += static_cast<std::int64_t>(v.size());
            // Icons are binary and may well hold zero bytes, so the test for them covers the other
            // payloads. A payload counts once, however many zero bytes it has.
            if (p == positionOf(Field::icon)) {
                png += static_cast<std::int64_t>(v.size());
            } else if (v.find('\0') != std::string::npos) {
                ++zeroBytes;
            }
        }
    }
    f["empty chunks"] = empty;
    f["payload bytes"] = payload;
    f["png payload bytes"] = png;
    // Each chunk costs four bytes for its length, empty or not. One record of 42 positions with
    // 100 payload bytes makes 268 stream bytes, and the block header brings that to 276.
    f["stream bytes"] = n * kPositionsPerRecord * 4 + payload;
    f["block bytes"] = 8 + n * kPositionsPerRecord * 4 + payload;
    for (int p = 1; p <= kPositionsPerRecord; ++p) {
        f["filled " + pos(p)] = filled[p];
    }
    f["text payloads with a zero byte"] = zeroBytes;
}

// An integer position: range, repeats, and the irregular values (ASCII expressions) it holds.
void measureIntegers(const std::vector<ChunkRecord> &records, Field field, Figures &f) {
    MinMax mm;
    std::int64_t irregular = 0, irregularMin = INT64_MAX, irregularMax = 0, bad = 0;
    std::set<std::int64_t> values;
    std::int64_t repeats = 0;
    for (const ChunkRecord &r : records) {
        const std::string &v = at(r, field);
        if (v.empty()) {
            continue;
        }
        if (isInteger(v)) {
            mm.add(std::stoll(v));
            // Counts the occurrences after the first: the value 5 in three records adds 2.
            repeats += values.insert(std::stoll(v)).second ? 0 : 1;
        } else if (ascii(v) && !isFraction(v)) {
            // ASCII text that is neither integer nor fraction lands here, which includes "-5" and
            // "007". A fraction or non-ASCII text counts as malformed.
            ++irregular;
            irregularMin =
                std::min<std::int64_t>(irregularMin, static_cast<std::int64_t>(v.size()));
            irregularMax =
                std::max<std::int64_t>(irregularMax, static_cast<std::int64_t>(v.size()));
        } else {
            ++bad;
        }
    }
    const std::string p = pos(field);
    f["min " + p] = mm.min;
    f["max " + p] = mm.max;
    f["irregular " + p] = irregular;
    // The length keys exist only where irregular values do, so a reader of the map must not expect
    // them for every integer position.
    if (irregular > 0) {
        f["irregular min length " + p] = irregularMin;
        f["irregular max length " + p] = irregularMax;
    }
    f["malformed " + p] = bad;
    f["repeated values " + p] = repeats;
}

// A value without a point, such as "1", counts as malformed here, since isFraction requires one.
void measureFractions(const std::vector<ChunkRecord> &records, Field field, Figures &f) {
    MinMax mm;
    std::int64_t bad = 0;
    for (const ChunkRecord &r : records) {
        const std::string &v = at(r, field);
        if (v.empty()) {
            continue;
        }
        if (isFraction(v)) {
            mm.add(thousandths(v));
        } else {
            ++bad;
        }
    }
    f["min thousandths " + pos(field)] = mm.min;
    f["max thousandths " + pos(field)] = mm.max;
    f["malformed " + pos(field)] = bad;
}

// Knockback holds integers and fractions alike.
void measureIntegersOrFractions(const std::vector<ChunkRecord> &records, Field field, Figures &f) {
    MinMax mm;
    std::int64_t integers = 0, fractions = 0, bad = 0;
    for (const ChunkRecord &r : records) {
        const std::string &v = at(r, field);
        if (v.empty()) {
            continue;
        }
        if (isInteger(v)) {
            ++integers;
            // Integers are scaled as well, so "6" as 6000 and "6.5" as 6500 share one range.
            mm.add(thousandths(v));
        } else if (isFraction(v)) {
            ++fractions;
            mm.add(thousandths(v));
        } else {
            ++bad;
        }
    }
    f[std::string(schemaOf(field).field) + " integers"] = integers;
    f[std::string(schemaOf(field).field) + " fractions"] = fractions;
    f["min thousandths " + pos(field)] = mm.min;
    f["max thousandths " + pos(field)] = mm.max;
    f["malformed " + pos(field)] = bad;
}

// The schema decides how a position is measured. Kinds without a case are passed over here; names,
// descriptions, recipes and icons have measuring steps of their own.
void measureValueKinds(const std::vector<ChunkRecord> &records, Figures &f) {
    std::int64_t badFlags = 0;
    for (const FieldSchema &schema : recordSchema()) {
        const auto field = static_cast<Field>(schema.position);
        switch (schema.kind) {
        case ValueKind::Integer:
            measureIntegers(records, field, f);
            break;
        case ValueKind::Fraction:
            measureFractions(records, field, f);
            break;
        case ValueKind::IntegerOrFraction:
            measureIntegersOrFractions(records, field, f);
            break;
        case ValueKind::Flag:
            for (const ChunkRecord &r : records) {
                // A flag is either empty or exactly "true", so "false" and "True" both count. One
                // counter serves all flag positions.
                badFlags += (!at(r, field).empty() && at(r, field) != "true") ? 1 : 0;
            }
            break;
        default:
            break;
        }
    }
    f["flags other than true"] = badFlags;
}

bool allFilled(const ChunkRecord &r, std::initializer_list<Field> fields) {
    return std::all_of(fields.begin(), fields.end(), [&r](Field x) { return !at(r, x).empty(); });
}
// Compares the text of the fields with that of the first, so the list must not be empty. Empty
// fields equal each other, which is why measurePairings asks allFilled beforehand.
bool allEqual(const ChunkRecord &r, std::initializer_list<Field> fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [&r, &fields](Field x) { return at(r, x) == at(r, *fields.begin()); });
}

// Positions that go together: a recipe and its yield, the bonuses that share one value.
void measurePairings(const std::vector<ChunkRecord> &records, Figures &f) {
    using F = Field;
    // The braces make auto an initializer_list of Field, the type that allFilled and allEqual
    // take.
    const auto four = {F::critBonus1, F::critBonus2, F::critBonus3, F::damageBonus4};
    const auto three = {F::damageBonus1, F::damageBonus2, F::damageBonus3};
    std::int64_t recipeYieldMismatch = 0, critDamageMismatch = 0, fourFilled = 0, fourOneValue = 0,
                 threeFilled = 0, threeOneValue = 0, bothFirstBonuses = 0;
    for (const ChunkRecord &r : records) {
        // Comparing the two tests with != counts the records where exactly one of the pair is
        // empty.
        recipeYieldMismatch += at(r, F::recipe).empty() != at(r, F::craftYield).empty() ? 1 : 0;
        // Compares text, not numbers, and two empty fields agree.
        critDamageMismatch += at(r, F::critBonus2) != at(r, F::damageBonus4) ? 1 : 0;
        if (allFilled(r, four)) {
            ++fourFilled;
            fourOneValue += allEqual(r, four) ? 1 : 0;
        }
        if (allFilled(r, three)) {
            ++threeFilled;
            threeOneValue += allEqual(r, three) ? 1 : 0;
        }
        bothFirstBonuses += allFilled(r, {F::critBonus1, F::damageBonus1}) ? 1 : 0;
    }
    const std::string cb1 = pos(F::critBonus1), cb2 = pos(F::critBonus2), cb3 = pos(F::critBonus3),
                      db1 = pos(F::damageBonus1), db2 = pos(F::damageBonus2),
                      db3 = pos(F::damageBonus3), db4 = pos(F::damageBonus4);
    f["records with only one of recipe and yield"] = recipeYieldMismatch;
    f["records where " + cb2 + " and " + db4 + " differ"] = critDamageMismatch;
    const std::string fourNames = cb1 + " " + cb2 + " " + cb3 + " " + db4;
    f["records filling " + fourNames] = fourFilled;
    f["records filling " + fourNames + " with one value"] = fourOneValue;
    const std::string threeNames = db1 + " " + db2 + " " + db3;
    f["records filling " + threeNames] = threeFilled;
    f["records filling " + threeNames + " with one value"] = threeOneValue;
    f["records filling " + cb1 + " and " + db1] = bothFirstBonuses;
}

// Lengths are in bytes, so a Chinese character usually counts as three. Empty descriptions enter
// none of these figures.
void measureDescriptions(const std::vector<ChunkRecord> &records, Figures &f) {
    MinMax mm;
    std::int64_t twoLine = 0, moreLines = 0, endSpace = 0, unclean = 0;
    for (const ChunkRecord &r : records) {
        const std::string &d = at(r, Field::description);
        if (d.empty()) {
            continue;
        }
        mm.add(static_cast<std::int64_t>(d.size()));
        bool clean = true;
        std::vector<std::string> ls = lines(d, clean);
        unclean += clean ? 0 : 1;
        // "a CR LF b" has two lines. With a closing CR LF it splits into three pieces, and "a CR
        // LF" alone has an empty second one; both go to the other shapes.
        if (ls.size() == 2 && !ls[1].empty()) {
            ++twoLine;
        } else if (ls.size() != 1) {
            ++moreLines;
        }
        endSpace += d.back() == ' ' ? 1 : 0;
    }
    f["min bytes " + pos(Field::description)] = mm.min;
    f["max bytes " + pos(Field::description)] = mm.max;
    f["two-line descriptions"] = twoLine;
    f["descriptions of another shape"] = moreLines;
    f["descriptions ending in a space"] = endSpace;
    f["texts with a lone CR or LF"] = unclean;
}

// Returns the set of Chinese names, which recipe lines must name.
std::set<std::string> measureNames(const std::vector<ChunkRecord> &records, Figures &f) {
    std::set<std::string> chineseNames;
    MinMax en, zh;
    std::int64_t asciiNames = 0, nonAsciiEnglish = 0, breaks = 0;
    for (const ChunkRecord &r : records) {
        const std::string &english = at(r, Field::englishName), &chinese = at(r, Field::name);
        if (!english.empty()) {
            en.add(static_cast<std::int64_t>(english.size()));
            nonAsciiEnglish += ascii(english) ? 0 : 1;
        }
        if (!chinese.empty()) {
            zh.add(static_cast<std::int64_t>(chinese.size()));
            asciiNames += ascii(chinese) ? 1 : 0;
            chineseNames.insert(chinese);
        }
        // Looks at the two names separately, so one record can add 2. A single CR or LF is enough.
        for (const std::string *text : {&english, &chinese}) {
            breaks += text->find_first_of("\r\n") != std::string::npos ? 1 : 0;
        }
    }
    f["min bytes " + pos(Field::englishName)] = en.min;
    f["max bytes " + pos(Field::englishName)] = en.max;
    f["min bytes " + pos(Field::name)] = zh.min;
    f["max bytes " + pos(Field::name)] = zh.max;
    f["plain ASCII names " + pos(Field::name)] = asciiNames;
    f["English names not ASCII"] = nonAsciiEnglish;
    f["names with a line break"] = breaks;
    return chineseNames;
}

// Sums over the recipes, filled by tallyRecipe and written out by measureRecipes. The slots of
// stations are indexed by the number of station lines, 0 to 2; higher numbers go to moreStations.
struct RecipeTally {
    MinMax bytes, ingredients, counts;
    std::int64_t stations[3] = {0, 0, 0};
    std::int64_t moreStations = 0, placeholders = 0, blankNames = 0, malformed = 0,
                 unknownNames = 0, unclean = 0;
};

// One ingredient line "name[count]"; returns whether it is well formed.
bool tallyIngredient(const std::string &line, const std::set<std::string> &names, RecipeTally &t,
                     bool &placeholder, bool &blank) {
    // Searching from the right keeps brackets inside a name: "a[b][2]" is the name "a[b]" with
    // count 2. An empty line has no bracket and returns before back() could be called on it.
    std::size_t open = line.rfind('[');
    if (open == std::string::npos || line.back() != ']') {
        return false;
    }
    std::string name = line.substr(0, open);
    // Leaves out both brackets: "Rope[3]" has 7 characters with the bracket at 4, so one character
    // is taken.
    std::string count = line.substr(open + 1, line.size() - open - 2);
    // A line without a name can still be well formed; it sets the blank flag and is not counted as
    // an unknown name. The name is looked up before the count is judged, so "Rope[x]" can add to
    // unknownNames and still be malformed.
    if (name.empty()) {
        blank = true;
    } else {
        t.unknownNames += names.count(name) ? 0 : 1;
    }
    // A placeholder is well formed but has no number to add to the range of counts.
    if (count == "num1" || count == "num2") {
        placeholder = true;
    } else if (isInteger(count)) {
        t.counts.add(std::stoll(count));
    } else {
        return false;
    }
    return true;
}

// A recipe lists its stations first, one to a line, then its ingredients. "Anvil CR LF Rope[3] CR
// LF Bar[2] CR LF" counts one station and two ingredients.
void tallyRecipe(const std::string &text, const std::set<std::string> &names, RecipeTally &t) {
    t.bytes.add(static_cast<std::int64_t>(text.size()));
    bool clean = true;
    std::vector<std::string> ls = lines(text, clean);
    t.unclean += clean ? 0 : 1;
    // A closing CR LF leaves an empty last piece, which is dropped so that it is not taken for a
    // line of the recipe.
    if (ls.back().empty()) {
        ls.pop_back();
    } else {
        ++t.malformed; // the last line must end with CR LF too
    }
    std::size_t i = 0;
    int stationLines = 0;
    // Lines are stations until the first one that ends in "]"; from there on a line without it is
    // a malformed ingredient. An empty line among the stations counts as a station, and as an
    // unknown name, because the name set holds no empty string.
    while (i < ls.size() && (ls[i].empty() || ls[i].back() != ']')) {
        ++stationLines;
        t.unknownNames += names.count(ls[i]) ? 0 : 1;
        ++i;
    }
    int ingredientLines = 0;
    bool placeholder = false, blank = false;
    for (; i < ls.size(); ++i) {
        if (tallyIngredient(ls[i], names, t, placeholder, blank)) {
            ++ingredientLines;
        } else {
            ++t.malformed;
        }
    }
    if (stationLines <= 2) {
        ++t.stations[stationLines];
    } else {
        ++t.moreStations;
    }
    t.ingredients.add(ingredientLines);
    // Counts the recipe once, however many of its lines have a placeholder; the nameless count
    // works the same way.
    t.placeholders += placeholder ? 1 : 0;
    t.blankNames += blank ? 1 : 0;
}

// Records with an empty recipe are left out altogether and do not appear as recipes without
// station. Unknown names are counted per mention, stations and ingredients together, so one
// missing name used in five lines adds 5.
void measureRecipes(const std::vector<ChunkRecord> &records, const std::set<std::string> &names,
                    Figures &f) {
    RecipeTally t;
    for (const ChunkRecord &r : records) {
        if (!at(r, Field::recipe).empty()) {
            tallyRecipe(at(r, Field::recipe), names, t);
        }
    }
    f["min bytes " + pos(Field::recipe)] = t.bytes.min;
    f["max bytes " + pos(Field::recipe)] = t.bytes.max;
    f["recipes without station"] = t.stations[0];
    f["recipes with one station"] = t.stations[1];
    f["recipes with two stations"] = t.stations[2];
    f["recipes with more stations"] = t.moreStations;
    f["min ingredient lines"] = t.ingredients.min;
    f["max ingredient lines"] = t.ingredients.max;
    f["min ingredient count"] = t.counts.min;
    f["max ingredient count"] = t.counts.max;
    f["recipes with placeholder counts"] = t.placeholders;
    f["recipes with a nameless ingredient"] = t.blankNames;
    f["malformed recipe lines"] = t.malformed;
    f["recipe names of no item"] = t.unknownNames;
    f["recipes with a lone CR or LF"] = t.unclean;
}

void measureIcons(const std::vector<ChunkRecord> &records, Figures &f) {
    std::set<std::pair<int, int>> sizes;
    // Keyed by the complete image bytes, so two icons are the same only if their files are
    // identical.
    std::map<std::string, int> uses;
    MinMax w, h, bytes;
    std::int64_t bad = 0;
    for (const ChunkRecord &r : records) {
        const std::string &icon = at(r, Field::icon);
        PngShape s = pngShape(icon);
        // An empty icon counts as badly formed, enters the sizes as 0 by 0 and is one of the
        // distinct icons.
        bad += s.wellFormed ? 0 : 1;
        sizes.insert({s.width, s.height});
        w.add(s.width);
        h.add(s.height);
        bytes.add(static_cast<std::int64_t>(icon.size()));
        ++uses[icon];
    }
    std::int64_t twice = 0, more = 0;
    for (const auto &[image, count] : uses) {
        // Counts images, not records: uses A, A, B, B, B give one used twice, one used more than
        // twice and two distinct icons.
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

// Measures the one record that is expected to have an icon and nothing else. The icon is kept out
// of the count, so a record of that kind gives 0 filled chunks.
void measureBlankRecord(const ChunkRecord &r, Figures &f) {
    std::int64_t filled = 0;
    for (const FieldSchema &schema : recordSchema()) {
        const auto field = static_cast<Field>(schema.position);
        filled += (field != Field::icon && !at(r, field).empty()) ? 1 : 0;
    }
    const PngShape s = pngShape(at(r, Field::icon));
    f["id 0 chunks filled besides the icon"] = filled;
    f["id 0 icon bytes"] = static_cast<std::int64_t>(at(r, Field::icon).size());
    f["id 0 icon width"] = s.width;
    f["id 0 icon height"] = s.height;
}

// The blank record, id 0, and the masterwork variants with negative ids.
void measureIds(const std::vector<ChunkRecord> &records, Figures &f) {
    for (const char *name : {"id 0 chunks filled besides the icon", "id 0 icon bytes",
                             "id 0 icon width", "id 0 icon height"}) {
        // Sets the keys beforehand so that they exist in any case; -1 remains when there are fewer
        // than 49 records and so none with id 0.
        f[name] = -1;
    }
    std::int64_t namelessOthers = 0, negativesWithoutRecipe = 0, negativesWithoutName = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ChunkRecord &r = records[i];
        // The id comes from the index alone: 0 gives -48, 48 gives 0 and 50 gives 2. Dropping or
        // inserting a record shifts the ids after it.
        const int id = kFirstId + static_cast<int>(i);
        if (id == 0) {
            measureBlankRecord(r, f);
            // Keeps the blank record out of the counts of missing names.
            continue;
        }
        // One missing name is enough. A negative id without both names enters two figures, the one
        // for negative ids and the one for records other than id 0.
        const bool nameless = at(r, Field::englishName).empty() || at(r, Field::name).empty();
        namelessOthers += nameless ? 1 : 0;
        if (id < 0) {
            negativesWithoutName += nameless ? 1 : 0;
            negativesWithoutRecipe += at(r, Field::recipe).empty() ? 1 : 0;
        }
    }
    f["records other than id 0 without both names"] = namelessOthers;
    f["negative ids without names"] = negativesWithoutName;
    f["negative ids without recipe"] = negativesWithoutRecipe;
}

} // namespace

// Accepts an empty list of records: counts are then 0, and the ranges show the starting limits of
// MinMax.
std::map<std::string, std::int64_t> measureFigures(const std::vector<ChunkRecord> &records) {
    Figures f;
    measureChunks(records, f);
    measureValueKinds(records, f);
    measurePairings(records, f);
    measureDescriptions(records, f);
    std::set<std::string> chineseNames = measureNames(records, f);
    measureRecipes(records, chineseNames, f);
    measureIcons(records, f);
    measureIds(records, f);
    return f;
}
