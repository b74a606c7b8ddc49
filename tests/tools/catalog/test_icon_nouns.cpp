// Every kind of thing the catalog names has a drawing of its own: on small fixtures (a sofa drawn
// as a bed), on the distances between drawings, and on the shipped catalog.

#include "generator.h"
#include "icon_nouns_check.h"

#include <QTest>

#include <algorithm>
#include <fstream>
#include <set>

namespace {

// The nouns the shipped catalog is checked without, one file each (see their comments): those
// being redrawn on other branches, and those nobody draws yet. Each must still be reported, so
// that the lists never hide a noun that has its own drawing.
const char *const kNounListFiles[] = {"icon-nouns-redrawn-elsewhere.txt",
                                      "icon-nouns-not-yet-drawn.txt"};

// Merges the list files into one set, one noun a line; empty lines and lines starting with "#" are
// skipped. A line is taken whole, without trimming, and must equal the label of a noun exactly,
// family included, or it leaves nothing out.
std::set<std::string> nounsLeftOut() {
    std::set<std::string> nouns;
    for (const char *name : kNounListFiles) {
        std::ifstream in(std::string(WIKI_ICON_NOUN_LISTS) + "/" + name);
        if (!in) {
            // qFatal ends the whole run. An unreadable list taken as an empty one would let
            // listedNounsStillReported pass without checking the nouns in it.
            qFatal("cannot read %s", name);
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.front() != '#') {
                nouns.insert(line);
            }
        }
    }
    return nouns;
}

// Family and accent are fixed here, so a fixture varies only what its row is about; a sample of
// another family has to be changed after the call.
NounSample sample(const char *item, const char *noun, IconKind kind, Rgb base = {150, 100, 60},
                  std::uint32_t variant = 1) {
    return NounSample{item, "furniture", noun, kind, base, Rgb{90, 60, 40}, variant};
}

// One message a line, used both as the text shown on failure and as the text that fixtures()
// searches for the expected names.
std::string joined(const std::vector<NounFinding> &findings) {
    std::string lines;
    for (const NounFinding &f : findings) {
        lines += f.message + "\n";
    }
    return lines;
}

std::vector<NounSample> shippedSamples() {
    // Static, so the catalog is generated once for the whole run, although two tests ask for its
    // samples.
    static const GeneratedCatalog generated = generateCatalog();
    std::vector<NounSample> samples;
    for (const Item &item : generated.catalog.items()) {
        if (item.family == Family::Blank) {
            continue;
        }
        samples.push_back({item.english, std::string(familyName(item.family)), item.noun,
                           item.icon.kind, item.icon.base, item.icon.accent, item.icon.variant});
    }
    return samples;
}

} // namespace

// The two fixture tests run on samples and drawings made here. The last two use the shipped
// catalog and hold the lists from both sides: shippedCatalog fails on an unlisted noun with a
// finding, listedNounsStillReported on a listed noun without one.
class TestIconNouns : public QObject {
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void distances_data();
    void distances();
    void shippedCatalog();
    void listedNounsStillReported();
};

void TestIconNouns::fixtures_data() {
    QTest::addColumn<std::vector<NounSample>>("samples");
    // What the findings must name; nothing: no finding.
    QTest::addColumn<std::vector<std::string>>("named");

    const NounSample bed = sample("Oak Bed", "Bed", IconKind::Bed);
    // The sofa has another colour and another variant than the bed. It must be reported all the
    // same, since neither makes it a drawing of its own.
    QTest::newRow("sofa drawn as a bed")
        << std::vector{bed, sample("Oak Sofa", "Sofa", IconKind::Bed, {160, 60, 60}, 7)}
        << std::vector<std::string>{"Sofa (furniture)", "Bed (furniture)", "Oak Sofa", "Oak Bed"};
    QTest::newRow("sofa with a drawing of its own")
        << std::vector{bed, sample("Oak Sofa", "Sofa", IconKind::Sofa)}
        << std::vector<std::string>{};
    // Items that share a noun may share its drawing: both are beds, so nothing is reported.
    QTest::newRow("beds of two woods")
        << std::vector{bed, sample("Pine Bed", "Bed", IconKind::Bed, {200, 170, 110}, 3)}
        << std::vector<std::string>{};
    // Two nouns drawn as Material give no finding, although a bed and a sofa that share a kind do.
    QTest::newRow("one instrument by three names")
        << std::vector{sample("Maple Lute", "Lute", IconKind::Material),
                       sample("Maple Banjo", "Banjo", IconKind::Material)}
        << std::vector<std::string>{};
    // The same drawing in another family is another thing: a smith's bell is no pet's bell.
    NounSample petBell = sample("Fox Bell", "Bell", IconKind::Bell);
    // sample() files everything under furniture, so the second family is set by hand. The findings
    // name a noun together with its family, which tells the two bells apart.
    petBell.family = "pet";
    QTest::newRow("one noun in two families")
        << std::vector{sample("Bell", "Bell", IconKind::Bell, {220, 180, 60}), petBell}
        << std::vector<std::string>{"Bell (furniture)", "Bell (pet)"};
    QTest::newRow("candle and candelabra")
        << std::vector{sample("Oak Candle", "Candle", IconKind::Candle),
                       sample("Oak Candelabra", "Candelabra", IconKind::Candle, {150, 100, 60}, 9)}
        << std::vector<std::string>{"Candle (furniture)", "Candelabra (furniture)"};
}

// An empty "named" asks for no finding at all. Otherwise each name must occur somewhere in the
// joined messages; further findings do not fail the row.
void TestIconNouns::fixtures() {
    QFETCH(std::vector<NounSample>, samples);
    QFETCH(std::vector<std::string>, named);
    const std::vector<NounFinding> findings = findNounsWithoutOwnDrawing(samples);
    const std::string report = joined(findings);
    if (named.empty()) {
        QVERIFY2(findings.empty(), report.c_str());
        return;
    }
    QVERIFY2(!findings.empty(), "no finding");
    for (const std::string &name : named) {
        QVERIFY2(report.find(name) != std::string::npos,
                 (name + " is not named in: " + report).c_str());
    }
}

// A kind paired with itself must stay within both limits. The pairs of different kinds must go
// beyond at least one of them.
void TestIconNouns::distances_data() {
    QTest::addColumn<IconKind>("a");
    QTest::addColumn<IconKind>("b");
    QTest::addColumn<bool>("alike");

    QTest::newRow("a bed in another colour") << IconKind::Bed << IconKind::Bed << true;
    QTest::newRow("a chest in another colour") << IconKind::Chest << IconKind::Chest << true;
    QTest::newRow("bed and sofa") << IconKind::Bed << IconKind::Sofa << false;
    QTest::newRow("candle and candelabra") << IconKind::Candle << IconKind::Candelabra << false;
    QTest::newRow("chest and dresser") << IconKind::Chest << IconKind::Dresser << false;
    QTest::newRow("bucket and bathtub") << IconKind::Bucket << IconKind::Bathtub << false;
    QTest::newRow("block and brick") << IconKind::Block << IconKind::Brick << false;
    QTest::newRow("obelisk and scarecrow") << IconKind::Obelisk << IconKind::Scarecrow << false;
}

void TestIconNouns::distances() {
    QFETCH(IconKind, a);
    QFETCH(IconKind, b);
    QFETCH(bool, alike);
    const IconImage first =
        drawIcon(a, {150, 100, 60}, {90, 60, 40}, kCompareSize, kCompareSize, 1);
    // Drawn at the same size as the first but in other colours and with another variant, so that
    // the rows marked alike show that neither breaks the likeness.
    const IconImage second =
        drawIcon(b, {70, 120, 200}, {200, 200, 210}, kCompareSize, kCompareSize, 12345);
    const IconDistance d = iconDistance(first, second);
    // Alike means within both limits. Two drawings with nearly the same outline still count as
    // different if their shading is far enough apart.
    const bool within = d.silhouette <= kMaxSameSilhouette && d.shading <= kMaxSameShading;
    QVERIFY2(within == alike, qPrintable(QStringLiteral("silhouette %1, shading %2")
                                             .arg(d.silhouette, 0, 'f', 2)
                                             .arg(d.shading, 0, 'f', 2)));
}

void TestIconNouns::shippedCatalog() {
    std::vector<NounSample> samples = shippedSamples();
    const std::set<std::string> leftOut = nounsLeftOut();
    // Listed nouns go before the comparison, not out of its findings. A noun that shares its
    // drawing only with a listed one therefore passes here.
    std::erase_if(samples,
                  [&leftOut](const NounSample &s) { return leftOut.count(nounLabel(s)) != 0; });
    const std::vector<NounFinding> findings = findNounsWithoutOwnDrawing(samples);
    // Every finding on a line of its own: a failure message would cut the list short.
    for (const NounFinding &f : findings) {
        qInfo("%s", f.message.c_str());
    }
    QVERIFY2(findings.empty(),
             (std::to_string(findings.size()) + " findings, listed above").c_str());
}

// Looks for the findings on the full set of samples. Taking the listed nouns out first, as
// shippedCatalog does, would make each of them look stale.
void TestIconNouns::listedNounsStillReported() {
    std::set<std::string> reported;
    for (const NounFinding &f : findNounsWithoutOwnDrawing(shippedSamples())) {
        reported.insert(f.nouns.begin(), f.nouns.end());
    }
    std::string stale;
    for (const std::string &noun : nounsLeftOut()) {
        // A listed noun that no item in the catalog carries any more ends up here too, since no
        // finding can name it.
        if (reported.count(noun) == 0) {
            stale += " " + noun;
        }
    }
    QVERIFY2(stale.empty(), ("has its own drawing now, take it off the list:" + stale).c_str());
}

QTEST_APPLESS_MAIN(TestIconNouns)
#include "test_icon_nouns.moc"
