// A catalog changed while it is packed: a thread swaps the icons folder for a link to a folder
// outside the catalog, which holds other icons under the same names, and back, again and again.
// Every file is looked up beneath the catalog folder in one step, so each pack either takes the
// catalog's own icons or refuses one; no byte from outside ever reaches a block.

#include "catalog_packer.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

const fs::path kSmallCatalog = SMALL_CATALOG;
// Few icons a pack and a folder that is a link only now and then, so that most packs see no link
// at all and a lookup that resolves a name twice would now and then pack an icon from outside.
constexpr int kLastId = 20;
constexpr int kRounds = 1000;

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Icons named 1.png, 2.png ... holding copies of the small catalog's icon file.
void writeIcons(const fs::path &folder, const std::string &file) {
    fs::create_directories(folder);
    fs::copy_file(kSmallCatalog / "icons" / "blank.png", folder / "blank.png");
    for (int id = -2; id <= kLastId; ++id) {
        fs::copy_file(kSmallCatalog / "icons" / file, folder / (std::to_string(id) + ".png"));
    }
}

void writeItems(const fs::path &folder) {
    std::ofstream items(folder / "items.jsonl", std::ios::binary);
    for (int id = -2; id <= kLastId; ++id) {
        if (id == 0) {
            items << R"({"id":0,"icon":"icons/blank.png"})" << '\n';
            continue;
        }
        items << R"({"id":)" << id << R"(,"icon":"icons/)" << id
              << R"(.png","englishName":"Slate Brick","name":"Xy"})" << '\n';
    }
}

// Swaps the icons folder for a link to outside and back until stopped.
class FolderSwapper {
public:
    FolderSwapper(fs::path icons, fs::path outside)
        : icons_(std::move(icons)), outside_(std::move(outside)),
          thread_([this] { swapUntilStopped(); }) {}
    ~FolderSwapper() {
        stop_ = true;
        thread_.join();
    }
    int swaps() const { return swaps_; }

private:
    // Busy, not asleep: a sleep lasts far longer than asked on a loaded machine.
    static void spin(std::chrono::microseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
        }
    }

    // The folder and a link to outside trade names in one step (RENAME_EXCHANGE), so the name
    // always stands for one of them; the link holds it only for a moment at a time.
    void swapUntilStopped() {
        fs::path link = icons_;
        link += ".link";
        fs::create_directory_symlink(outside_, link);
        while (!stop_) {
            ::renameat2(AT_FDCWD, icons_.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
            spin(std::chrono::microseconds(50));
            ::renameat2(AT_FDCWD, icons_.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
            ++swaps_;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    fs::path icons_;
    fs::path outside_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> swaps_ = 0;
    std::thread thread_;
};

} // namespace

Q_DECLARE_METATYPE(BeneathLookup)

class TestCatalogFolderRaces : public QObject {
    Q_OBJECT

private slots:
    void iconsFolderSwappedForALink_data();
    void iconsFolderSwappedForALink();
};

void TestCatalogFolderRaces::iconsFolderSwappedForALink_data() {
    QTest::addColumn<BeneathLookup>("lookup");
    QTest::newRow("openat2") << BeneathLookup::Kernel;
    QTest::newRow("name by name") << BeneathLookup::Components;
}

void TestCatalogFolderRaces::iconsFolderSwappedForALink() {
    QFETCH(BeneathLookup, lookup);
    QTemporaryDir work;
    const fs::path catalog = fs::path(work.path().toStdString()) / "catalog";
    const fs::path outside = fs::path(work.path().toStdString()) / "outside";
    writeIcons(catalog / "icons", "slate_brick.png");
    writeIcons(outside, "bramble_helm.png");
    writeItems(catalog);
    const std::string outsideIcon = readText(outside / "1.png");
    const PackOptions options{-2, kLastId, lookup};
    QCOMPARE(packCatalog(catalog, options).problemCount, std::size_t(0));

    int packed = 0;
    {
        FolderSwapper swapper(catalog / "icons", outside);
        for (int round = 0; round < kRounds; ++round) {
            const PackResult result = packCatalog(catalog, options);
            if (result.problemCount > 0) {
                continue; // an icon looked up while the folder was away, or a link: refused
            }
            ++packed;
            const std::string block(result.block.begin(), result.block.end());
            QVERIFY2(std::search(block.begin(), block.end(), outsideIcon.begin(),
                                 outsideIcon.end()) == block.end(),
                     qPrintable(QStringLiteral("round %1 packed an icon from outside").arg(round)));
        }
        qInfo("%d of %d packs succeeded while the folder was swapped %d times", packed, kRounds,
              swapper.swaps());
    }
}

QTEST_GUILESS_MAIN(TestCatalogFolderRaces)
#include "test_catalog_folder_races.moc"
