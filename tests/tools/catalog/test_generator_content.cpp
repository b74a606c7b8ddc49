// The generator's content tables: rows read in file order, every unusable row named by file and
// line, ladder ranges by name that take in a member added between their ends.

#include "content_copy.h"
#include "content_table.h"
#include "description_texts.h"
#include "families.h"
#include "item.h"
#include "vocabulary.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Copies the names into strings of their own, in the order of the span, so a test can compare a
// whole range with one vector and catch a missing, extra or misplaced metal in a single check. An
// empty span gives an empty vector.
std::vector<std::string> englishNames(std::span<const Metal> ladder) {
    std::vector<std::string> names;
    for (const Metal &m : ladder) {
        names.emplace_back(m.name.en);
    }
    return names;
}

} // namespace

// Most tests here edit one table in a ContentCopy and then call the reader that uses it. Refusals
// are checked by the whole text of the exception, file and line number included, so rewording a
// message or adding lines above an edited row means changing the expectations here. Tests that
// make no copy read the shipped tables and so depend on their members.
class TestGeneratorContent : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and after each data row, failed ones too. The
    // chosen folder outlives the test that chose it, so without this reset the tests that choose
    // none, such as the ladder range ones, would read whatever the last test left behind.
    void cleanup() { useContentFolder(kShippedContent); }

    void rowsAreReadInFileOrderSkippingComments() {
        QTemporaryDir dir;
        writeFile(fs::path(dir.path().toStdString()) / "t.jsonl",
                  "// a comment\n\n{\"en\": \"A\"}\n  // indented comment\n{\"en\": \"B\"}\n");
        // The folder is passed in directly, so this test needs no useContentFolder call and leaves
        // the chosen folder alone.
        const auto rows = readContentTable(dir.path().toStdString(), "t.jsonl");
        // QCOMPARE returns from the test when it fails, so the indexing below is reached only when
        // there are exactly two rows.
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].text("en"), std::string("A"));
        QCOMPARE(rows[0].where(), std::string("t.jsonl:3"));
        QCOMPARE(rows[1].where(), std::string("t.jsonl:5"));
    }

    // Each row spoils one line of the metals table. The string good holds valid keys except for
    // the name and tier, and ends without a brace, so a case adds its own start and the closing
    // brace. Cases that spoil a key held in good spell out the whole row instead.
    void unusableRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        const QString good =
            u"\"zh\": \"锡\", \"base\": [1, 2, 3], \"accent\": [4, 5, 6], \"ore\": true"_qs;
        QTest::newRow("not JSON") << u"{\"en\": \"Tin\", "_qs
                                  << u"ladders/metals.jsonl:7: not one JSON object on one line"_qs;
        // This row lacks a tier as well as having a key nobody knows. The expected message settles
        // the order of the checks: unknown keys are reported before missing ones, so a typing slip
        // is shown as such and not as an absent key.
        QTest::newRow("misspelt key") << u"{\"en\": \"Tin\", \"teir\": 1, "_qs + good + u"}"_qs
                                      << u"ladders/metals.jsonl:7: unknown key \"teir\""_qs;
        QTest::newRow("missing key") << u"{\"en\": \"Tin\", "_qs + good + u"}"_qs
                                     << u"ladders/metals.jsonl:7: the row has no \"tier\""_qs;
        // 11 is the first whole number above the allowed range, so this case pins the upper end at
        // 10.
        QTest::newRow("tier out of range")
            << u"{\"en\": \"Tin\", \"tier\": 11, "_qs + good + u"}"_qs
            << u"ladders/metals.jsonl:7: \"tier\" must be a whole number from 0 to 10"_qs;
        QTest::newRow("colour of two bytes")
            << u"{\"en\": \"Tin\", \"tier\": 1, \"zh\": \"锡\", \"base\": [1, 2], \"accent\": [4, 5, 6], \"ore\": true}"_qs
            << u"ladders/metals.jsonl:7: \"base\" must be a colour [red, green, blue], each 0 to 255"_qs;
        QTest::newRow("flag as text")
            << u"{\"en\": \"Tin\", \"tier\": 1, \"zh\": \"锡\", \"base\": [1, 2, 3], \"accent\": [4, 5, 6], \"ore\": \"yes\"}"_qs
            << u"ladders/metals.jsonl:7: \"ore\" must be true or false"_qs;
        QTest::newRow("empty name")
            << u"{\"en\": \"\", \"tier\": 1, "_qs + good + u"}"_qs
            << u"ladders/metals.jsonl:7: \"en\" must be a text that is not empty"_qs;
        QTest::newRow("name used twice")
            << u"{\"en\": \"Bronze\", \"tier\": 1, "_qs + good + u"}"_qs
            << u"ladders/metals.jsonl:7: \"Bronze\" is already ladders/metals.jsonl:6"_qs;
    }
    void unusableRowsAreNamedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        // Line 7 is the row after bronze (the table opens with three comment lines and a blank,
        // then flint and bronze).
        QVERIFY(content.insertBefore("ladders/metals.jsonl", "{\"en\": \"Zinc\"",
                                     row.toStdString() + "\n"));
        useContentFolder(content.folder());
        // QFAIL records the failure and returns, so it does not land in the catch below. Only a
        // ContentError is compared; an exception of an unrelated type leaves the test function and
        // does not count as the expected refusal.
        try {
            // The result is dropped because only the exception matters. The test relies on
            // metals() reading the folder chosen just above; a table kept from an earlier folder
            // would be returned without complaint.
            metals();
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // Tin goes into the file directly in front of Zinc, and the range is asked for only by its
    // ends. Code that uses ladder ranges therefore picks up a new metal without being changed,
    // which also means that a row's place in the file matters.
    void aMemberAddedToTheLadderJoinsTheRangesAroundIt() {
        ContentCopy content;
        QVERIFY(content.insertBefore("ladders/metals.jsonl", "{\"en\": \"Zinc\"",
                                     "{\"en\": \"Tin\", \"zh\": \"锡\", \"tier\": 1, \"base\": "
                                     "[200, 200, 200], \"accent\": [90, 70, 40], \"ore\": "
                                     "true}\n"));
        useContentFolder(content.folder());
        // Both named ends belong to the result, and the new member appears where its row was
        // inserted.
        QCOMPARE(englishNames(between(metals(), "Bronze", "Nickel")),
                 (std::vector<std::string>{"Bronze", "Tin", "Zinc", "Nickel"}));
        QCOMPARE(named(metals(), "Tin").tier, 1);
        // A range with only a start runs to the end of the ladder. A metal placed after Dragonbone
        // in the table would change this expectation.
        QCOMPARE(std::string(from(metals(), "Voidcrystal").back().name.en), "Dragonbone");
    }

    // These cases use the shipped ladder, so they hold only while it has neither Tin nor Mithril.
    // Tin is also the metal that other tests add to their copies, so the first case would fail if
    // a copy were still the chosen folder.
    void rangesByNameRefuseWhatTheLadderLacks_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown first") << u"Tin"_qs << u"Zinc"_qs << u"no ladder member Tin"_qs;
        QTest::newRow("unknown last")
            << u"Bronze"_qs << u"Mithril"_qs << u"no ladder member Mithril"_qs;
        // Both names exist here; only their order is wrong. The range is refused rather than
        // returned empty or turned round.
        QTest::newRow("backwards")
            << u"Zinc"_qs << u"Bronze"_qs << u"ladder range Zinc to Bronze runs backwards"_qs;
    }
    void rangesByNameRefuseWhatTheLadderLacks() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        try {
            between(metals(), first.toStdString(), last.toStdString());
            // The refusal is expected as a std::logic_error with no file or line in it, since the
            // bad name comes from the calling code and not from a table row.
            QFAIL("the range was accepted");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // A rule holds from its own tier up to the one just below the next rule. Tiers 1 and 4 both
    // give the anvil and tier 5 the moonsilver anvil, so the cases stand on both sides of that
    // step. The shipped rules are read, so moving a step there means changing these rows.
    void everyTierIsWorkedAtTheStationOfItsRule_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("station");
        QTest::newRow("0") << 0 << u"station/workbench"_qs;
        QTest::newRow("1") << 1 << u"station/anvil"_qs;
        QTest::newRow("4") << 4 << u"station/anvil"_qs;
        QTest::newRow("5") << 5 << u"station/moonsilver-anvil"_qs;
        QTest::newRow("9") << 9 << u"station/starforge"_qs;
        QTest::newRow("10") << 10 << u"station/dragon-forge"_qs;
    }
    void everyTierIsWorkedAtTheStationOfItsRule() {
        QFETCH(int, tier);
        QFETCH(QString, station);
        QCOMPARE(QString::fromStdString(stationForTier(tier)), station);
    }

    void tierRulesMustRiseFromTierZero() {
        ContentCopy content;
        writeFile(content.folder() / "rules/tier-stations.jsonl",
                  "{\"from\": 0, \"station\": \"station/workbench\"}\n"
                  "{\"from\": 5, \"station\": \"station/anvil\"}\n"
                  "{\"from\": 5, \"station\": \"station/starforge\"}\n");
        useContentFolder(content.folder());
        try {
            // The fault is in the station rules, yet the metals are what is asked for. The test
            // thus expects that loading the metals also checks the rules table.
            metals();
            QFAIL("the rules were accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     u"rules/tier-stations.jsonl:3: rows must rise: \"from\" must be 6 or more"_qs);
        }
    }

    // Each case is tried against the table written in the test below. The sentence column keeps
    // two outcomes apart: an empty string means a row matched and has nothing to say, while a dash
    // means no row matched.
    void theFirstTextWhoseItemsTheItemIsDescribesIt_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("sentence"); // "-": no text
        // Both bomb/acid and bomb/ are beginnings of this key. The acid row wins because it stands
        // first in the table, not because it is longer.
        QTest::newRow("exact key before its kind")
            << u"bomb/acid-flask"_qs << u"酸液瓶"_qs << u"溅出酸液"_qs;
        QTest::newRow("key beginning") << u"bomb/grenade"_qs << u"手榴弹"_qs << u"会爆炸"_qs;
        // The @ in a text stands for what is left of the item's Chinese name after stripping. 橡树种子
        // without the ending 种子 leaves 橡树, which completes 种下后会长出橡树.
        QTest::newRow("name stripped of its end")
            << u"seed/oak"_qs << u"橡树种子"_qs << u"种下后会长出橡树"_qs;
        // Here both ends go: 音乐盒（ from the front and ） from the back, so 音乐盒（雨） leaves only 雨 for
        // the @.
        QTest::newRow("name stripped of both ends")
            << u"music-box/rain"_qs << u"音乐盒（雨）"_qs << u"录有雨的乐曲"_qs;
        // The star takes the place of fire between the fixed front dye/ and the fixed end
        // -element. 火焰染料 without 染料 leaves 火焰 for the sentence.
        QTest::newRow("front and end fixed")
            << u"dye/fire-element"_qs << u"火焰染料"_qs << u"带有火焰般的光泽"_qs;
        // The key starts with dye/ but lacks the -element end, so the starred row passes it by and
        // the later dye/ row, whose text is empty, takes it.
        QTest::newRow("front without the end") << u"dye/red"_qs << u"红色染料"_qs << u""_qs;
        QTest::newRow("no row") << u"wall/oak"_qs << u"橡木墙"_qs << u"-"_qs;
    }
    void theFirstTextWhoseItemsTheItemIsDescribesIt() {
        QFETCH(QString, key);
        QFETCH(QString, chinese);
        QFETCH(QString, sentence);
        ContentCopy content;
        // The order of these rows is part of the test. Were bomb/ placed before bomb/acid, or dye/
        // before the starred row, the wider row would take every key of the narrower one.
        writeFile(content.folder() / "texts/descriptions.jsonl",
                  "// texts\n"
                  "{\"items\": \"bomb/acid\", \"text\": \"溅出酸液\"}\n"
                  "{\"items\": \"bomb/\", \"text\": \"会爆炸\"}\n"
                  "{\"items\": \"seed/\", \"text\": \"种下后会长出@\", \"strip\": [\"种子\"]}\n"
                  "{\"items\": \"music-box/\", \"text\": \"录有@的乐曲\", \"stripFront\": "
                  "[\"音乐盒（\"], \"strip\": [\"）\"]}\n"
                  "{\"items\": \"dye/*-element\", \"text\": \"带有@般的光泽\", \"strip\": "
                  "[\"染料\"]}\n"
                  "{\"items\": \"dye/\", \"text\": \"\"}\n");
        useContentFolder(content.folder());
        const DescriptionTexts texts = readDescriptionTexts();
        Item item;
        item.key = key.toStdString();
        item.chinese = chinese.toStdString();
        const DescriptionText *text = textFor(texts, item);
        // A null pointer means that no row describes the item, so it must be checked before the
        // text is used. The dash keeps this case distinct from an empty sentence.
        QCOMPARE(text ? QString::fromStdString(sentenceFor(*text, item)) : u"-"_qs, sentence);
    }

    void unusableTextsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("message");
        // Every key that starts with bomb/acid also starts with bomb/, so the second row could
        // never be reached. It is refused at loading, and the message names the row that hides it.
        QTest::newRow("hidden by an earlier row")
            << u"{\"items\": \"bomb/\", \"text\": \"a\"}\n{\"items\": \"bomb/acid\", \"text\": \"b\"}"_qs
            << u"texts/descriptions.jsonl:3: never used: texts/descriptions.jsonl:2 describes \"bomb/acid\" first"_qs;
        QTest::newRow("misspelt key") << u"{\"items\": \"bomb/\", \"txt\": \"a\"}"_qs
                                      << u"texts/descriptions.jsonl:2: unknown key \"txt\""_qs;
        QTest::newRow("text not a text")
            << u"{\"items\": \"bomb/\", \"text\": 3}"_qs
            << u"texts/descriptions.jsonl:2: \"text\" must be a text (empty to say nothing)"_qs;
        // An empty list is an error, whereas an empty string is the accepted way to say nothing.
        QTest::newRow("no way of saying it")
            << u"{\"items\": \"bomb/\", \"text\": []}"_qs
            << u"texts/descriptions.jsonl:2: \"text\" must list at least one way of saying it"_qs;
        QTest::newRow("a figure no record has")
            << u"{\"items\": \"bomb/\", \"text\": [\"炸开{radius}格\"]}"_qs
            << u"texts/descriptions.jsonl:2: \"炸开{radius}格\": no record field \"radius\" to write"_qs;
        // The description is refused with the same message as an unknown name, although it is a
        // field of the item. The case also shows that flavour lines are checked for their figures
        // just as texts are.
        QTest::newRow("a flavour line naming the description")
            << u"{\"items\": \"bomb/\", \"text\": \"会爆炸\", \"flavour\": [\"{description}\"]}"_qs
            << u"texts/descriptions.jsonl:2: \"{description}\": no record field \"description\" to write"_qs;
    }
    void unusableTextsAreNamedByFileAndLine() {
        QFETCH(QString, rows);
        QFETCH(QString, message);
        ContentCopy content;
        writeFile(content.folder() / "texts/descriptions.jsonl",
                  "// texts\n" + rows.toStdString() + "\n");
        useContentFolder(content.folder());
        try {
            readDescriptionTexts();
            QFAIL("the texts were accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // Every way of saying a thing is written out for the item, its own pick first; a way that
    // names a figure the item lacks is not one it can take.
    void waysOfSayingItAreWrittenOutForTheItem_data() {
        // With a damage of 35, all three texts can be written: {damage} becomes 35, and @ becomes
        // the whole name 火焰法杖 because the row strips nothing. Without damage only 射出火球 is left,
        // since both other texts name the figure.
        QTest::addColumn<QString>("damage"); // "": the item has no damage
        QTest::addColumn<QStringList>("ways");
        QTest::newRow("every way, figures filled")
            << u"35"_qs << QStringList{u"射出火球"_qs, u"伤害35点的火球"_qs, u"火焰法杖出手35"_qs};
        QTest::newRow("a way naming a missing figure is left out")
            << u""_qs << QStringList{u"射出火球"_qs};
    }
    void waysOfSayingItAreWrittenOutForTheItem() {
        QFETCH(QString, damage);
        QFETCH(QStringList, ways);
        ContentCopy content;
        writeFile(content.folder() / "texts/descriptions.jsonl",
                  "{\"items\": \"staff/\", \"text\": [\"射出火球\", \"伤害{damage}点的火球\", "
                  "\"@出手{damage}\"], \"flavour\": [\"杖头烧得发黑\", \"打中{damage}\"]}\n");
        useContentFolder(content.folder());
        const DescriptionTexts texts = readDescriptionTexts();
        Item item;
        item.key = "staff/fire";
        item.chinese = "火焰法杖";
        // For the second case this stores an empty string, and the expected results treat an empty
        // field as a figure the item lacks.
        item[Field::damage] = damage.toStdString();
        const DescriptionText *text = textFor(texts, item);
        QVERIFY(text != nullptr);
        QStringList written;
        for (const std::string &way : sentencesFor(*text, item)) {
            written << QString::fromStdString(way);
        }
        // The order starts at the item's own pick; which ways it holds is what counts here.
        QCOMPARE(written.size(), ways.size());
        // Together with the equal sizes, finding each of these distinct sentences proves that both
        // lists hold the same ones, whatever the order.
        for (const QString &way : ways) {
            QVERIFY2(written.contains(way), qPrintable(way));
        }
        // Flavour lines are filtered by the same rule: 打中{damage} needs the figure and 杖头烧得发黑 does
        // not, so there are two lines with damage and one without. Unlike the ways above, position
        // counts here, and the line without a figure must come first in both cases.
        const std::vector<std::string> flavour = flavourFor(*text, item);
        QCOMPARE(flavour.size(), damage.isEmpty() ? std::size_t(1) : std::size_t(2));
        QCOMPARE(QString::fromStdString(flavour.front()), u"杖头烧得发黑"_qs);
    }

    // A remark closes only items of its kinds, of the rarities it names, and of its key
    // beginnings when it names any: a line that calls a thing common never closes a rare one.
    void remarksFitTheirKindsRaritiesAndKeys_data() {
        // The remark under test takes rarities 2 to 5. The cases try both ends, which fit, and 1
        // and 6 just outside, which do not. QtTest checks a value's type against its column, hence
        // the casts to unsigned.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rarity");
        QTest::addColumn<unsigned>("kinds");
        QTest::addColumn<bool>("fits");
        QTest::newRow("lowest rarity") << u"rifle/bronze"_qs << 2 << unsigned(kGear) << true;
        QTest::newRow("highest rarity") << u"rifle/bronze"_qs << 5 << unsigned(kGear) << true;
        QTest::newRow("below its rarities") << u"rifle/bronze"_qs << 1 << unsigned(kGear) << false;
        QTest::newRow("above its rarities") << u"rifle/bronze"_qs << 6 << unsigned(kGear) << false;
        QTest::newRow("another of its keys") << u"pistol/zinc"_qs << 3 << unsigned(kGear) << true;
        QTest::newRow("a key it does not name") << u"bow/oak"_qs << 3 << unsigned(kGear) << false;
        // The item's key and rarity both suit the remark, so only the kinds can refuse it. They
        // are passed in beside the item, not stored in it by this test.
        QTest::newRow("a kind it does not suit")
            << u"rifle/bronze"_qs << 3 << unsigned(kPlaced) << false;
    }
    void remarksFitTheirKindsRaritiesAndKeys() {
        QFETCH(QString, key);
        QFETCH(int, rarity);
        QFETCH(unsigned, kinds);
        QFETCH(bool, fits);
        Remark remark;
        remark.text = "枪管擦得锃亮";
        remark.suits = kGear;
        remark.lowestRarity = 2;
        remark.highestRarity = 5;
        // One matching beginning is enough: pistol/zinc fits through the second entry, while
        // bow/oak matches neither.
        remark.items = {"rifle/", "pistol/"};
        Item item;
        item.key = key.toStdString();
        item.rarity = rarity;
        QCOMPARE(remarkFits(remark, item, kinds), fits);
    }

    // Equal ends are a valid range of one rarity. The refused values are a falling pair, one step
    // beyond either limit, and a bare number in place of a pair, all answered by the same message.
    void remarkRaritiesAreARange_data() {
        QTest::addColumn<QString>("rarity");
        QTest::addColumn<QString>("message"); // "": accepted
        QTest::newRow("whole range") << u"[0, 10]"_qs << u""_qs;
        QTest::newRow("one rarity") << u"[4, 4]"_qs << u""_qs;
        const QString wrong =
            u"texts/remarks.jsonl:1: \"rarity\" must be [lowest, highest], whole numbers from 0 to 10"_qs;
        QTest::newRow("falling") << u"[5, 4]"_qs << wrong;
        QTest::newRow("above ten") << u"[0, 11]"_qs << wrong;
        QTest::newRow("below zero") << u"[-1, 3]"_qs << wrong;
        QTest::newRow("one number") << u"3"_qs << wrong;
    }
    void remarkRaritiesAreARange() {
        QFETCH(QString, rarity);
        QFETCH(QString, message);
        ContentCopy content;
        writeFile(content.folder() / "texts/remarks.jsonl",
                  "{\"text\": \"小心轻放\", \"suits\": [\"placed\"], \"rarity\": " +
                      rarity.toStdString() + "}\n");
        useContentFolder(content.folder());
        // One body serves both outcomes. If a bad range is accepted, the QVERIFY2 fails because a
        // message was expected; if a good range is refused, the catch compares the error with an
        // empty string and fails too.
        try {
            const DescriptionTexts texts = readDescriptionTexts();
            QVERIFY2(message.isEmpty(), "the remark was accepted");
            QCOMPARE(texts.remarks.size(), std::size_t(1));
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    void remarksNameTheKindsTheySuit() {
        ContentCopy content;
        writeFile(content.folder() / "texts/remarks.jsonl",
                  "{\"text\": \"小心轻放\", \"suits\": [\"placed\", \"goods\"]}\n"
                  "{\"text\": \"做工精细\", \"suits\": [\"tools\"]}\n");
        useContentFolder(content.folder());
        try {
            readDescriptionTexts();
            QFAIL("the remarks were accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     u"texts/remarks.jsonl:2: \"suits\": no kind \"tools\" (gear, usable, "
                     "placed, goods)"_qs);
        }
        // The table is rewritten in the folder already chosen and read again with no new
        // useContentFolder call, so the texts must come from the file on each read and the earlier
        // failure must leave nothing behind.
        writeFile(content.folder() / "texts/remarks.jsonl",
                  "{\"text\": \"小心轻放\", \"suits\": [\"placed\", \"goods\"]}\n");
        const DescriptionTexts texts = readDescriptionTexts();
        QCOMPARE(texts.remarks.size(), std::size_t(1));
        // Several kinds are combined as bits in one number, so the order in which a row lists them
        // does not matter.
        QCOMPARE(texts.remarks[0].suits, unsigned(kPlaced | kGoods));
    }

    // A creature's part takes the place of a generic material: the part of the creature whose
    // home carries the item's element, else the one nearest the item's tier.
    void creaturePartsComeFromTheElementsHome() {
        ContentCopy content;
        // The first row ties the element Fire to the home Ember. The second swaps the feather in
        // the recipe of any item under wings/ for a crow's feather, and the third adds two such
        // feathers to one named item.
        writeFile(content.folder() / "rules/creature-parts.jsonl",
                  "{\"element\": \"Fire\", \"home\": \"Ember\"}\n"
                  "{\"items\": \"wings/\", \"replaces\": \"basic/feather\", \"part\": "
                  "[\"Crow\", \"Feather\"]}\n"
                  "{\"item\": \"potion/x\", \"adds\": 2, \"part\": [\"Crow\", \"Feather\"]}\n");
        content.append("ladders/creatures.jsonl", "{\"home\": \"Ember\", \"animal\": \"Crow\"}");
        Catalog catalog;
        // The two parts differ only in the home within the key, so the key found in a recipe
        // afterwards tells which creature was chosen.
        for (const char *key : {"drop/moss-crow-feather", "drop/ember-crow-feather"}) {
            catalog.add(key, Family::CreaturePart, key, "羽");
        }
        // No element is set here, so the item's key or names are all that can tie it to Fire. Each
        // item is filled in before the next add and looked up by key later, so no reference is
        // used across an add.
        Item &fire = catalog.add("wings/fire", Family::Accessory, "Fire Wings", "火焰之翼");
        fire.tier = 0;
        fire.recipe = RecipePlan{{}, {{"basic/feather", 12}}};
        Item &plain = catalog.add("wings/plain", Family::Accessory, "Plain Wings", "之翼");
        plain.tier = 0;
        plain.recipe = RecipePlan{{}, {{"basic/feather", 12}, {"basic/silk", 1}}};
        Item &potion = catalog.add("potion/x", Family::Potion, "X Potion", "药");
        potion.tier = 9;
        potion.recipe = RecipePlan{{}, {{"herb/a", 1}}};
        useCreatureParts(catalog);
        QCOMPARE(catalog.at("wings/fire").recipe->ingredients.at(0).key,
                 std::string("drop/ember-crow-feather")); // the home of fire
        QCOMPARE(catalog.at("wings/plain").recipe->ingredients.at(0).key,
                 std::string("drop/moss-crow-feather")); // nearest tier 0
        // The swap leaves the other ingredients alone: silk keeps its second place behind the new
        // feather.
        QCOMPARE(catalog.at("wings/plain").recipe->ingredients.at(1).key,
                 std::string("basic/silk"));
        // Adding keeps the herb and puts the part after it, with the count taken from the row's
        // adds value. Which crow the feather comes from is not checked for this item.
        const auto &added = catalog.at("potion/x").recipe->ingredients;
        QCOMPARE(added.size(), std::size_t(2));
        QCOMPARE(added[1].count, 2);
    }

    void creaturePartRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("no animal")
            << u"{\"items\": \"a/\", \"replaces\": \"b\", \"part\": [\"Dodo\", \"Egg\"]}"_qs
            << u"rules/creature-parts.jsonl:1: \"part\": no animal \"Dodo\" in ladders/animals.jsonl"_qs;
        QTest::newRow("replaces and adds")
            << u"{\"items\": \"a/\", \"replaces\": \"b\", \"adds\": 1, \"part\": [\"Crow\", \"Eye\"]}"_qs
            << u"rules/creature-parts.jsonl:1: a part \"replaces\" a material or \"adds\" to the recipe"_qs;
        QTest::newRow("items named twice")
            << u"{\"items\": \"a/\", \"item\": \"a/b\", \"adds\": 1, \"part\": [\"Crow\", \"Eye\"]}"_qs
            << u"rules/creature-parts.jsonl:1: a row names its items by one of \"items\", \"name\" or \"item\""_qs;
    }
    void creaturePartRowsAreNamedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        writeFile(content.folder() / "rules/creature-parts.jsonl", row.toStdString() + "\n");
        useContentFolder(content.folder());
        // The catalog stays empty, so these rows must be refused while the rules are read, not
        // when an item first needs them.
        Catalog catalog;
        try {
            useCreatureParts(catalog);
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // One row of the creatures ladder is a creature: the next parts the catalog makes are its.
    void aCreatureRowDropsItsAnimalsParts_data() {
        // A creature without a name of its own is called by its home and animal, as in Tide Crab.
        // Giving en and zh replaces that name, while the animal still decides the parts.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("english"); // the creature's name
        QTest::newRow("named by its home and animal")
            << u"{\"home\": \"Tide\", \"animal\": \"Crab\"}"_qs << u"Tide Crab"_qs;
        QTest::newRow("a name of its own")
            << u"{\"home\": \"Tide\", \"animal\": \"Eel\", \"en\": \"Reef Lamprey\", \"zh\": \"礁七鳃鳗\"}"_qs
            << u"Reef Lamprey"_qs;
    }
    void aCreatureRowDropsItsAnimalsParts() {
        QFETCH(QString, row);
        QFETCH(QString, english);
        ContentCopy content;
        // Inserting before the Moss row puts the new creature at the front of the ladder. There is
        // no useContentFolder call, so this test and the creature tests after it rely on the copy
        // being in use as soon as it is made.
        QVERIFY(content.insertBefore("ladders/creatures.jsonl", "{\"home\": \"Moss\"",
                                     row.toStdString() + "\n"));
        Catalog catalog;
        // Six parts are asked for so that the first creature gives its four and the next one
        // starts: items 0 to 3 belong to the new row, and item 4 to the creature after it.
        addCreatureDrops(catalog, 6);
        QCOMPARE(catalog.items().size(), std::size_t(6));
        const Creature &first = creatures().front();
        QCOMPARE(QString::fromStdString(first.en), english);
        for (std::size_t i = 0; i < 4; ++i) {
            const Item &part = catalog.items()[i];
            const std::string name = first.en + " " + std::string(first.animal->parts[i].en);
            QCOMPARE(part.english, name);
            // The key is built from the full English name, so renaming a creature also changes the
            // keys of its parts. The tier comes from the habitat, not from the row.
            QCOMPARE(part.key, "drop/" + slug(name));
            QCOMPARE(part.creature, first.en);
            QCOMPARE(part.tier, first.habitat->tier);
        }
        QCOMPARE(catalog.items()[4].creature, std::string("Moss Bat")); // the next in line
    }

    // The %1 is filled in by the test with the line at which the row was appended, so these
    // messages do not depend on the length of the shipped table.
    void creatureRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such home")
            << u"{\"home\": \"Lava\", \"animal\": \"Crab\"}"_qs
            << u"ladders/creatures.jsonl:%1: \"home\": no \"Lava\" in ladders/habitats.jsonl"_qs;
        QTest::newRow("no such animal")
            << u"{\"home\": \"Tide\", \"animal\": \"Dodo\"}"_qs
            << u"ladders/creatures.jsonl:%1: \"animal\": no \"Dodo\" in ladders/animals.jsonl"_qs;
        // Only the first line number here follows the table; the 10 is where Moss Bat stands in
        // the file, so lines added above it mean changing this text.
        QTest::newRow("a creature twice")
            << u"{\"home\": \"Moss\", \"animal\": \"Bat\"}"_qs
            << u"ladders/creatures.jsonl:%1: \"Moss Bat\" is already ladders/creatures.jsonl:10"_qs;
        QTest::newRow("an unknown key")
            << u"{\"home\": \"Tide\", \"animal\": \"Crab\", \"tier\": 3}"_qs
            << u"ladders/creatures.jsonl:%1: unknown key \"tier\""_qs;
    }
    void creatureRowsAreNamedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        const int line = content.append("ladders/creatures.jsonl", row.toStdString());
        try {
            creatures();
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message.arg(line));
        }
    }

    // The one creature left in the table gives four parts and five are asked for, so the catalog
    // is short by 5 - 4 = 1. The shortage is an error rather than a smaller catalog.
    void creaturesTooFewForTheCatalogAreNamed() {
        ContentCopy content;
        content.write("ladders/creatures.jsonl", "{\"home\": \"Moss\", \"animal\": \"Bat\"}\n");
        Catalog catalog;
        try {
            addCreatureDrops(catalog, 5);
            QFAIL("one creature gave five parts");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     u"ladders/creatures.jsonl: every creature has dropped its parts and the "
                     "catalog is still short of items by 1"_qs);
        }
    }

    // The row names its drawing and marks as text, and loading turns them into an IconKind and
    // into bits joined in one number. The whole number is compared, so a stray extra mark would
    // fail as well.
    void aFishSpeciesNamesItsDrawingAndMarks() {
        ContentCopy content;
        QVERIFY(
            content.insertBefore("ladders/fish.jsonl", "{\"en\": \"Trout\"",
                                 "{\"en\": \"Eelpout\", \"zh\": \"绵鳚\", \"colour\": [1, 2, 3], "
                                 "\"shape\": \"EelFish\", \"marks\": [\"Bars\", "
                                 "\"Whiskers\"]}\n"));
        useContentFolder(content.folder());
        const FishKind &eelpout = named(fishKinds(), "Eelpout");
        QCOMPARE(eelpout.shape, IconKind::EelFish);
        QCOMPARE(eelpout.marks, std::uint32_t{kMarkBars | kMarkWhiskers});
    }

    void unusableFishRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        const QString start = u"{\"en\": \"Eelpout\", \"zh\": \"绵鳚\", \"colour\": [1, 2, 3], "_qs;
        QTest::newRow("no shape") << start + u"\"marks\": []}"_qs
                                  << u"ladders/fish.jsonl:8: the row has no \"shape\""_qs;
        QTest::newRow("unknown drawing")
            << start + u"\"shape\": \"Whale\"}"_qs
            << u"ladders/fish.jsonl:8: \"shape\": no drawing called \"Whale\""_qs;
        // Spots is a known mark, so the message must point to the second entry; each name in the
        // list is checked, not only the first.
        QTest::newRow("unknown mark")
            << start + u"\"shape\": \"SlimFish\", \"marks\": [\"Spots\", \"Polka\"]}"_qs
            << u"ladders/fish.jsonl:8: \"marks\": no mark called \"Polka\""_qs;
        // The value appears in the message as it was written, without quotes, which tells the
        // number 3 from a text.
        QTest::newRow("a mark that is no text")
            << start + u"\"shape\": \"SlimFish\", \"marks\": [3]}"_qs
            << u"ladders/fish.jsonl:8: \"marks\": no mark called 3"_qs;
        QTest::newRow("marks not a list")
            << start + u"\"shape\": \"SlimFish\", \"marks\": \"Spots\"}"_qs
            << u"ladders/fish.jsonl:8: \"marks\" must be a list of mark names"_qs;
    }
    void unusableFishRowsAreNamedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        // Line 8 is the row after the carp (five comment lines and a blank open the table).
        QVERIFY(content.insertBefore("ladders/fish.jsonl", "{\"en\": \"Trout\"",
                                     row.toStdString() + "\n"));
        useContentFolder(content.folder());
        try {
            fishKinds();
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // Equal ends are not a backwards range. They give the one member, not an empty result or a
    // refusal.
    void oneMemberRangeHoldsThatMember() {
        QCOMPARE(englishNames(between(metals(), "Chrome", "Chrome")),
                 std::vector<std::string>{"Chrome"});
    }
};

// This main creates no Qt application object, so a test that needs an event loop would need
// another macro. The moc include below is required because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_APPLESS_MAIN(TestGeneratorContent)
#include "test_generator_content.moc"
