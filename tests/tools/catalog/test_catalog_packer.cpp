// The packer: a good catalog gives exactly the expected block, every field
// lands in its chunk position, and a catalog with one fault is refused with a
// message naming the item, the field and the fault.

#include "catalog_packer.h"
#include "png_builder.h"
#include "tests/support/test_streams.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// The build passes the folder in as SMALL_CATALOG. Tests that change something work on a
// TestCatalog copy, so this folder stays the same for all of them.
const fs::path kSmallCatalog = SMALL_CATALOG;
constexpr int kFirstId = -2;
constexpr int kLastId = 2;
// Leaves the lookup at its default. hostileCatalogIsRefused() copies these options to ask for the
// other lookup.
const PackOptions kSmallIds{kFirstId, kLastId};

// A file that cannot be opened gives an empty vector and no error, so a comparison with expected
// bytes is what reveals it.
std::vector<std::uint8_t> readBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same as readBytes() for callers that want to search or split text. Binary mode keeps line
// ends as they are on disk.
std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the small catalog in a temporary folder, to be edited by a test.
class TestCatalog {
public:
    TestCatalog() {
        fs::copy(kSmallCatalog, folder(), fs::copy_options::recursive);
        std::string text = readText(kSmallCatalog / "items.jsonl");
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // The folder lives as long as the object: QTemporaryDir deletes it on destruction, so a path
    // taken from here must not be used after that.
    fs::path folder() const { return dir_.path().toStdString(); }
    // A folder beside the catalog, for files that lie outside it.
    fs::path outside() const { return outsideDir_.path().toStdString(); }

    // Gives the index in lines, from 0, so one less than the line number in a message. Lines are
    // parsed from the top until the id matches, which means that a line broken earlier in the file
    // makes the parser throw. Look an item up before breaking a line above it.
    std::size_t lineOf(int id) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (Json::parse(lines[i]).value("id", 9999) == id) {
                return i;
            }
        }
        // A wrong id in a test stops it here and does not silently leave the catalog unedited.
        throw std::runtime_error("no item " + std::to_string(id));
    }

    // Changes one record in memory only; save() or pack() brings it to disk. The record is parsed,
    // changed and written back as one line, and Json is an ordered type, so the other fields keep
    // their places.
    void edit(int id, const std::function<void(Json &)> &change) {
        Json item = Json::parse(lines[lineOf(id)]);
        change(item);
        // dump() escapes control characters inside strings, so a value with a line break still
        // takes one line of the file.
        lines[lineOf(id)] = item.dump();
    }

    // Writes to disk at once, unlike edit(), which waits for save(). The path is relative to the
    // catalog folder, and an existing file is replaced.
    void writeIcon(const std::string &path, const std::vector<std::uint8_t> &bytes) const {
        std::ofstream out(folder() / path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // Writes the records, or items when it is set, into the existing items.jsonl. The command line
    // tests need it because the program reads the folder and knows nothing of this object.
    void save() const {
        // Leaves a folder or a removed file as the test made it. A link to a regular file passes
        // this check, so the text is then written through the link to the file outside.
        if (!fs::is_regular_file(folder() / "items.jsonl")) {
            return; // a test made it something else
        }
        std::ofstream out(folder() / "items.jsonl", std::ios::binary);
        // Tests whether a text was set, not whether it has content: setItems("") produces an empty
        // file.
        if (items) {
            out << *items;
            return;
        }
        for (const std::string &line : lines) {
            out << line << '\n';
        }
    }

    // Saves first, so edits still in memory take part. The files stay on disk afterwards, and
    // hostileCatalogIsRefused() packs the same folder again.
    PackResult pack() const {
        save();
        return packCatalog(folder(), kSmallIds);
    }

    // Records in file order without their line ends. Public so that tests can drop, repeat or add
    // whole lines.
    std::vector<std::string> lines;
    std::optional<std::string> items; // written as items.jsonl instead of the lines

private:
    // Two separate temporary folders, so nothing in outside() lies beneath folder().
    QTemporaryDir dir_;
    QTemporaryDir outsideDir_;
};

using CatalogEdit = std::function<void(TestCatalog &)>;

// Returns an edit to be applied later: the data functions build their rows before any TestCatalog
// exists. The outer lambda captures by value because key and value would otherwise be gone by
// then. The field is added if missing and replaced if present.
CatalogEdit setField(int id, const std::string &key, const Json &value) {
    return [=](TestCatalog &catalog) {
        catalog.edit(id, [&](Json &item) { item[key] = value; });
    };
}

// Counterpart of setField() for tests of a missing field. Erasing a key the record does not have
// changes nothing.
CatalogEdit removeField(int id, const std::string &key) {
    return [=](TestCatalog &catalog) {
        catalog.edit(id, [&](Json &item) { item.erase(key); });
    };
}

// Puts in raw text, unchecked, for lines that a Json object cannot hold or write: a key written
// twice, a number that overflows, broken JSON or very deep nesting.
CatalogEdit replaceLine(int id, const std::string &text) {
    return [=](TestCatalog &catalog) {
        catalog.lines[catalog.lineOf(id)] = text;
    };
}

// Writes the bytes under a new name and points the item at it, so the catalog's own icons keep
// their content. The name is fixed, so a second use in the same catalog replaces the first icon.
CatalogEdit setIcon(int id, const std::vector<std::uint8_t> &png) {
    return [=](TestCatalog &catalog) {
        catalog.writeIcon("icons/edited.png", png);
        catalog.edit(id, [](Json &item) { item["icon"] = "icons/edited.png"; });
    };
}

// Starts from the default PngParts and lets the caller spoil one thing. The PNG is built here,
// while the table is filled; the edit that is returned only stores the finished bytes.
CatalogEdit setIcon(int id, const std::function<void(PngParts &)> &change) {
    PngParts parts;
    change(parts);
    return setIcon(id, buildPng(parts));
}

// Item 1's icon becomes the file at path, which make() creates.
CatalogEdit setIconFile(const std::string &path,
                        const std::function<void(const TestCatalog &, const fs::path &)> &make) {
    // make() gets the full path and creates the file, link or folder, while the record gets the
    // relative path. The path is used as given, which lets rows try names with line breaks or
    // special characters.
    return [=](TestCatalog &catalog) {
        make(catalog, catalog.folder() / path);
        catalog.edit(1, [&](Json &item) { item["icon"] = path; });
    };
}

// Replaces the whole file. The lines stay in the object but are not written until items is reset.
CatalogEdit setItems(const std::string &text) {
    return [=](TestCatalog &catalog) {
        catalog.items = text;
    };
}

// Item 1 with the given JSON text as the value of field; Json cannot hold it
// when it nests deeper than its writer recurses.
std::string itemOneWith(const std::string &field, const std::string &valueText) {
    // The names and the icon are good, so the field under test is the fault. With "value" and
    // 1e400 the line ends in ,"value":1e400}.
    return R"({"id":1,"icon":"icons/slate_brick.png","englishName":"Slate Brick","name":"Xy",")" +
           field + "\":" + valueText + "}";
}

// Valid JSON of arrays within arrays: nested(3) is [[[]]].
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Longest message a hostile value may produce: the text around an excerpt.
constexpr std::size_t kLongestMessage = 800;

// The payloads of the chunks of record index (from 0) of a block.
std::vector<std::string> recordChunks(const std::vector<std::uint8_t> &block, int index) {
    // The result counts from 0 and positions count from 1, so position p is at index p - 1 and the
    // icon at index 1. Call it with the block of a catalog that packed without problems: a refused
    // one gives an empty block, and the walk reads lengths straight from the bytes.
    std::vector<std::string> chunks;
    // The chunk stream starts after the first eight bytes of the block.
    std::size_t pos = 8;
    // Chunks differ in length, so the way to a record leads through the ones before it. For record
    // 3 the loop passes chunks 0 to 125 and keeps 126 to 167.
    for (int chunk = 0; chunk < 42 * (index + 1); ++chunk) {
        // The length is stored with its lowest byte first. The top byte is made unsigned before
        // the shift because a byte promotes to int, where a value of 128 or more shifted by 24
        // would not fit.
        std::uint32_t length = block[pos] | block[pos + 1] << 8 | block[pos + 2] << 16 |
                               std::uint32_t(block[pos + 3]) << 24;
        if (chunk >= 42 * index) {
            chunks.emplace_back(block.begin() + pos + 4, block.begin() + pos + 4 + length);
        }
        // Four length bytes and the payload. An empty position has length 0 and still moves the
        // walk on by four.
        pos += 4 + length;
    }
    return chunks;
}

// Reads from the small catalog itself, not from a test's copy, so the expected bytes do not depend
// on what the test edited.
std::string iconBytes(const std::string &file) {
    std::vector<std::uint8_t> bytes = readBytes(kSmallCatalog / "icons" / file);
    return {bytes.begin(), bytes.end()};
}

// One problem a line. An empty list gives an empty text, so comparing with QString() checks for
// success and prints the problems when it fails.
QString joined(const std::vector<std::string> &problems) {
    QString text;
    for (const std::string &problem : problems) {
        text += QString::fromStdString(problem) + u"\n"_s;
    }
    return text;
}

} // namespace

// Lets QTest store the type in a table column and QFETCH read it back.
Q_DECLARE_METATYPE(CatalogEdit)

using PositionValues = QMap<int, QByteArray>;

// Slots with _data fill a table for the slot of the same name. Tests that edit create their own
// TestCatalog, so one row's changes cannot reach the next. Some slots call packCatalog() directly,
// others start the built program, and hostileCatalogIsRefused() does both.
class TestCatalogPacker : public QObject {
    Q_OBJECT

private slots:
    void goodCatalogPacksToExpectedBytes();
    void fieldGoesToItsPosition_data();
    void fieldGoesToItsPosition();
    void sharedIconIsWrittenForEachRecord();
    void badCatalogIsRefused_data();
    void badCatalogIsRefused();
    void problemsOfSeveralItemsAreAllReported();
    void hostileCatalogIsRefused_data();
    void hostileCatalogIsRefused();
    void problemsBeyondTheKeptOnesAreCounted();
    void filesAtTheirSizeLimitAreRead();
    void commandWritesBlockAndDependencies();
    void commandRefusesBadCatalogAndRemovesOldBlock();
    void commandChecksItsArguments_data();
    void commandChecksItsArguments();
};

void TestCatalogPacker::goodCatalogPacksToExpectedBytes() {
    // The small catalog's values, written out as GBK bytes by hand.
    const std::vector<RecordPayloads> records = {
        {{1, "8"},
         {2, iconBytes("copper_picksaw.png")},
         {3, "\xc4\xdc\xcd\xda\xbf\xaa\xc6\xd5\xcd\xa8\xb5\xc4\xca\xaf\xbf\xe9\r\n"
             "\xce\xd5\xb1\xfa\xc9\xcf\xb3\xa4\xd7\xc5\xc7\xe0\xcc\xa6"},
         {5, "1"},
         {6, "40"},
         {7, "4"},
         {9, "520"},
         {10, "true"},
         {12, "Mossy Copper Picksaw"},
         {13, "\xcc\xa6\xcd\xad\xb8\xe4\xbe\xe2"},
         {14, "\xcc\xfa\xd5\xe8\r\n\xb9\xa4\xd7\xf7\xcc\xa8\r\n\xcd\xad\xb6\xa7[12]\r\n"
              "\xc4\xbe\xb2\xc4[4]\r\n"},
         {18, "6"},
         {21, "1"},
         {27, "2.5"},
         {30, "1"},
         {40, "21"}},
        {{2, iconBytes("thornberry_tonic.png")},
         {3, "\xc2\xd4\xce\xa2\xbb\xd8\xb8\xb4\xc9\xfa\xc3\xfc "},
         {5, "1"},
         {9, "basePrice*2+sellFee"},
         {12, "Thornberry Tonic"},
         {13, "\xb4\xcc\xdd\xae\xd2\xa9\xbc\xc1"},
         {14, "\xc6\xbf\xd7\xb0\xcb\xae[num1]\r\n\xb4\xcc\xdd\xae[num2]\r\n[3]\r\n"},
         {21, "2"},
         {24, "12"},
         {32, "true"},
         {40, "17"}},
        {{2, iconBytes("blank.png")}},
        {{2, iconBytes("slate_brick.png")},
         {5, "0"},
         {9, "0"},
         {12, "Slate Brick"},
         {13, "\xb0\xe5\xd1\xd2\xd7\xa9"},
         {32, "true"},
         {34, "7"},
         {40, "15"}},
        {{2, iconBytes("bramble_helm.png")},
         {5, "2"},
         {9, "4500"},
         {12, "Bramble Helm"},
         {13, "\xbe\xa3\xbc\xac\xcd\xb7\xbf\xf8"},
         {20, "4"},
         {22, "3"},
         {25, "0.05"},
         {28, "4"},
         {29, "4"},
         {31, "0.05"},
         {35, "0.06"},
         {36, "4"},
         {37, "0.04"},
         {38, "0.04"},
         {39, "4"},
         {41, "0.04"},
         {42, "20"}},
    };
    // Packs the shared folder itself, as nothing is edited. The expected records above stand in id
    // order from -2 to 2 and list only filled positions; the third, id 0, has nothing but its
    // icon.
    PackResult result = packCatalog(kSmallCatalog, kSmallIds);
    // Compared before the bytes, so a refused catalog shows its messages and not a difference at
    // byte 0.
    QCOMPARE(joined(result.problems), QString());
    const std::vector<std::uint8_t> expected = blockOf(chunkStream(records));
    // Given both ends, mismatch() also stops where the shorter range ends, so blocks of different
    // length can be compared.
    const auto [differs, wanted] =
        std::mismatch(result.block.begin(), result.block.end(), expected.begin(), expected.end());
    // Both iterators must have reached their ends. Checking one alone would accept a block that is
    // a mere beginning of the other.
    QVERIFY2(differs == result.block.end() && wanted == expected.end(),
             qPrintable(u"first difference at byte %1 of %2"_s.arg(differs - result.block.begin())
                            .arg(expected.size())));
}

void TestCatalogPacker::fieldGoesToItsPosition_data() {
    // The fields of a row are a JSON object as text, merged into item 1 by the test.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<PositionValues>("expected");
    // Expected values are keyed by chunk position, from 1. A position the row does not name is
    // expected to be empty.
    auto row = [](const char *name, const char *fields, PositionValues expected) {
        QTest::newRow(name) << QByteArray(fields) << expected;
    };
    // Many of the numbers sit on the edge of their range, such as 7 for axePower, where 6 is
    // refused in badCatalogIsRefused_data(). These rows thus show that the limits themselves are
    // accepted.
    row("axePower", R"({"axePower":"7"})", {{1, "7"}});
    row("description", R"({"description":"Cut from slate"})", {{3, "Cut from slate"}});
    row("rarity", R"({"rarity":"10"})", {{5, "10"}});
    row("pickPower", R"({"pickPower":"35"})", {{6, "35"}});
    row("crit", R"({"crit":"20"})", {{7, "20"}});
    row("manaCost", R"({"manaCost":"40"})", {{8, "40"}});
    row("value", R"({"value":"5000000"})", {{9, "5000000"}});
    row("isMelee", R"({"isMelee":true})", {{10, "true"}});
    row("isMagic", R"({"isMagic":true})", {{11, "true"}});
    // The two fields share a row because one without the other is refused. In the raw string \r\n
    // is a JSON escape; in the expected value it is the two bytes themselves.
    row("recipe and craftYield", R"({"recipe":"Anvil\r\nOre[3]\r\n","craftYield":"333"})",
        {{14, "Anvil\r\nOre[3]\r\n"}, {21, "333"}});
    row("hammerPower", R"({"hammerPower":"25"})", {{15, "25"}});
    row("isRanged", R"({"isRanged":true})", {{16, "true"}});
    row("isSummon", R"({"isSummon":true})", {{17, "true"}});
    row("damage", R"({"damage":"350"})", {{18, "350"}});
    row("legSlot", R"({"legSlot":"134"})", {{19, "134"}});
    row("defense", R"({"defense":"34"})", {{20, "34"}});
    row("headSlot", R"({"headSlot":"193"})", {{22, "193"}});
    row("bodySlot", R"({"bodySlot":"194"})", {{23, "194"}});
    row("buffId", R"({"buffId":"190"})", {{24, "190"}});
    row("manaCostReduction", R"({"manaCostReduction":"0.17"})", {{25, "0.17"}});
    row("isAccessory", R"({"isAccessory":true})", {{26, "true"}});
    row("knockback", R"({"knockback":"20"})", {{27, "20"}});
    // The digit at the end of a bonus name does not follow the chunk order: critBonus1, 3 and 2 go
    // to positions 28, 29 and 36, and damageBonus1, 3, 4 and 2 to 37, 38, 39 and 41.
    row("critBonus1", R"({"critBonus1":"17"})", {{28, "17"}});
    row("critBonus3", R"({"critBonus3":"18"})", {{29, "18"}});
    row("toolRange", R"({"toolRange":"1"})", {{30, "1"}});
    row("moveSpeedBonus", R"({"moveSpeedBonus":"0.15"})", {{31, "0.15"}});
    row("isConsumable", R"({"isConsumable":true})", {{32, "true"}});
    row("wallId", R"({"wallId":"224"})", {{33, "224"}});
    row("tileId", R"({"tileId":"414"})", {{34, "414"}});
    row("speedBonus", R"({"speedBonus":"0.15"})", {{35, "0.15"}});
    // Given together and with the same value, since the packer refuses a record where these two
    // differ or where one is missing.
    row("critBonus2 and damageBonus4", R"({"critBonus2":"15","damageBonus4":"15"})",
        {{36, "15"}, {39, "15"}});
    row("damageBonus1", R"({"damageBonus1":"0.22"})", {{37, "0.22"}});
    row("damageBonus3", R"({"damageBonus3":"0.16"})", {{38, "0.16"}});
    row("useSpeed", R"({"useSpeed":"90"})", {{40, "90"}});
    row("damageBonus2", R"({"damageBonus2":"0.16"})", {{41, "0.16"}});
    row("maxManaBonus", R"({"maxManaBonus":"100"})", {{42, "100"}});
    // 270 GBK bytes, 800 in UTF-8: the length that counts is the block's.
    const std::string euros = [] {
        std::string text;
        // 265 signs and the five bytes of "[1]\r\n" make the 270. A recipe may hold 274 bytes, so
        // a check that measured the UTF-8 form would wrongly refuse this one.
        for (int i = 0; i < 265; ++i) {
            text += "€";
        }
        return text;
    }();
    // GBK writes the euro sign as the single byte 0x80 here, which is why the expected payload
    // repeats that byte 265 times.
    QTest::newRow("recipe of one-byte GBK characters")
        << QByteArray::fromStdString(R"({"recipe":")" + euros + R"([1]\r\n","craftYield":"1"})")
        << PositionValues{{14, QByteArray(265, '\x80') + "[1]\r\n"}, {21, "1"}};
}

// Item 1 is cut down to its icon and names, then given the fields of the row:
// the row's positions, and only they, are filled besides 2, 12 and 13.
void TestCatalogPacker::fieldGoesToItsPosition() {
    QFETCH(QByteArray, fields);
    QFETCH(PositionValues, expected);
    TestCatalog catalog;
    catalog.edit(1, [&](Json &item) {
        // Replaces the whole record, so no other field of item 1 can fill a position and hide a
        // misplaced one.
        item = Json{{"id", 1},
                    {"icon", "icons/slate_brick.png"},
                    {"englishName", "Slate Brick"},
                    {"name", "板岩砖"}};
        // Adds the row's fields to the four basic ones.
        item.update(Json::parse(fields.toStdString()));
    });
    PackResult result = catalog.pack();
    QCOMPARE(joined(result.problems), QString());
    // The icon and the two names are in the record for every row, so they are added here and the
    // table does not repeat them.
    expected.insert(2, QByteArray::fromStdString(iconBytes("slate_brick.png")));
    expected.insert(12, "Slate Brick");
    expected.insert(13, "\xb0\xe5\xd1\xd2\xd7\xa9");
    // Item 1 is record 1 - (-2) = 3, counted from 0.
    const std::vector<std::string> chunks = recordChunks(result.block, 1 - kFirstId);
    for (int position = 1; position <= 42; ++position) {
        // value() gives an empty array for a position that is not in the map, so a field that also
        // lands in a second place fails the test.
        QCOMPARE(QByteArray::fromStdString(chunks[position - 1]), expected.value(position));
    }
}

void TestCatalogPacker::sharedIconIsWrittenForEachRecord() {
    TestCatalog catalog;
    // Item 1 uses this file already, so two records now name the same icon.
    catalog.edit(2, [](Json &item) { item["icon"] = "icons/slate_brick.png"; });
    PackResult result = catalog.pack();
    QCOMPARE(joined(result.problems), QString());
    const std::string icon = iconBytes("slate_brick.png");
    // Index 1 is position 2, the icon. The block has no sharing: both records carry the full PNG.
    QVERIFY(recordChunks(result.block, 1 - kFirstId)[1] == icon);
    QVERIFY(recordChunks(result.block, 2 - kFirstId)[1] == icon);
}

void TestCatalogPacker::badCatalogIsRefused_data() {
    QTest::addColumn<CatalogEdit>("edit");
    QTest::addColumn<QString>("message");
    // The message is a part of the expected text, read as UTF-8 because some values are Chinese.
    // Rows often leave out the item or the end of the message where another row of the kind covers
    // it.
    auto row = [](const char *name, const CatalogEdit &edit, const char *message) {
        QTest::newRow(name) << edit << QString::fromUtf8(message);
    };
    using Pixels = PngParts::Pixels;

    // Numbers: form and range.
    row("integer above range", setField(2, "rarity", "11"),
        R"(item 2, field "rarity": "11" is out of range 0 to 10)");
    // One below the lowest allowed value; the row above goes one beyond the highest.
    row("integer below range", setField(-2, "axePower", "6"),
        R"(item -2, field "axePower": "6" is out of range 7 to 35)");
    row("integer range of one", setField(-2, "toolRange", "2"),
        R"(field "toolRange": "2" is out of range 1 to 1)");
    // The form is checked apart from the range: 06 would be an allowed damage if it were read as a
    // number.
    row("leading zero", setField(-2, "damage", "06"), R"(field "damage": "06" is not an integer)");
    row("sign", setField(2, "defense", "-1"), R"(field "defense": "-1" is not an integer)");
    row("space in number", setField(1, "tileId", " 7"),
        R"(field "tileId": " 7" is not an integer)");
    // Here the value is a bare JSON number. Numeric fields are written as JSON strings, so even a
    // value within the range is refused.
    row("JSON number", setField(2, "rarity", 2), R"(field "rarity": must be a JSON string, not 2)");
    // Three decimals are the most that pass as a fraction: 0.0400 fails by its form, while 0.151
    // and 0.019 below get as far as the range check.
    row("four decimals", setField(2, "damageBonus1", "0.0400"),
        R"(field "damageBonus1": "0.0400" is not a fraction)");
    row("no leading zero", setField(2, "speedBonus", ".06"),
        R"(field "speedBonus": ".06" is not a fraction)");
    // A fraction field takes no whole number. Knockback is different and takes both forms, as "20"
    // and "2.5" show in the good cases.
    row("integer for fraction", setField(2, "manaCostReduction", "1"),
        R"(field "manaCostReduction": "1" is not a fraction)");
    row("fraction above range", setField(2, "moveSpeedBonus", "0.151"),
        R"(field "moveSpeedBonus": "0.151" is out of range 0.05 to 0.15)");
    row("fraction below range", setField(2, "damageBonus2", "0.019"),
        R"(field "damageBonus2": "0.019" is out of range 0.02 to 0.16)");
    row("knockback above range", setField(-2, "knockback", "20.5"),
        R"(field "knockback": "20.5" is out of range 0 to 20)");
    row("knockback not a number", setField(-2, "knockback", "2.5x"),
        R"(field "knockback": "2.5x" is not an integer or a fraction)");

    // Irregular values.
    row("irregular value elsewhere", setField(-2, "damage", "basePrice*2+sellFee"),
        R"(field "damage": "basePrice*2+sellFee" is not an integer (digits only, no leading zero))");
    // Item -1 already has "basePrice*2+sellFee" in this field, and a second record with such a
    // value is refused. The message falls on the later of the two.
    row("second irregular value", setField(1, "value", "stackSize*3+bonus1"),
        R"(item 1, field "value": a second irregular value (item -1 holds one already)");
    // Put into item -1, in place of the one irregular value, so the row cannot trip the rule
    // against a second one. The text has 11 characters.
    row("irregular value too short", setField(-1, "value", "price*2+fee"),
        R"(field "value": "price*2+fee" is not an integer (digits only, no leading zero), nor an irregular value)");
    // 17 letters and no operator, so length alone does not make a value irregular.
    row("irregular value without operator", setField(-1, "value", "basePriceSellFeeX"),
        "nor an irregular value");
    // 18 characters with letters and operators, but the opening bracket is never closed.
    row("irregular value unbalanced", setField(-1, "value", "(basePrice*2+sellF"),
        "nor an irregular value");
    // Long enough and with an operator, but without a single letter.
    row("irregular value with a digit only", setField(-1, "value", "12345678901234567+8"),
        "nor an irregular value");

    // Flags.
    row("false flag", setField(-2, "isMelee", false),
        R"(item -2, field "isMelee": a flag is JSON true or absent, not false)");
    // The text "true" is what ends up in the block, yet the catalog must give the JSON value true.
    row("flag as text", setField(1, "isConsumable", "true"),
        R"(field "isConsumable": a flag is JSON true or absent, not "true")");

    // Texts.
    row("empty string", setField(-2, "description", ""),
        R"(field "description": empty string (leave the field out for no value))");
    // The packer knows this field but allows no value in it, hence a message of its own and not
    // "unknown field".
    row("drops", setField(2, "drops", "x"), R"(field "drops": must be absent)");
    row("unknown field", setField(2, "rarty", "1"), R"(item 2, field "rarty": unknown field)");
    // Written as a raw line because a Json object holds a key once. Both values are the same, so
    // the repetition itself is the fault.
    row("key written twice",
        replaceLine(1, R"({"id":1,"icon":"icons/slate_brick.png","englishName":"Slate Brick",)"
                       R"("name":"板岩砖","rarity":"0","rarity":"0"})"),
        R"(item 1, field "rarity": written twice)");
    row("English name not ASCII", setField(2, "englishName", "Bramblé Helm"),
        R"(field "englishName": the text "Bramblé Helm" holds a byte that is not ASCII)");
    row("name with line break", setField(2, "name", "荆棘\r\n头盔"),
        R"(field "name": the text "荆棘\r\n头盔" holds a line break)");
    // Descriptions may have a line break, but only as CR LF. A bare LF is refused and not
    // converted.
    row("lone LF", setField(-2, "description", "Digs through\nplain stone"),
        "holds a lone CR or LF (a line break is CR LF)");
    row("lone CR in recipe", setField(-2, "recipe", "Anvil\rOre[3]\r\n"),
        R"(field "recipe": the text "Anvil\rOre[3]\r\n" holds a lone CR or LF)");
    row("three lines", setField(-2, "description", "One line\r\ntwo lines\r\nthree"),
        R"(field "description": the text "One line\r\ntwo lines\r\nthree" holds more than 2 lines)");
    // The CR LF leaves a second line with nothing in it.
    row("description ends with line break", setField(-2, "description", "Digs stone\r\n"),
        "has an empty line (a line break belongs between two lines)");
    // Lengths are those of the GBK form: two characters of two bytes make 4, where UTF-8 would
    // have 6.
    row("description too short", setField(-2, "description", "短句"),
        R"(field "description": the text "短句" is 4 bytes long, not 8 to 78)");
    row("description too long", setField(-2, "description", std::string(79, 'd')),
        "is 79 bytes long, not 8 to 78");
    // 13 characters make 26 GBK bytes, one more than allowed.
    row("name too long", setField(2, "name", "一二三四五六七八九十一二三"),
        "is 26 bytes long, not 2 to 25");
    row("English name too short", setField(2, "englishName", "B"), "is 1 bytes long, not 2 to 34");
    // The length is given because the text would otherwise end at the zero byte: 6 bytes of UTF-8,
    // the zero, and 6 more make 13.
    row("zero byte", setField(2, "name", std::string("荆棘\0头盔", 13)), "holds a zero byte");
    row("no GBK form", setField(2, "name", "荆棘头盔😀"),
        R"(item 2, field "name": character U+1F600 has no GBK form)");
    // U+FEFF has no GBK form either, also where a converter would drop it unseen.
    row("U+FEFF before a text", setField(2, "name", "\ufeff荆棘头盔"),
        R"(item 2, field "name": character U+FEFF has no GBK form)");
    // Without the mark, 7 is a good rarity, so a converter that dropped it would let the field
    // through.
    row("U+FEFF before a number", setField(2, "rarity", "\ufeff7"),
        R"(item 2, field "rarity": character U+FEFF has no GBK form)");
    row("U+FEFF before ASCII", setField(2, "englishName", "\ufeffBramble Helm"),
        R"(item 2, field "englishName": character U+FEFF has no GBK form)");
    row("U+FEFF inside a text", setField(2, "name", "荆棘\ufeff头盔"),
        R"(item 2, field "name": character U+FEFF has no GBK form)");
    // The three bytes of U+FEFF go in front of the record. The line is found first, since the
    // parser would no longer see plain JSON text there.
    row(
        "U+FEFF at the start of a line",
        [](TestCatalog &catalog) { catalog.lines[catalog.lineOf(1)].insert(0, "\xef\xbb\xbf"); },
        "items.jsonl:4: starts with the character U+FEFF (a byte order mark)");
    // Values are shown as written, not as their GBK bytes read as UTF-8.
    row("full-width digit", setField(2, "rarity", "７"),
        R"(item 2, field "rarity": "７" is not an integer)");
    row("Chinese numeral", setField(2, "rarity", "十"),
        R"(field "rarity": "十" is not an integer)");
    row("recipe line shown as written", setField(-2, "recipe", "铜锭[0]\r\n"),
        R"(field "recipe": the text "铜锭[0]\r\n" line 1 "铜锭[0]": the count is not 1 to 3996)");

    // Recipes.
    row("recipe without final line break", setField(-2, "recipe", "Anvil\r\nOre[3]"),
        "does not end with CR LF (every line of a recipe does)");
    // Two stations are the limit, and a line without a bracketed count is taken for a station.
    row("three stations", setField(-2, "recipe", "Anvil\r\nForge\r\nLoom\r\nOre[3]\r\n"),
        "has more than 2 station lines");
    // Stations come first; after the first ingredient a line without a count is an error.
    row("station after ingredient", setField(-2, "recipe", "Ore[3]\r\nAnvil\r\n"),
        R"(line 2 "Anvil" names a station after an ingredient line)");
    row("count zero", setField(-2, "recipe", "Anvil\r\nOre[0]\r\n"),
        R"(line 2 "Ore[0]": the count is not 1 to 3996, num1 or num2)");
    // One more than the largest count allowed.
    row("count too large", setField(-2, "recipe", "Ore[3997]\r\n"),
        R"(line 1 "Ore[3997]": the count is not 1 to 3996, num1 or num2)");
    row("count with leading zero", setField(-2, "recipe", "Ore[03]\r\n"),
        "the count is not 1 to 3996, num1 or num2");
    row("unknown placeholder", setField(-2, "recipe", "Ore[num3]\r\n"),
        "the count is not 1 to 3996, num1 or num2");
    row("no ingredient", setField(-2, "recipe", "Anvil\r\nForge\r\n"), "has no ingredient line");
    // One line more than the 12 that are allowed. At 78 bytes the recipe is well within its length
    // limit, so the number of lines is what is refused.
    row("thirteen ingredients",
        setField(-2, "recipe",
                 "A[1]\r\nB[1]\r\nC[1]\r\nD[1]\r\nE[1]\r\nF[1]\r\nG[1]\r\nH[1]\r\nI[1]\r\nJ[1]\r\n"
                 "K[1]\r\nL[1]\r\nM[1]\r\n"),
        "has more than 12 ingredient lines");
    row("text after count", setField(-2, "recipe", "Ore[3]x\r\n"),
        R"(line 1 "Ore[3]x" is neither a station nor an ingredient "name[count]")");
    // The name itself holds a closing bracket, so the line does not have the form name[count].
    row("bracket in name", setField(-2, "recipe", "O]re[3]\r\n"),
        "is neither a station nor an ingredient");
    row("empty recipe line", setField(-2, "recipe", "Anvil\r\n\r\nOre[3]\r\n"),
        R"(line 2 "" is empty)");
    // The line is well formed, but with its CR LF the whole recipe is 6 bytes long.
    row("recipe too short", setField(-2, "recipe", "O[3]\r\n"), "is 6 bytes long, not 9 to 274");

    // Rules between fields of one record, and between records.
    row("recipe without yield", removeField(-2, "craftYield"),
        R"(item -2, field "craftYield": missing (a recipe needs its yield))");
    // Item 1 has no recipe of its own, so the yield stands alone. The row above is the reverse
    // case.
    row("yield without recipe", setField(1, "craftYield", "5"),
        R"(item 1, field "craftYield": present without a recipe)");
    row("damageBonus4 differs", setField(2, "damageBonus4", "5"),
        R"(item 2, field "damageBonus4": differs from critBonus2 (the two are always equal))");
    // A missing critBonus2 counts as different from a damageBonus4 of 4. Both rows report the
    // fault under damageBonus4.
    row("damageBonus4 alone", removeField(2, "critBonus2"),
        R"(item 2, field "damageBonus4": differs from critBonus2)");
    // Item 2 holds head slot 3 from the start. Records are taken in file order, so the message
    // names item 2 although the edit was made to item -2.
    row("head slot twice", setField(-2, "headSlot", "3"),
        R"(item 2, field "headSlot": "3" is held by item -2 already (no value twice))");
    row(
        "wall twice",
        [](TestCatalog &catalog) {
            // The small catalog has no item with a wallId, so the row sets the same one on two
            // items.
            setField(1, "wallId", "9")(catalog);
            setField(2, "wallId", "9")(catalog);
        },
        R"(item 2, field "wallId": "9" is held by item 1 already)");
    row("blank record with a name", setField(0, "name", "空白"),
        R"(item 0, field "name": the blank record holds only its icon)");
    // The default PngParts has visible pixels at the right size, which leaves transparency as the
    // one thing wrong.
    row("blank record with a visible icon", setIcon(0, [](PngParts &) {}),
        R"(item 0, field "icon": the blank record's icon is a fully transparent 16 by 16 image)");
    // The reverse of the row above: transparent, but one pixel too narrow.
    row("blank record with a small icon",
        setIcon(0,
                [](PngParts &p) {
                    p.width = 15;
                    p.pixels = Pixels::Transparent;
                }),
        "the blank record's icon is a fully transparent 16 by 16 image");
    row("no name", removeField(1, "name"),
        R"(item 1, field "name": missing (every record but id 0 has it))");
    row("no English name", removeField(-1, "englishName"),
        R"(item -1, field "englishName": missing)");

    // Ids and lines.
    row(
        "id missing in the middle", [](TestCatalog &c) { c.lines.erase(c.lines.begin() + 3); },
        "items.jsonl:4: id 2 where id 1 was expected (ids run in ascending order, each once)");
    row(
        "id twice", [](TestCatalog &c) { c.lines.insert(c.lines.begin() + 1, c.lines[1]); },
        "items.jsonl:3: id -1 where id 0 was expected");
    row(
        "last id missing", [](TestCatalog &c) { c.lines.pop_back(); },
        "items.jsonl:4: the catalog ends before id 2; ids up to 2 are missing");
    row(
        "id beyond the range",
        [](TestCatalog &c) {
            // The sixth line has a complete record, so its id is the fault.
            c.lines.push_back(
                R"({"id":3,"icon":"icons/slate_brick.png","englishName":"Xy","name":"Xy"})");
        },
        "items.jsonl:6: id 3 lies beyond the last id 2");
    row("id as text", replaceLine(1, R"({"id":"1","icon":"icons/slate_brick.png"})"),
        R"(items.jsonl:4: "id" is missing or not an integer)");
    row("not JSON", replaceLine(1, R"({"id":1,"icon":)"),
        R"(items.jsonl:4: item 1, field "icon": not valid JSON)");
    row("not an object", replaceLine(1, "[1, 2]"), "items.jsonl:4: not a JSON object");
    // The empty line is reported once, and the records after it still count as being in order.
    row(
        "empty line", [](TestCatalog &c) { c.lines.insert(c.lines.begin() + 2, ""); },
        "items.jsonl:3: empty line");

    // Icons.
    row("no icon", removeField(1, "icon"),
        R"(item 1, field "icon": missing (every record has an icon))");
    row("icon not a path", setField(1, "icon", 5),
        R"(item 1, field "icon": must be a file path (a JSON string), not 5)");
    // Refused for the way it is written: the path steps out of the folder with "..".
    row("icon outside the catalog", setField(1, "icon", "../small_catalog/icons/blank.png"),
        R"(field "icon": "../small_catalog/icons/blank.png" is not a path inside the catalog folder)");
    row("icon file missing", setField(1, "icon", "icons/none.png"),
        R"(item 1, field "icon": "icons/none.png" cannot be read (No such file or directory))");
    // 200 bytes lie within the allowed file size, so the content is what gets refused and not the
    // length.
    row("icon not PNG", setIcon(1, std::vector<std::uint8_t>(200, 'x')), "is not a PNG file");
    row("icon colour type", setIcon(1, [](PngParts &p) { p.colourType = 2; }),
        R"(item 1, field "icon": "icons/edited.png" has colour type 2, not 6 (RGB with alpha))");
    row("icon depth", setIcon(1, [](PngParts &p) { p.depth = 16; }), "has bit depth 16, not 8");
    row("icon interlaced", setIcon(1, [](PngParts &p) { p.interlace = 1; }), "is interlaced");
    // The chunks are the right ones but two have changed places: the order is fixed as well as the
    // set.
    row("gAMA before sRGB",
        setIcon(
            1,
            [](PngParts &p) { p.chunkOrder = {"IHDR", "gAMA", "sRGB", "PLTE", "IDAT", "IEND"}; }),
        "has the chunks IHDR gAMA sRGB PLTE IDAT IEND, not IHDR sRGB gAMA PLTE IDAT IEND");
    row("no palette",
        setIcon(1,
                [](PngParts &p) {
                    p.chunkOrder = {"IHDR", "sRGB", "gAMA", "IDAT", "IEND"};
                }),
        "has the chunks IHDR sRGB gAMA IDAT IEND, not");
    // A PNG may in general split its data over several IDAT chunks; a catalog icon has exactly
    // one.
    row("two IDAT chunks",
        setIcon(1,
                [](PngParts &p) {
                    p.chunkOrder = {"IHDR", "sRGB", "gAMA", "PLTE", "IDAT", "IDAT", "IEND"};
                }),
        "has the chunks IHDR sRGB gAMA PLTE IDAT IDAT IEND, not");
    row("rendering intent", setIcon(1, [](PngParts &p) { p.srgbIntent = 1; }),
        "has an sRGB chunk whose rendering intent is not 0");
    // One below the value that is required, so the comparison is exact.
    row("gamma", setIcon(1, [](PngParts &p) { p.gamma = 45454; }),
        "has a gAMA chunk that is not 45455");
    row("palette too large", setIcon(1, [](PngParts &p) { p.paletteEntries = 257; }),
        "has a PLTE chunk that is not 1 to 256 entries");
    row("bytes after IEND",
        setIcon(1,
                [](PngParts &p) {
                    p.trailing = {0, 0, 0, 0};
                }),
        "has bytes after IEND");
    row("wrong CRC", setIcon(1, [](PngParts &p) { p.wrongCrc = true; }),
        "has a wrong CRC in its IHDR chunk");
    // One pixel beyond the widest; the row below is one short of the lowest. The other side keeps
    // its default of 16.
    row("icon too wide", setIcon(1, [](PngParts &p) { p.width = 75; }),
        "is 75 by 16 pixels, outside 8 to 74 by 6 to 112");
    row("icon too low", setIcon(1, [](PngParts &p) { p.height = 5; }), "is 16 by 5 pixels");
    // Noise hardly compresses, and 40 by 40 pixels are 6400 bytes of RGBA. The size in pixels is
    // within limits, so the file's length is the fault.
    row("icon file too large",
        setIcon(1,
                [](PngParts &p) {
                    p.width = 40;
                    p.height = 40;
                    p.pixels = Pixels::Noise;
                }),
        "bytes long, not 122 to 2345");
    // The smallest picture allowed, fully transparent and with a single palette entry, packs to
    // less than 122 bytes.
    row("icon file too small",
        setIcon(1,
                [](PngParts &p) {
                    p.width = 8;
                    p.height = 6;
                    p.paletteEntries = 1;
                    p.pixels = Pixels::Transparent;
                }),
        "bytes long, not 122 to 2345");
    row("icon does not decode", setIcon(1, [](PngParts &p) { p.corruptIdat = true; }),
        R"(field "icon": "icons/edited.png" does not decode)");
}

void TestCatalogPacker::badCatalogIsRefused() {
    QFETCH(CatalogEdit, edit);
    QFETCH(QString, message);
    TestCatalog catalog;
    edit(catalog);
    // pack() saves the edited records first, so an edit needs no call of its own.
    PackResult result = catalog.pack();
    QVERIFY(result.block.empty());
    // More than one message would mean that a single fault sets off others. A new row therefore
    // has to leave the rest of the record and the catalog valid.
    QCOMPARE(result.problems.size(), std::size_t(1)); // one fault, one message
    QVERIFY2(QString::fromStdString(result.problems.front()).contains(message),
             result.problems.front().c_str());
}

void TestCatalogPacker::problemsOfSeveralItemsAreAllReported() {
    TestCatalog catalog;
    // Applied at once: the edit that setField() returns is called with the catalog directly.
    setField(-2, "rarity", "12")(catalog);
    setField(2, "isMagic", "yes")(catalog);
    PackResult result = catalog.pack();
    QVERIFY(result.block.empty());
    QCOMPARE(result.problems.size(), std::size_t(2));
    QVERIFY(result.problems[0].starts_with("items.jsonl:1: item -2, field \"rarity\""));
    QVERIFY(result.problems[1].starts_with("items.jsonl:5: item 2, field \"isMagic\""));
}

void TestCatalogPacker::hostileCatalogIsRefused_data() {
    QTest::addColumn<CatalogEdit>("edit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    // The exit code is 1 where items.jsonl could be read but something in the catalog was refused.
    // Rows in which items.jsonl itself cannot be taken give 2.
    auto row = [](const char *name, CatalogEdit edit, const char *message, int exitCode = 1) {
        QTest::newRow(name) << edit << QString::fromUtf8(message) << exitCode;
    };
    // Kept as a string that the lambdas below copy, since they run after this function has
    // returned.
    const std::string slateBrick = (kSmallCatalog / "icons/slate_brick.png").string();

    // Numbers beyond what the parser holds.
    row("id 1e400", replaceLine(-1, R"({"id":1e400,"icon":"icons/blank.png"})"),
        R"(items.jsonl:2: field "id": not valid JSON: )"
        R"([json.exception.out_of_range.406] number overflow parsing '1e400')");
    row("value 1e400", replaceLine(1, itemOneWith("value", "1e400")),
        R"(items.jsonl:4: item 1, field "value": not valid JSON:)");
    // The largest unsigned 64-bit number. The parser still holds it exactly, so it is treated as
    // an id out of order.
    row("id beyond 64 bits", replaceLine(-1, R"({"id":18446744073709551615,"icon":"x.png"})"),
        "items.jsonl:2: id 18446744073709551615 where id -1 was expected");
    // Too low for a signed 64-bit integer. The parser falls back to a floating-point number, which
    // is no longer an integer id.
    row("id beyond every integer", replaceLine(-1, R"({"id":-18446744073709551616})"),
        R"(items.jsonl:2: "id" is missing or not an integer (-1.8446744073709552e+19))");

    // Nesting far deeper than a recursive writer survives.
    row("deep flag", replaceLine(1, itemOneWith("isMelee", nested(100'000))),
        R"(items.jsonl:4: item 1, field "isMelee": a flag is JSON true or absent, not [[[[[[)");
    row("deep text", replaceLine(1, itemOneWith("description", nested(100'000))),
        R"(item 1, field "description": must be a JSON string, not [[[[[[)");
    // The icon stands before the id in this line, yet the message must still name item 1.
    row("deep icon",
        replaceLine(1, R"({"icon":)" + nested(100'000) + R"(,"id":1,"englishName":"Xy"})"),
        R"(item 1, field "icon": must be a file path (a JSON string), not [[[[[[)");
    std::string deepObject;
    // Same idea as nested(), but with objects: 50,000 levels of {"a": around a 1.
    for (int level = 0; level < 50'000; ++level) {
        deepObject += R"({"a":)";
    }
    deepObject += "1" + std::string(50'000, '}');
    row("deep object", replaceLine(1, itemOneWith("description", deepObject)),
        R"(item 1, field "description": must be a JSON string, not {"a":{"a":{"a":)");

    // Files that are no regular file inside the catalog folder.
    row("icon is a folder",
        setIconFile("icons/folder.png",
                    [](const TestCatalog &, const fs::path &path) { fs::create_directory(path); }),
        R"(item 1, field "icon": "icons/folder.png" is a folder, not a regular file)");
    // The test replaces the file with a folder, and save() leaves it alone because it is not a
    // regular file.
    row(
        "items.jsonl is a folder",
        [](TestCatalog &c) {
            fs::remove(c.folder() / "items.jsonl");
            fs::create_directory(c.folder() / "items.jsonl");
        },
        "items.jsonl is a folder, not a regular file", 2);
    // The message is matched only up to "/proc/", because self stands for the number of the
    // running process and differs each time.
    row("icon links to the memory of the process",
        setIconFile("icons/mem.png",
                    [](const TestCatalog &, const fs::path &path) {
                        fs::create_symlink("/proc/self/mem", path);
                    }),
        R"("icons/mem.png" leads outside the catalog folder, to "/proc/)");
    // Reading this to its end would never finish, so the link has to be refused by where it leads.
    row("icon links to /dev/zero",
        setIconFile("icons/zero.png",
                    [](const TestCatalog &, const fs::path &path) {
                        fs::create_symlink("/dev/zero", path);
                    }),
        R"("icons/zero.png" leads outside the catalog folder, to "/dev/zero")");
    // Opening a FIFO in the ordinary way to read waits for a writer, and here there is none. A
    // packer that tried would hang the test.
    row("icon is a FIFO",
        setIconFile("icons/fifo.png",
                    [](const TestCatalog &, const fs::path &path) {
                        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
                    }),
        R"("icons/fifo.png" is a FIFO, not a regular file)");
    row("icon is a sparse 4 GiB file",
        setIconFile("icons/huge.png",
                    [](const TestCatalog &, const fs::path &path) {
                        // The file must exist before resize_file() can stretch it. The stretched
                        // part takes no real space on file systems with sparse files.
                        std::ofstream{path};
                        // 4 << 30 is 4294967296, beyond a 32-bit int, hence the wider type before
                        // the shift.
                        fs::resize_file(path, std::uintmax_t(4) << 30);
                    }),
        R"("icons/huge.png" is 4294967296 bytes long, not 122 to 2345)");
    // The link leads to a good icon, so its place outside the folder is the one reason to refuse
    // it.
    row("icon links to a PNG outside",
        setIconFile("icons/outside.png",
                    [=](const TestCatalog &c, const fs::path &path) {
                        fs::copy_file(slateBrick, c.outside() / "slate_brick.png");
                        fs::create_symlink(c.outside() / "slate_brick.png", path);
                    }),
        R"(item 1, field "icon": "icons/outside.png" leads outside the catalog folder)");
    // Here a folder on the way is the link, not the icon itself. All icons go through it, so
    // several are refused, and the first message is that of item -2.
    row(
        "icon folder links outside",
        [](TestCatalog &c) {
            fs::copy(c.folder() / "icons", c.outside() / "icons");
            fs::remove_all(c.folder() / "icons");
            fs::create_directory_symlink(c.outside() / "icons", c.folder() / "icons");
        },
        R"(items.jsonl:1: item -2, field "icon": "icons/copper_picksaw.png" leads outside)");
    row(
        "items.jsonl links outside",
        [](TestCatalog &c) {
            // Moved and not copied, so the name is free for the link. save() then writes through
            // the link, and the file it leads to has good content.
            fs::rename(c.folder() / "items.jsonl", c.outside() / "items.jsonl");
            fs::create_symlink(c.outside() / "items.jsonl", c.folder() / "items.jsonl");
        },
        "items.jsonl leads outside the catalog folder", 2);

    // Paths the file system or the build's dependency list cannot take.
    row("zero character in a path",
        setField(1, "icon", std::string("icons/slate_brick.png\0x", 23)),
        R"("icons/slate_brick.png\u0000x" holds the control character \u0000)");
    // The file really exists under this name, so the refusal is about the character and not about
    // a missing file.
    row("line break in a file name",
        setIconFile(
            "icons/line\nbreak.png",
            [=](const TestCatalog &, const fs::path &path) { fs::copy_file(slateBrick, path); }),
        R"(item 1, field "icon": "icons/line\nbreak.png" holds the control character \n)");
    row("file name a build tool reads as syntax",
        setIconFile(
            "icons/a*b.png",
            [=](const TestCatalog &, const fs::path &path) { fs::copy_file(slateBrick, path); }),
        R"("icons/a*b.png" holds the character '*', which the build's list of dependencies)");

    // Make reads "a(x)" as a member of an archive, and joins a name ending in an escaped space
    // to the next name.
    auto copyTo = [=](const TestCatalog &, const fs::path &path) {
        // The row with "icons/old /slate.png" needs a folder that does not exist yet; for the
        // others this changes nothing.
        fs::create_directories(path.parent_path());
        fs::copy_file(slateBrick, path);
    };
    row("parentheses in a file name", setIconFile("icons/slate(x).png", copyTo),
        R"("icons/slate(x).png" holds the character '(', which the build's list of dependencies)");
    row("folder name ending in a space", setIconFile("icons/old /slate.png", copyTo),
        R"("icons/old /slate.png" has a name ending in a space ("old "), which the build's list)");
    row("file name ending in a space", setIconFile("icons/slate.png ", copyTo),
        R"("icons/slate.png " has a name ending in a space ("slate.png "), which the build's)");
    // In a makefile '#' starts a comment, '$' a variable and ':' separates target and
    // prerequisites. The three share the part of the message that does not show the character.
    for (const char *name : {"icons/a#b.png", "icons/a$b.png", "icons/a:b.png"}) {
        row(name,
            setIconFile(name, [=](const TestCatalog &,
                                  const fs::path &path) { fs::copy_file(slateBrick, path); }),
            "which the build's list of dependencies cannot name");
    }

    // Messages that would flood or forge the output.
    row("20 MB of empty lines", setItems(std::string(20'000'000, '\n')),
        "items.jsonl is 20000000 bytes long, more than the 16777216 bytes a catalog may hold", 2);
    // The key holds a line break and a terminal escape sequence. The message must show both in
    // escaped form, so that it remains one line and cannot pass for another message.
    row("unknown key forging a line", setField(2, "x\nitems.jsonl:1: fine\x1b[31m", "1"),
        R"(item 2, field "x\nitems.jsonl:1: fine\u001b[31m": unknown field)");
    row("unknown key with a zero character", setField(2, std::string("ra\0rity", 7), "1"),
        R"(item 2, field "ra\u0000rity": unknown field)");
    // A chunk type is four bytes, here with a zero among them. The explicit length keeps what
    // follows the zero.
    row("chunk type with a zero character",
        setIcon(1,
                [](PngParts &p) {
                    p.chunkOrder = {"IHDR", "sRGB", "gAMA",
                                    "PLTE", "IDAT", std::string("IE\0D", 4)};
                }),
        R"(has the chunks IHDR sRGB gAMA PLTE IDAT IE\u0000D, not IHDR)");
    // Ten million bytes still fit the 16777216 that a catalog may hold, so the field has to be
    // refused, with only an excerpt in the message.
    row("10 MB value", setField(2, "name", std::string(10'000'000, 'x')),
        R"(item 2, field "name": "xxxxxxxxxx)");
    // The length is checked before the conversion: the message counts 1000001 characters and does
    // not mention the one without a GBK form.
    row("1 MB value ending in a character GBK lacks",
        setField(2, "description", std::string(1'000'000, 'x') + "😀"),
        (R"(field "description": ")" + std::string(59, 'x') +
         "... holds 1000001 characters; no field holds more than 274 bytes")
            .c_str());
    row("10 MB number", setField(2, "rarity", std::string(10'000'000, '7')),
        R"(item 2, field "rarity": "777777777)");
    // The readable but empty file is a refused catalog, with exit code 1, unlike the missing file
    // two rows below.
    row("empty file", setItems(""), "items.jsonl: the file is empty; ids -2 to 2 are missing");
    row("ten digits", setField(2, "rarity", "1234567890"),
        R"(item 2, field "rarity": "1234567890" is out of range 0 to 10)");
    // save() does not create the file again, because it writes only where a regular file exists.
    row(
        "no items.jsonl", [](TestCatalog &c) { fs::remove(c.folder() / "items.jsonl"); },
        "items.jsonl cannot be read (No such file or directory)", 2);
}

// Each hostile catalog is refused with a message that names where and what,
// holds no control character and no long run of the input, and the command
// leaves no block, not even an older one.
void TestCatalogPacker::hostileCatalogIsRefused() {
    QFETCH(CatalogEdit, edit);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    TestCatalog catalog;
    edit(catalog);
    PackResult result = catalog.pack();
    QVERIFY(result.block.empty());
    // At least one, not exactly one as in badCatalogIsRefused(): a hostile edit may spoil several
    // records at once.
    QVERIFY(result.problemCount >= 1);
    // The flag of the library and the exit code 2 of the command must tell the same story.
    QCOMPARE(result.unreadable, exitCode == 2);
    // Kernels without openat2 look names up one at a time, to the same effect.
    PackOptions byComponents = kSmallIds;
    // The files were saved by pack() above, so both lookups see the same folder and must give the
    // same messages.
    byComponents.lookup = BeneathLookup::Components;
    const PackResult walked = packCatalog(catalog.folder(), byComponents);
    QCOMPARE(joined(walked.problems), joined(result.problems));
    QVERIFY2(QString::fromStdString(result.problems.front()).contains(message),
             qPrintable(QString::fromStdString(result.problems.front())));
    for (const std::string &problem : result.problems) {
        QVERIFY2(problem.size() <= kLongestMessage, qPrintable(QString::number(problem.size())));
        // The cast matters: bytes of Chinese text are 0x80 and above, which would be negative, and
        // so below 0x20, where char is signed.
        QVERIFY2(std::none_of(problem.begin(), problem.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                 qPrintable(QString::fromStdString(problem)));
    }

    QTemporaryDir out;
    const QString block = out.filePath(u"item_data.block"_s);
    // The temporary stream closes at the end of the statement, so the old block is complete on
    // disk before the command starts.
    std::ofstream(block.toStdString()) << "a block packed from an older catalog";
    QProcess pack;
    pack.start(QString::fromUtf8(PACK_CATALOG),
               {u"--ids"_s, u"-2:2"_s, QString::fromStdString(catalog.folder().string()), block});
    QVERIFY(pack.waitForFinished());
    // Tells a refusal from a crash, such as a stack used up by deep nesting.
    QCOMPARE(pack.exitStatus(), QProcess::NormalExit);
    QCOMPARE(pack.exitCode(), exitCode);
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors.left(2000)));
    // The folder must list no file at all: the old block is gone, and no new or half-written one
    // has taken its place.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
}

// Every problem is counted, but only the first ones are kept as messages, so
// a catalog of a million faults costs little to refuse.
void TestCatalogPacker::problemsBeyondTheKeptOnesAreCounted() {
    TestCatalog catalog;
    // A million line ends are a million empty lines, each a problem of its own, in a file well
    // below the size limit.
    catalog.items = std::string(1'000'000, '\n');
    PackResult result = catalog.pack();
    QVERIFY(result.block.empty());
    QCOMPARE(result.problems.size(), kProblemsKept);
    QCOMPARE(result.problemCount, std::size_t(1'000'001)); // and the missing ids
    QCOMPARE(result.problems.back(), "items.jsonl:200: empty line");

    QTemporaryDir out;
    QProcess pack;
    pack.start(QString::fromUtf8(PACK_CATALOG),
               {u"--ids"_s, u"-2:2"_s, QString::fromStdString(catalog.folder().string()),
                out.filePath(u"item_data.block"_s)});
    QVERIFY(pack.waitForFinished());
    QCOMPARE(pack.exitCode(), 1);
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    // 1,000,001 problems less the 200 printed leave 999,801.
    QVERIFY2(errors.endsWith(u"  items.jsonl:200: empty line\n  ... and 999801 more\n"_s),
             qPrintable(errors.right(200)));
}

// The largest items.jsonl and the largest icon are read; one byte more is refused.
void TestCatalogPacker::filesAtTheirSizeLimitAreRead() {
    TestCatalog catalog;
    // An icon of exactly the largest size: noise pixels, with the palette (three bytes an
    // entry) as the fine adjustment.
    std::vector<std::uint8_t> icon;
    // Taller noise means a larger file. A height will do if the bytes still missing up to 2345 are
    // a multiple of three and need no more than 255 further palette entries. With 2300 bytes, for
    // example, 45 are missing, which is 15 entries.
    for (std::uint32_t height = 6; height <= 112 && icon.empty(); ++height) {
        PngParts parts;
        parts.width = 16;
        parts.height = height;
        parts.pixels = PngParts::Pixels::Noise;
        // One entry is the least a palette may have, so the rest of the 256 are free for the
        // adjustment.
        parts.paletteEntries = 1;
        const std::size_t smallest = buildPng(parts).size();
        if (smallest <= 2345 && (2345 - smallest) % 3 == 0 && (2345 - smallest) / 3 < 256) {
            parts.paletteEntries += static_cast<int>((2345 - smallest) / 3);
            icon = buildPng(parts);
        }
    }
    // Also fails when no height fitted and the icon is still empty.
    QCOMPARE(icon.size(), std::size_t(2345));
    setIcon(1, icon)(catalog);
    // Builds the text as save() would, with the new icon already in item 1's line.
    std::string items;
    for (const std::string &line : catalog.lines) {
        items += line + "\n";
    }
    // JSON allows spaces before the closing brace of a record.
    const std::size_t last = items.rfind('}');
    // Filling with spaces changes no value, so the records pack as before and the file's length
    // alone is under test.
    items.insert(last, std::string(kLargestItemsFile - items.size(), ' '));
    QCOMPARE(items.size(), std::size_t(kLargestItemsFile));
    catalog.items = items;
    PackResult result = catalog.pack();
    QCOMPARE(joined(result.problems), QString());
    QVERIFY(recordChunks(result.block, 1 - kFirstId)[1] == std::string(icon.begin(), icon.end()));

    // One more space at the same place; insert() also changes items itself and returns it.
    catalog.items = items.insert(last, " ");
    result = catalog.pack();
    QCOMPARE(joined(result.problems),
             u"%1 is 16777217 bytes long, more than the 16777216 bytes a catalog may hold\n"_s.arg(
                 QString::fromStdString((catalog.folder() / "items.jsonl").string())));
    // The added byte follows IEND, which is a fault too, but the message expected is the one about
    // the length, so that is checked first.
    icon.push_back(0);
    setIcon(1, icon)(catalog);
    // Back to the single lines. Otherwise the text that is too long would be written again and
    // hide the fault of the icon.
    catalog.items.reset();
    result = catalog.pack();
    QCOMPARE(joined(result.problems),
             uR"(items.jsonl:4: item 1, field "icon": "icons/edited.png" is 2346 bytes long, )"
             uR"(not 122 to 2345)"
             u"\n"_s);
}

void TestCatalogPacker::commandWritesBlockAndDependencies() {
    QTemporaryDir out;
    const QString block = out.filePath(u"item_data.block"_s);
    const QString depfile = out.filePath(u"item_data.block.d"_s);
    QProcess pack;
    pack.start(QString::fromUtf8(PACK_CATALOG),
               {u"--ids"_s, u"-2:2"_s, u"--depfile"_s, depfile,
                QString::fromStdString(kSmallCatalog.string()), block});
    QVERIFY(pack.waitForFinished());
    QCOMPARE(pack.exitCode(), 0);
    // The command must write the same bytes that the library returns for the same folder and ids.
    QVERIFY(readBytes(block.toStdString()) == packCatalog(kSmallCatalog, kSmallIds).block);
    const std::string rule = readText(depfile.toStdString());
    // The dependency file is a make rule: the block is the target, and the files it was packed
    // from follow the colon.
    QVERIFY(rule.starts_with(block.toStdString() + ":"));
    for (const char *file :
         {"items.jsonl", "icons/copper_picksaw.png", "icons/thornberry_tonic.png",
          "icons/blank.png", "icons/slate_brick.png", "icons/bramble_helm.png"}) {
        // Missing one of these would mean that the block is not packed again when that file
        // changes.
        QVERIFY2(rule.find((kSmallCatalog / file).string()) != std::string::npos, file);
    }
}

void TestCatalogPacker::commandRefusesBadCatalogAndRemovesOldBlock() {
    TestCatalog catalog;
    setField(2, "rarity", "11")(catalog);
    // Needed here because the command reads the folder, and pack(), which would save, is not
    // called.
    catalog.save();
    QTemporaryDir out;
    const QString block = out.filePath(u"item_data.block"_s);
    {
        // The inner block closes the stream, so the old file is written out before the command
        // runs.
        std::ofstream old(block.toStdString());
        old << "a block packed from an older catalog";
    }
    QProcess pack;
    pack.start(QString::fromUtf8(PACK_CATALOG),
               {u"--ids"_s, u"-2:2"_s, QString::fromStdString(catalog.folder().string()), block});
    QVERIFY(pack.waitForFinished());
    QCOMPARE(pack.exitCode(), 1);
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    QVERIFY2(errors.contains(u"items.jsonl:5: item 2, field \"rarity\": \"11\" is out of range"_s),
             qPrintable(errors));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
}

void TestCatalogPacker::commandChecksItsArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString small = QString::fromStdString(kSmallCatalog.string());
    QTest::newRow("no arguments") << QStringList() << 2 << u"usage: pack_catalog"_s;
    // A range that runs backwards counts as wrong use, with exit code 2 and the usage text.
    QTest::newRow("bad id range") << QStringList{u"--ids"_s, u"2:-2"_s, small, u"x"_s} << 2
                                  << u"usage: pack_catalog"_s;
    // This range is well formed, so the fault is in what it asks for, and the code is 1.
    QTest::newRow("range without id 0") << QStringList{u"--ids"_s, u"1:2"_s, small, u"x"_s} << 1
                                        << u"the id range must include the blank record"_s;
    QTest::newRow("range of one id") << QStringList{u"--ids"_s, u"5:5"_s, small, u"x"_s} << 1
                                     << u"the id range must include the blank record"_s;
    // Without --ids the command expects a catalog that starts at id -48. The small one starts at
    // -2 and is refused on its first line.
    QTest::newRow("default range")
        << QStringList{small, u"x"_s} << 1 << u"items.jsonl:1: id -2 where id -48 was expected"_s;
    QTest::newRow("no catalog") << QStringList{u"/nonexistent"_s, u"x"_s} << 2
                                << u"cannot read /nonexistent/items.jsonl"_s;
}

void TestCatalogPacker::commandChecksItsArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir out;
    QProcess pack;
    // The rows name the output "x" without a folder, so it would land here, where the listing at
    // the end would find it.
    pack.setWorkingDirectory(out.path());
    pack.start(QString::fromUtf8(PACK_CATALOG), arguments);
    QVERIFY(pack.waitForFinished());
    QCOMPARE(pack.exitCode(), exitCode);
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
}

// The tests need no window, so the main function sets up an application without the GUI part.
QTEST_GUILESS_MAIN(TestCatalogPacker)
#include "test_catalog_packer.moc"
