// The icon pass on a dozen items: it settles their sizes to the count it is asked for, shapes
// the largest icon to its byte count and brings the icons' bytes together to their total
// exactly, keeping the blank as it is; and it refuses a total its palettes cannot reach.

#include "content_copy.h"
#include "families.h"
#include "icons.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// The blank record and twelve materials of three tiers: swords, bars and gems.
Catalog workbenchFinds() {
    Catalog c;
    addBlank(c);
    c.beginSection(1);
    const Family families[] = {Family::MeleeWeapon, Family::Material, Family::Material};
    const IconKind kinds[] = {IconKind::Sword, IconKind::Bar, IconKind::Gem};
    for (int i = 0; i < 12; ++i) {
        const std::string key = "find/" + std::to_string(i);
        Item &item = c.add(key, families[i % 3], key, "物");
        item.tier = i / 3;
        item.icon.kind = kinds[i % 3];
        item.icon.base = {static_cast<unsigned char>(60 + 15 * i), 90, 140};
    }
    c.number();
    return c;
}

struct Measured {
    std::int64_t bytes = 0; // every record's icon
    std::size_t largest = 0;
    std::size_t blankBytes = 0;
    int sizes = 0;
};

Measured measure(const Catalog &c, const IconSet &set) {
    Measured m;
    std::set<std::pair<int, int>> sizes;
    for (const Item &item : c.items()) {
        const std::vector<std::uint8_t> &png = set.files.at(set.byItem.at(item.key)).bytes;
        m.bytes += static_cast<std::int64_t>(png.size());
        m.largest = std::max(m.largest, png.size());
        sizes.insert({item.icon.width, item.icon.height});
        if (item.family == Family::Blank) {
            m.blankBytes = png.size();
        }
    }
    m.sizes = static_cast<int>(sizes.size());
    return m;
}

} // namespace

class TestIconPass : public QObject {
    Q_OBJECT

private slots:
    // No picture is set by hand among these items.
    void init() {
        content_ = std::make_unique<ContentCopy>();
        content_->write("icons/pictures.jsonl", "");
        content_->write("icons/nouns.jsonl", "");
    }
    void cleanup() { content_.reset(); }

    void meetsTheFiguresItIsGiven_data() {
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("largest");
        // Figures within reach of the palettes: each icon here draws in a few hundred bytes and
        // may carry up to 255 palette entries (3 bytes each) more.
        QTest::newRow("few sizes") << 3 << 7000 << 1000;
        QTest::newRow("many sizes") << 9 << 7000 << 1000;
        QTest::newRow("a total one byte up") << 6 << 7001 << 1000;
        QTest::newRow("a total two bytes up") << 6 << 7002 << 1000;
        QTest::newRow("a larger largest icon") << 6 << 7000 << 1300;
        QTest::newRow("a smaller total") << 6 << 6000 << 1000;
    }
    void meetsTheFiguresItIsGiven() {
        QFETCH(int, sizes);
        QFETCH(int, total);
        QFETCH(int, largest);
        Catalog c = workbenchFinds();
        const IconSet set = makeIcons(c, {sizes, total, largest});
        const Measured m = measure(c, set);
        QCOMPARE(m.sizes, sizes);
        QCOMPARE(m.bytes, std::int64_t(total));
        QCOMPARE(m.largest, std::size_t(largest));
        QCOMPARE(m.blankBytes, std::size_t(122)); // the blank is never reshaped
    }

    void aTotalThePalettesCannotReachIsRefused() {
        Catalog c = workbenchFinds();
        // Twelve icons of at most 256 palette entries each cannot carry a megabyte.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, makeIcons(c, {6, 1000000, 2345}));
    }

private:
    std::unique_ptr<ContentCopy> content_;
};

QTEST_GUILESS_MAIN(TestIconPass)
#include "test_icon_pass.moc"
