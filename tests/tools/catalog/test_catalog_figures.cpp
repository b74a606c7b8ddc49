// The built item data block against every figure of the shipped catalog, and against the
// rules that make it read as a real game's data.

#include "catalog_figures.h"
#include "data/item_data_resource.h"

#include <QTest>

#include <iconv.h>
#include <png.h>

#include <functional>
#include <iterator>
#include <span>

namespace {

// The function-local static parses the linked block on the first call, and later calls return the
// same vector by reference, so the slots can walk the records repeatedly without parsing again.
const std::vector<ChunkRecord> &blockRecords() {
    // The block as the program links it in.
    static const std::vector<ChunkRecord> kRecords = [] {
        // itemDataBlock() gives a view of the bytes. They are copied into a vector because that is
        // what recordsOfBlock() is given here.
        std::span<const std::uint8_t> span = itemDataBlock();
        return recordsOfBlock(std::vector<std::uint8_t>(span.begin(), span.end()));
    }();
    return kRecords;
}

// Measured once and kept: figures() runs once per table row, and without the static each of its
// rows would measure the whole block again.
const std::map<std::string, std::int64_t> &measured() {
    static const std::map<std::string, std::int64_t> kMeasured = measureFigures(blockRecords());
    return kMeasured;
}

// Two-digit form of a position, as the figure names spell it: 3 gives "p03" and 12 gives "p12". A
// different padding here would leave the rows without a match in measured().
std::string pos(int p) {
    return (p < 10 ? "p0" : "p") + std::to_string(p);
}

// A field is absent when its chunk is empty. The text "0" is not empty, so a value of zero counts
// as present. Positions count from 1, as in the tables below.
bool has(const ChunkRecord &r, int p) {
    return !r[p].empty();
}

} // namespace

// Qt Test runs a slot named with _data first and then calls its partner once per row. The slots
// share the parsed records and change nothing in them.
class TestCatalogFigures : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots, and a failure here skips them. The count also guarantees that
    // index 48, which iconsDecode() takes for id 0, exists.
    void initTestCase() { QCOMPARE(blockRecords().size(), std::size_t(3650)); }

    void figures_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<qint64>("expected");
        // The name serves twice: as the row's tag in the test report and as the key that figures()
        // looks up in measured().
        auto row = [](const std::string &figure, qint64 expected) {
            QTest::newRow(figure.c_str()) << QString::fromStdString(figure) << expected;
        };
        // The block and its chunk stream.
        row("block bytes", 2559515);
        // Eight bytes fewer than the block. It is also four length bytes for each chunk plus the
        // payloads: 153300 * 4 + 1946307 = 2559507.
        row("stream bytes", 2559507);
        row("records", 3650);
        // 3650 records of 42 chunks each. Empty positions still take a chunk, so the number does
        // not depend on the content.
        row("chunks", 153300);
        // Leaves 153300 - 128459 = 24841 filled chunks, which is the sum of the filled table
        // below. A change to one of them has to be matched in the other.
        row("empty chunks", 128459);
        row("payload bytes", 1946307);
        row("png payload bytes", 1772566);
        // How many records fill each position.
        const int filled[43] = {0,   44,   3650, 845,  0,   1260, 44, 18,   78,  2061, 189,
                                61,  3649, 3649, 1622, 34,  123,  17, 575,  110, 209,  1622,
                                180, 135,  98,   12,   220, 426,  26, 29,   2,   21,   1116,
                                103, 806,  22,   33,   34,  38,   33, 1587, 35,  25};
        // Starts at 1 because filled[0] is padding that lets the index be the position. Position 4
        // is expected to be empty throughout, and positions 12 and 13 are filled in 3649 records,
        // all but one.
        for (int p = 1; p <= 42; ++p)
            row("filled " + pos(p), filled[p]);
        // Kinds and value ranges of the integer positions; the five irregular values.
        struct Range {
            // Limits are inclusive and are values that really occur, as they are compared with the
            // measured minimum and maximum. The fraction table reuses the type with lo and hi in
            // thousandths.
            int p;
            qint64 lo, hi;
            int irregular;
        };
        // The last number of an entry is how many irregular values the position holds. It is 1 for
        // positions 9, 19, 22, 24 and 40, which makes the five, and 0 for the rest.
        const Range integers[] = {
            {1, 7, 35, 0},      {5, 0, 10, 0},    {6, 35, 230, 0}, {7, 2, 20, 0},   {8, 2, 40, 0},
            {9, 0, 5000000, 1}, {15, 25, 100, 0}, {18, 0, 350, 0}, {19, 0, 134, 1}, {20, 0, 34, 0},
            {21, 1, 333, 0},    {22, 0, 193, 1},  {23, 0, 194, 0}, {24, 1, 190, 1}, {28, 2, 17, 0},
            {29, 2, 18, 0},     {30, 1, 1, 0},    {33, 1, 224, 0}, {34, 0, 414, 0}, {36, 2, 15, 0},
            {39, 2, 15, 0},     {40, 4, 90, 1},   {42, 20, 100, 0}};
        for (const Range &r : integers) {
            row("min " + pos(r.p), r.lo);
            row("max " + pos(r.p), r.hi);
            row("irregular " + pos(r.p), r.irregular);
            row("malformed " + pos(r.p), 0);
        }
        // A position with a single irregular value has that value's length as its minimum, so
        // these rows pin the length of each of the five.
        row("irregular min length p09", 18);
        row("irregular min length p19", 19);
        row("irregular min length p22", 20);
        row("irregular min length p24", 18);
        row("irregular min length p40", 17);
        row("irregular max length p40", 17);
        row("irregular max length p22", 20);
        for (int p : {19, 22, 23, 33})
            row("repeated values " + pos(p), 0);
        // Fractions, in thousandths.
        const Range fractions[] = {{25, 50, 170, 0}, {31, 50, 150, 0}, {35, 60, 150, 0},
                                   {37, 20, 220, 0}, {38, 20, 160, 0}, {41, 20, 160, 0},
                                   {27, 0, 20000, 0}};
        // Thousandths keep the comparison in whole numbers: 50 to 170 for position 25 stands for
        // 0.05 to 0.17. Position 27 reaches 20000, which is 20.
        for (const Range &r : fractions) {
            row("min thousandths " + pos(r.p), r.lo);
            row("max thousandths " + pos(r.p), r.hi);
            row("malformed " + pos(r.p), 0);
        }
        // Position 27 takes both forms, and the two counts add up to its filled count: 232 + 194 =
        // 426.
        row("knockback integers", 232);
        row("knockback fractions", 194);
        row("flags other than true", 0);
        row("text payloads with a zero byte", 0);
        // Positions that go together.
        row("records with only one of recipe and yield", 0);
        row("records where p36 and p39 differ", 0);
        // This row and the next belong together: 17 records fill the four positions, and in the
        // same number of records the four hold one value, so none of them mixes values. The pair
        // for p37, p41 and p38 works the same way with 18.
        row("records filling p28 p36 p29 p39", 17);
        row("records filling p28 p36 p29 p39 with one value", 17);
        row("records filling p37 p41 p38", 18);
        row("records filling p37 p41 p38 with one value", 18);
        row("records filling p28 and p37", 17);
        // Descriptions and line breaks.
        row("min bytes p03", 8);
        row("max bytes p03", 78);
        row("two-line descriptions", 142);
        row("descriptions of another shape", 0);
        row("descriptions ending in a space", 2);
        row("texts with a lone CR or LF", 0);
        // Recipes.
        row("min bytes p14", 9);
        row("max bytes p14", 274);
        // The four station rows split the recipes between them: 313 + 1301 + 8 + 0 = 1622, the
        // filled count of position 14.
        row("recipes without station", 313);
        row("recipes with one station", 1301);
        row("recipes with two stations", 8);
        row("recipes with more stations", 0);
        row("min ingredient lines", 1);
        row("max ingredient lines", 12);
        row("min ingredient count", 1);
        row("max ingredient count", 3996);
        row("recipes with placeholder counts", 25);
        row("recipes with a nameless ingredient", 5);
        row("malformed recipe lines", 0);
        row("recipe names of no item", 0);
        row("recipes with a lone CR or LF", 0);
        // Names.
        row("min bytes p12", 2);
        row("max bytes p12", 34);
        row("min bytes p13", 2);
        row("max bytes p13", 25);
        row("plain ASCII names p13", 31);
        row("English names not ASCII", 0);
        row("names with a line break", 0);
        // Icons.
        row("icons of another shape", 0);
        row("distinct icon sizes", 346);
        row("min icon width", 8);
        row("max icon width", 74);
        row("min icon height", 6);
        row("max icon height", 112);
        row("min icon bytes", 122);
        row("max icon bytes", 2345);
        // Agrees with the next row: 3601 different icons, 49 of them used a second time, give 3601
        // + 49 = 3650 records.
        row("distinct icons", 3601);
        row("icons used twice", 49);
        row("icons used more than twice", 0);
        // The blank record and the negative ids.
        row("id 0 chunks filled besides the icon", 0);
        row("id 0 icon bytes", 122);
        row("id 0 icon width", 16);
        row("id 0 icon height", 16);
        row("records other than id 0 without both names", 0);
        row("negative ids without names", 0);
        row("negative ids without recipe", 0);
    }

    void figures() {
        QFETCH(QString, figure);
        QFETCH(qint64, expected);
        // Looked up with find() so that a name measureFigures() does not produce fails with its
        // own message and is not mistaken for a figure of zero.
        auto found = measured().find(figure.toStdString());
        QVERIFY2(found != measured().end(), "figure not measured");
        QCOMPARE(qint64(found->second), expected);
    }

    // Every text is valid GBK; every icon decodes; the blank icon is fully transparent.
    void textsAreGbk() {
        iconv_t decoder = iconv_open("UTF-8", "GBK");
        QVERIFY(decoder != reinterpret_cast<iconv_t>(-1));
        int bad = 0;
        for (const ChunkRecord &r : blockRecords())
            for (int p = 1; p <= 42; ++p) {
                // Position 2 holds the PNG bytes, which are not text.
                if (p == 2 || r[p].empty())
                    continue;
                std::string in = r[p];
                // Three bytes of UTF-8 for each byte of GBK is enough room for the longest result,
                // so a failed conversion means bad input and not a full buffer.
                std::string out(in.size() * 3, '\0');
                char *inPtr = in.data();
                char *outPtr = out.data();
                std::size_t inLeft = in.size(), outLeft = out.size();
                // Called without buffers, iconv() returns the decoder to its initial state, so a
                // text that failed cannot affect the next one.
                iconv(decoder, nullptr, nullptr, nullptr, nullptr);
                if (iconv(decoder, &inPtr, &inLeft, &outPtr, &outLeft) ==
                    static_cast<std::size_t>(-1))
                    ++bad;
            }
        // Closed before the comparison, because a failing QCOMPARE returns from the slot at once.
        iconv_close(decoder);
        QCOMPARE(bad, 0);
    }

    void iconsDecode() {
        int failed = 0;
        for (std::size_t i = 0; i < blockRecords().size(); ++i) {
            const std::string &png = blockRecords()[i][2];
            png_image image{};
            // libpng's simplified reader needs a zeroed structure with the version set before the
            // first call.
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
                ++failed;
                continue;
            }
            // Set between the two read calls: PNG_IMAGE_SIZE depends on the format, and the final
            // read converts the pixels to it, four bytes each.
            image.format = PNG_FORMAT_RGBA;
            std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
            if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
                ++failed;
                continue;
            }
            bool anyVisible = false, anyAlpha = false;
            // Alpha is the fourth byte of a pixel, so the walk goes 3, 7, 11 and so on. A 16 by 16
            // icon has 1024 bytes and 256 alpha values.
            for (std::size_t k = 3; k < pixels.size(); k += 4) {
                anyVisible = anyVisible || pixels[k] != 0;
                anyAlpha = true;
            }
            // Index 48 is id 0 because the block starts at id -48 and ids ascend by one.
            const bool blank = i == 48; // id 0
            if (!anyAlpha || anyVisible == blank)
                ++failed; // the blank shows nothing, every other icon shows something
        }
        QCOMPARE(failed, 0);
    }

    // Fields agree with what an item is, as players of the game expect.
    void itemsAreConsistent_data() {
        QTest::addColumn<int>("rule");
        // The order must match the rules vector in itemsAreConsistent(): a row carries only its
        // index, so a rule added in one place without the other would run under the wrong name.
        const char *names[] = {"tools are melee weapons with damage and use time",
                               "blocks and walls are consumable and used",
                               "armour slots come with no damage class",
                               "mana is spent by magic and summoning only",
                               "every magic or summoning weapon costs mana",
                               "weapons have damage, knockback and use time",
                               "a whole damage bonus comes with a fraction one",
                               "accessories take no equipment slot",
                               "crafted items have a positive yield",
                               "buffs are granted by usable items"};
        for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }

    void itemsAreConsistent() {
        QFETCH(int, rule);
        // A rule returns true when the record obeys it. Most have the form "not A, or B", so a
        // record without the field in question passes.
        const std::vector<std::function<bool(const ChunkRecord &)>> rules = {
            [](const ChunkRecord &r) {
                // Any one of the three tool positions, 6, 1 or 15, is enough to demand the melee
                // flag, a damage and a use time.
                return !(has(r, 6) || has(r, 1) || has(r, 15)) ||
                       (r[10] == "true" && has(r, 18) && has(r, 40));
            },
            [](const ChunkRecord &r) {
                return !(has(r, 34) || has(r, 33)) || (r[32] == "true" && has(r, 40));
            },
            [](const ChunkRecord &r) {
                return !(has(r, 22) || has(r, 23) || has(r, 19)) ||
                       !(has(r, 10) || has(r, 11) || has(r, 16) || has(r, 17));
            },
            [](const ChunkRecord &r) { return !has(r, 8) || r[11] == "true" || r[17] == "true"; },
            [](const ChunkRecord &r) { return !(r[11] == "true" || r[17] == "true") || has(r, 8); },
            [](const ChunkRecord &r) {
                return !(has(r, 10) || has(r, 11) || has(r, 16) || has(r, 17)) ||
                       (has(r, 18) && has(r, 27) && has(r, 40));
            },
            [](const ChunkRecord &r) {
                // One filled position out of 37, 41 and 38 is enough, and their values are not
                // compared with position 39.
                return !has(r, 39) || has(r, 37) || has(r, 41) || has(r, 38);
            },
            [](const ChunkRecord &r) {
                return r[26] != "true" || !(has(r, 22) || has(r, 23) || has(r, 19));
            },
            [](const ChunkRecord &r) { return !has(r, 21) || r[21] != "0"; },
            [](const ChunkRecord &r) { return !has(r, 24) || has(r, 40); },
        };
        int violations = 0;
        // Violations are counted over the whole block, so a failure reports how many records break
        // the rule.
        for (const ChunkRecord &r : blockRecords())
            violations += rules[static_cast<std::size_t>(rule)](r) ? 0 : 1;
        QCOMPARE(violations, 0);
    }
};

QTEST_GUILESS_MAIN(TestCatalogFigures)
#include "test_catalog_figures.moc"
