// The placeables' content tables: rows over the keys of their kind, furniture sets made of every
// piece, unusable rows named by file and line, and a member added to a ladder or a piece added
// to the furniture that the lines take in.

#include "catalog.h"
#include "content_copy.h"
#include "content_table.h"
#include "families.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Builds a catalog from the tables as they stand at the call and hands back the ContentError text.
// A row that gets through gives "(accepted)", so the caller's comparison fails with a readable
// value instead of an empty one. Exceptions of other types are not caught here.
QString failureOfPlaceables() {
    try {
        Catalog catalog;
        addPlaceables(catalog);
    } catch (const ContentError &e) {
        return QString::fromStdString(e.what());
    }
    return u"(accepted)"_qs;
}

// The keys `after` has that `before` lacks, in the order they were added.
QStringList addedKeys(const Catalog &before, const Catalog &after) {
    // The look goes one way: a key that `after` has lost does not show up in this list, so a
    // caller that cares must compare the sizes too.
    QStringList added;
    for (const Item &item : after.items()) {
        if (!before.contains(item.key)) {
            added << QString::fromStdString(item.key);
        }
    }
    return added;
}

} // namespace

// Each test builds its own catalogs and shares no state with the others. Where a table is edited,
// the edit goes through a ContentCopy made before the addPlaceables call that is to see it.
class TestPlaceableLines : public QObject {
    Q_OBJECT

private slots:
    // Each row is put at the end of its table, and the expected message leaves out the
    // "table:line: " prefix, because the line number is known only once the row has been appended.
    void unusableRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message"); // after "table:line: "
        const QString lines = u"families/placeables.jsonl"_qs;
        QTest::newRow("unknown kind")
            << lines
            << u"{\"section\": \"misc\", \"kind\": \"Gizmo\", \"key\": \"misc/x\", \"name\": [\"X\", \"叉\"], \"base\": [1, 2, 3], \"accent\": [1, 2, 3]}"_qs
            << u"\"kind\": no kind \"Gizmo\" in families/placeable-kinds.jsonl"_qs;
        // An unknown key has to stop the load: were "damge" passed over, the trap would enter the
        // catalog without the 20 its row gives.
        QTest::newRow("misspelt key")
            << lines
            << u"{\"section\": \"traps\", \"kind\": \"Trap\", \"key\": \"trap/x\", \"name\": [\"X\", \"叉\"], \"icon\": \"Block\", \"base\": [1, 2, 3], \"damge\": 20}"_qs
            << u"unknown key \"damge\""_qs;
        // There is no "over" here, so the row stands for a single item and has no ladder member to
        // take a name from. The rows over "metals" further down leave the name out without this
        // complaint.
        QTest::newRow("a one-off without a name")
            << lines
            << u"{\"section\": \"misc\", \"kind\": \"Decoration\", \"key\": \"misc/x\", \"icon\": \"Block\", \"base\": [1, 2, 3], \"accent\": [1, 2, 3]}"_qs
            << u"a one-off needs a \"name\""_qs;
        QTest::newRow("a raw name on a ladder without raw items")
            << lines
            << u"{\"section\": \"blocks\", \"kind\": \"Block\", \"over\": \"stones\", \"key\": \"x/{slug}\", \"name\": \"raw\", \"icon\": \"Block\", \"accent\": [1, 2, 3]}"_qs
            << u"\"name\": \"raw\" needs a ladder that names its members' raw materials"_qs;
        // One row with a "set" makes an item for every piece, so a fixed key such as
        // "furniture/tin" would be the same for all of them.
        QTest::newRow("a furniture set whose key names no piece")
            << lines
            << u"{\"section\": \"furniture\", \"kind\": \"Furniture\", \"key\": \"furniture/tin\", \"name\": [\"Tin\", \"锡\"], \"base\": [1, 2, 3], \"accent\": [1, 2, 3], \"set\": \"bar/zinc\"}"_qs
            << u"\"key\" of a furniture set must name the \"{piece}\""_qs;
        // With "plus" at 0 the message puts Chrome at tier 3, while the only text in the list is
        // for tier 2. The nearest text is not borrowed; the row is refused.
        QTest::newRow("an origin without a text for the tier")
            << lines
            << u"{\"section\": \"blocks\", \"kind\": \"Block\", \"over\": \"metals\", \"members\": [\"Chrome\"], \"tier\": {\"plus\": 0}, \"key\": \"x/{slug}\", \"icon\": \"Ore\", \"origin\": [[2, \"浅\"]]}"_qs
            << u"\"origin\" has no text for tier 3"_qs;
        // The second number divides, so [1, 40] is a fortieth and [1, 0] has no value at all.
        QTest::newRow("a share of no price")
            << lines
            << u"{\"section\": \"misc\", \"kind\": \"Decoration\", \"over\": \"metals\", \"members\": [\"Chrome\"], \"key\": \"x/{slug}\", \"icon\": \"Ore\", \"price\": {\"tierPrice\": [1, 0]}}"_qs
            << u"\"tierPrice\" must be [parts, of], e.g. [1, 40]: a fortieth"_qs;
        QTest::newRow("a gathered block that asks a price of its own")
            << lines
            << u"{\"section\": \"blocks\", \"kind\": \"Block\", \"key\": \"block/x\", \"name\": [\"X\", \"叉\"], \"icon\": \"Block\", \"base\": [1, 2, 3], \"accent\": [1, 2, 3], \"price\": 10}"_qs
            << u"\"price\": what a block fetches is rules/prices.jsonl's (its tier and scarcity, or its making)"_qs;
        // The message is compared whole, with the list of families in its order, so a family added
        // to the choices or moved among them changes the text expected here.
        QTest::newRow("a kind of no family")
            << u"families/placeable-kinds.jsonl"_qs
            << u"{\"kind\": \"Gadget\", \"family\": \"gadget\", \"places\": \"tile\", \"useTime\": 15, \"price\": 10}"_qs
            << u"\"family\": no such choice \"gadget\" (block, brick, wall, furniture, "
               "station, light, decoration, seed, trap)"_qs;
        // The row is refused although its other keys are well formed, because the table already
        // holds a "Trap" before this line is appended.
        QTest::newRow("a kind twice")
            << u"families/placeable-kinds.jsonl"_qs
            << u"{\"kind\": \"Trap\", \"family\": \"trap\", \"places\": \"tile\", \"useTime\": 15, \"price\": 10}"_qs
            << u"\"kind\": \"Trap\" is already a kind"_qs;
        // Nearly the same stool is accepted in aPieceAddedToTheFurnitureJoinsEverySet, where
        // "icon" is "Chair".
        QTest::newRow("a piece of no drawing")
            << u"families/furniture-pieces.jsonl"_qs
            << u"{\"en\": \"Stool\", \"zh\": \"凳\", \"icon\": \"Stool\", \"material\": 3, \"price\": 180, \"station\": \"station/workbench\"}"_qs
            << u"\"icon\": no drawing called \"Stool\""_qs;
    }
    void unusableRowsAreNamedByFileAndLine() {
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        // The number comes from append itself, so the tables can grow without changing this test.
        const std::string where =
            table.toStdString() + ":" +
            std::to_string(content.append(table.toStdString(), row.toStdString()));
        QCOMPARE(failureOfPlaceables(), QString::fromStdString(where) + u": "_qs + message);
    }

    // A metal with an ore, added to the ladder: it is mined, cut into bricks and walls, and
    // (between bronze and chrome) laid as platforms; its ore lies as deep as its tier.
    void aMetalAddedToTheLadderJoinsThePlaceableLines() {
        // Built before the ContentCopy exists, so it shows the tables without the new metal.
        // Swapping the two would leave nothing to compare.
        Catalog before;
        addPlaceables(before);
        ContentCopy content;
        // The place in the ladder matters, since platforms run over a stretch of it that ends at
        // chrome. The row carries its own line break to keep Chrome on a line of its own, and
        // QVERIFY ends the test here if the insertion reports failure.
        QVERIFY(
            content.insertBefore("ladders/metals.jsonl", "{\"en\": \"Chrome\"",
                                 "{\"en\": \"Tin\", \"zh\": \"锡\", \"tier\": 3, \"base\": "
                                 "[200, 200, 200], \"accent\": [90, 70, 40], \"ore\": true}\n"));
        Catalog after;
        addPlaceables(after);
        QCOMPARE(addedKeys(before, after).join(u" "_qs),
                 u"ore/tin brick/tin wall/tin-brick-wall platform/tin"_qs);
        const Item &ore = after.at("ore/tin");
        QCOMPARE(ore.chinese, std::string("锡矿"));
        QCOMPARE(ore.tier, 3);
        QCOMPARE(ore.rarity, 3);
        QCOMPARE(ore.origin, std::string("在地下深处开采"));
        // The brick takes the new ore as its second ingredient, and the platform below takes the
        // bar as its first; neither key is written in the inserted row.
        QCOMPARE(after.at("brick/tin").recipe->ingredients.at(1).key, std::string("ore/tin"));
        // The reference is "#" followed by the item's own key, so the wall item places the wall of
        // the same name.
        QCOMPARE(after.at("wall/tin-brick-wall")[Field::wallId],
                 std::string("#wall/tin-brick-wall"));
        QCOMPARE(after.at("platform/tin").recipe->ingredients.at(0).key, std::string("bar/tin"));
        // addedKeys has already named four new keys; four more items in all means that no earlier
        // one was lost.
        QCOMPARE(after.items().size(), before.items().size() + 4);
    }

    // A piece added to the furniture joins every set, after the pieces before it, made of the
    // set's own material.
    void aPieceAddedToTheFurnitureJoinsEverySet() {
        Catalog before;
        addPlaceables(before);
        ContentCopy content;
        // Appending puts the stool behind the existing pieces, which the position check at the end
        // relies on. "material" gives the count of the set's own material, and "also" gives the
        // ingredients that follow it.
        content.append("families/furniture-pieces.jsonl",
                       "{\"en\": \"Stool\", \"zh\": \"凳\", \"icon\": \"Chair\", \"material\": 3, "
                       "\"price\": 180, \"station\": \"station/workbench\", \"also\": "
                       "[[\"basic/string\", 1]]}");
        Catalog after;
        addPlaceables(after);
        const QStringList added = addedKeys(before, after);
        // One stool for each of 22 furniture sets, with oak first and frostglass last. A set added
        // to the tables raises this number, and one added at either end changes the keys below.
        QCOMPARE(added.size(), 22);
        QCOMPARE(added.front(), u"furniture/oak-stool"_qs);
        QCOMPARE(added.back(), u"furniture/frostglass-stool"_qs);
        const Item &stool = after.at("furniture/bone-stool");
        QCOMPARE(stool.english, std::string("Bone Stool"));
        QCOMPARE(stool.chinese, std::string("骸骨凳"));
        // The tile is named after the piece without its set, unlike the wall reference in the
        // metal test, which repeats the whole item key.
        QCOMPARE(stool[Field::tileId], std::string("#furniture/stool"));
        QCOMPARE(stool.price, std::int64_t{180});
        QCOMPARE(stool.recipe->ingredients.at(0).key, std::string("basic/bone"));
        QCOMPARE(stool.recipe->ingredients.at(0).count, 3);
        QCOMPARE(stool.recipe->ingredients.at(1).key, std::string("basic/string"));
        // Both stools come from the same piece row, yet bone gives likely and oak must, so the
        // want depends on the set.
        QCOMPARE(stool.wantsRecipe, Want::likely);
        QCOMPARE(after.at("furniture/oak-stool").wantsRecipe, Want::must);
        // Items stay in the order they were added, so the distance from the oak chair shows where
        // the stool landed: 20 places on, with 19 items between. Another piece listed after the
        // chair shifts that distance.
        const auto oakChair =
            std::find_if(after.items().begin(), after.items().end(),
                         [](const Item &i) { return i.key == "furniture/oak-chair"; });
        QCOMPARE(std::next(oakChair, 20)->key, std::string("furniture/oak-stool"));
    }

    // A kind's keys stand for those its rows leave out; a row's own keys win.
    void rowsTakeTheKeysOfTheirKind() {
        // No ContentCopy here: the values below are those of the real tables and change when those
        // rows or their kinds do.
        Catalog catalog;
        addPlaceables(catalog);
        const Item &wall = catalog.at("wall/oak-wall");
        QCOMPARE(wall[Field::wallId], std::string("#wall/oak-wall"));
        QVERIFY(!wall.has(Field::tileId));
        QCOMPARE(wall[Field::useSpeed], std::string("10"));
        QCOMPARE(wall.price, std::int64_t{2});
        QCOMPARE(wall.icon.kind, IconKind::Wall);
        const Item &trap = catalog.at("trap/crusher");
        // The sum comes to 2100.
        QCOMPARE(trap.price, std::int64_t{500 + 20 * 80});
        QCOMPARE(trap.wantsDescription, Want::likely);
        // Two blocks with the same key prefix want their value to different degrees, so the want
        // cannot be read off the prefix.
        QCOMPARE(catalog.at("block/loam").wantsValue, Want::must);
        QCOMPARE(catalog.at("block/silt").wantsValue, Want::maybe);
    }
};

// Runs the tests without creating an application object, so a test that needs an event loop would
// not work here. The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestPlaceableLines)
#include "test_placeable_lines.moc"
