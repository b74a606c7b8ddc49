// The pack_catalog command and its outputs: the block and the dependency list appear whole or not
// at all, whatever stands at their paths, whoever else writes them, and whenever the packer is
// stopped; a path that cannot hold the block is refused without touching what stands there.

#include "catalog_packer.h"
#include "output_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Qt::StringLiterals;

namespace {

const fs::path kSmallCatalog = SMALL_CATALOG;
const PackOptions kSmallIds{-2, 2};

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string blockText(const PackResult &result) {
    return {result.block.begin(), result.block.end()};
}

// Everything in a folder, hidden files too: what a run left behind.
QStringList entriesOf(const fs::path &folder) {
    return QDir(QString::fromStdString(folder.string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString errors;
};

QStringList packArguments(const QString &ids, const fs::path &catalog, const fs::path &block,
                          const std::optional<fs::path> &depfile = std::nullopt) {
    QStringList arguments{u"--ids"_s, ids};
    if (depfile) {
        arguments << u"--depfile"_s << QString::fromStdString(depfile->string());
    }
    return arguments << QString::fromStdString(catalog.string())
                     << QString::fromStdString(block.string());
}

Run runPacker(const QStringList &arguments, const fs::path &workingFolder = fs::current_path()) {
    QProcess pack;
    pack.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    pack.start(QString::fromUtf8(PACK_CATALOG), arguments);
    pack.waitForFinished(-1);
    return {pack.exitCode(), pack.exitStatus(), QString::fromUtf8(pack.readAllStandardError())};
}

// A catalog of ids -2 to lastId in folder: the small catalog's icons, short records, the last
// one with the given English name.
void writeLargeCatalog(const fs::path &folder, int lastId,
                       const std::string &lastName = "Slate Brick") {
    fs::create_directories(folder);
    fs::copy(kSmallCatalog / "icons", folder / "icons", fs::copy_options::recursive);
    std::string items;
    for (int id = -2; id <= lastId; ++id) {
        items += id == 0 ? std::string(R"({"id":0,"icon":"icons/blank.png"})")
                         : R"({"id":)" + std::to_string(id) +
                               R"(,"icon":"icons/slate_brick.png","englishName":")" +
                               (id == lastId ? lastName : "Slate Brick") + R"(","name":"板岩砖"})";
        items += '\n';
    }
    writeText(folder / "items.jsonl", items);
}

// Whether the process has a file of folder open: the block's temporary, named or not.
bool writesInto(qint64 pid, const fs::path &folder) {
    std::error_code error;
    for (const fs::directory_entry &fd :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(fd.path(), error);
        if (!error && target.parent_path() == folder) {
            return true;
        }
    }
    return false;
}

// Starts the packer and stops it (SIGSTOP) once it has removed the old block at block and opened
// a file beside it, that is while it writes the block; false when it finished first.
bool startAndStop(QProcess &pack, const QStringList &arguments, const fs::path &block) {
    writeText(block, "a block packed from an older catalog");
    pack.start(QString::fromUtf8(PACK_CATALOG), arguments);
    if (!pack.waitForStarted()) {
        return false;
    }
    // waitForFinished(0) only looks whether the packer ended; state() would not know without
    // an event loop.
    const qint64 pid = pack.processId();
    bool finished = false;
    while (!(finished = pack.waitForFinished(0)) &&
           (fs::exists(block) || !writesInto(pid, block.parent_path()))) {
    }
    if (finished || fs::exists(block)) {
        return false;
    }
    ::kill(static_cast<pid_t>(pack.processId()), SIGSTOP);
    return pack.state() == QProcess::Running;
}

} // namespace

class TestPackCommand : public QObject {
    Q_OBJECT

private slots:
    void outputPathThatCannotHoldTheBlockIsRefused_data();
    void outputPathThatCannotHoldTheBlockIsRefused();
    void linksAtTheOutputsAreReplacedNotFollowed();
    void dependencyListNamesPathsWithSpaces();
    void rangeOfOneIdPacks();
    void failedRenameIsReported();
    void signalDuringTheWriteLeavesNothing_data();
    void signalDuringTheWriteLeavesNothing();
    void twoPackersOneBlock_data();
    void twoPackersOneBlock();
    void namedTemporaryIsRemoved_data();
    void namedTemporaryIsRemoved();
};

// Each row runs in an empty working folder holding what the row plants; the packer exits 2, and
// leaves the folder as it was.
void TestPackCommand::outputPathThatCannotHoldTheBlockIsRefused_data() {
    QTest::addColumn<QStringList>("outputs"); // block, then --depfile's value or nothing
    QTest::addColumn<QStringList>("planted"); // folders made first; "name/file" puts a file in
    QTest::addColumn<QString>("message");
    QTest::newRow("empty block path") << QStringList{u""_s} << QStringList()
                                      << u"cannot write the block \"\": the path is empty"_s;
    QTest::newRow("empty block path with a list")
        << QStringList{u""_s, u"item_data.block.d"_s} << QStringList()
        << u"cannot write the block \"\": the path is empty"_s;
    QTest::newRow("empty list path")
        << QStringList{u"item_data.block"_s, u""_s} << QStringList()
        << u"cannot write the dependency list \"\": the path is empty"_s;
    QTest::newRow("block path ending in a slash")
        << QStringList{u"item_data.block/"_s} << QStringList()
        << u"cannot write the block \"item_data.block/\": the path names a folder"_s;
    QTest::newRow("empty folder at the block path")
        << QStringList{u"item_data.block"_s} << QStringList{u"item_data.block"_s}
        << u"cannot remove the old block \"item_data.block\": a folder stands there"_s;
    QTest::newRow("folder at the block path")
        << QStringList{u"item_data.block"_s, u"item_data.block.d"_s}
        << QStringList{u"item_data.block"_s, u"item_data.block/keep"_s}
        << u"cannot remove the old block \"item_data.block\": a folder stands there"_s;
    QTest::newRow("folder at the list path")
        << QStringList{u"item_data.block"_s, u"item_data.block.d"_s}
        << QStringList{u"item_data.block.d"_s}
        << u"cannot write \"item_data.block.d\": a folder stands there"_s;
    QTest::newRow("block and list at one path")
        << QStringList{u"item_data.block"_s, u"./item_data.block"_s} << QStringList()
        << u"the block and the dependency list are the same file"_s;
    QTest::newRow("block in a missing folder")
        << QStringList{u"missing/item_data.block"_s} << QStringList()
        << u"cannot write the block \"missing/item_data.block\": its folder cannot be opened"_s;
}

void TestPackCommand::outputPathThatCannotHoldTheBlockIsRefused() {
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, planted);
    QFETCH(QString, message);
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    for (const QString &entry : planted) {
        if (entry.contains(u'/')) {
            writeText(folder / entry.toStdString(), "kept");
        } else {
            fs::create_directory(folder / entry.toStdString());
        }
    }
    const QStringList before = entriesOf(folder);
    QStringList arguments{u"--ids"_s, u"-2:2"_s};
    if (outputs.size() > 1) {
        arguments << u"--depfile"_s << outputs[1];
    }
    arguments << QString::fromStdString(kSmallCatalog.string()) << outputs[0];
    const Run run = runPacker(arguments, folder);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QCOMPARE(entriesOf(folder), before);
    for (const QString &entry : planted) {
        QVERIFY(fs::exists(folder / entry.toStdString()));
    }
}

// Links planted at every name the packer writes or once wrote: none is followed, and the block
// and the list end up as files of their own.
void TestPackCommand::linksAtTheOutputsAreReplacedNotFollowed() {
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    const fs::path victim = folder / "victim";
    writeText(victim, "not the packer's");
    const fs::path block = folder / "out" / "item_data.block";
    const fs::path depfile = folder / "out" / "item_data.block.d";
    fs::create_directory(block.parent_path());
    for (const char *name : {"item_data.block", "item_data.block.d", "item_data.block.partial",
                             "item_data.block.d.partial"}) {
        fs::create_symlink(victim, block.parent_path() / name);
    }
    const Run run = runPacker(packArguments(u"-2:2"_s, kSmallCatalog, block, depfile));
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readText(victim), "not the packer's");
    QVERIFY(fs::is_regular_file(fs::symlink_status(block)));
    QVERIFY(fs::is_regular_file(fs::symlink_status(depfile)));
    QVERIFY(readText(block) == blockText(packCatalog(kSmallCatalog, kSmallIds)));
    QVERIFY(readText(depfile).starts_with(block.string() + ":"));
}

// Make and Ninja read "a\ b" as one name with a space: the block's own path is escaped too.
void TestPackCommand::dependencyListNamesPathsWithSpaces() {
    QTemporaryDir work;
    const fs::path folder = fs::path(work.path().toStdString()) / "build dir";
    const fs::path catalog = fs::path(work.path().toStdString()) / "the catalog";
    fs::create_directory(folder);
    fs::copy(kSmallCatalog, catalog, fs::copy_options::recursive);
    const fs::path block = folder / "item data.block";
    const fs::path depfile = folder / "item data.block.d";
    const Run run = runPacker(packArguments(u"-2:2"_s, catalog, block, depfile));
    QCOMPARE(run.exitCode, 0);
    auto escaped = [](std::string path) {
        for (std::size_t at = path.find(' '); at != std::string::npos;
             at = path.find(' ', at + 2)) {
            path.insert(at, "\\");
        }
        return path;
    };
    const std::string list = readText(depfile);
    QVERIFY2(list.starts_with(escaped(block.string()) + ": \\\n"), list.c_str());
    QVERIFY2(list.find(" \\\n  " + escaped((catalog / "icons/slate_brick.png").string())) !=
                 std::string::npos,
             list.c_str());
}

void TestPackCommand::rangeOfOneIdPacks() {
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    fs::create_directories(folder / "catalog" / "icons");
    fs::copy(kSmallCatalog / "icons", folder / "catalog" / "icons", fs::copy_options::recursive);
    writeText(folder / "catalog" / "items.jsonl", "{\"id\":0,\"icon\":\"icons/blank.png\"}\n");
    const Run run = runPacker(packArguments(u"0:0"_s, folder / "catalog", folder / "block"));
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readText(folder / "block").size(), std::size_t(8 + 42 * 4 + 122));
}

// A folder that appears at the block path while the packer runs stays, and the packer says it
// could not write the block.
void TestPackCommand::failedRenameIsReported() {
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    writeLargeCatalog(folder / "catalog", 40'000);
    const fs::path block = folder / "out" / "item_data.block";
    fs::create_directory(block.parent_path());
    QProcess pack;
    QVERIFY2(startAndStop(pack, packArguments(u"-2:40000"_s, folder / "catalog", block), block),
             "the packer finished before it could be stopped");
    fs::create_directory(block);
    writeText(block / "keep", "kept");
    ::kill(static_cast<pid_t>(pack.processId()), SIGCONT);
    QVERIFY(pack.waitForFinished(-1));
    const QString errors = QString::fromUtf8(pack.readAllStandardError());
    QCOMPARE(pack.exitCode(), 2);
    QVERIFY2(errors.contains(u"cannot write \"%1\": a folder stands there"_s.arg(
                 QString::fromStdString(block.string()))),
             qPrintable(errors));
    QCOMPARE(readText(block / "keep"), "kept");
    QCOMPARE(entriesOf(block.parent_path()), QStringList{u"item_data.block"_s});
}

void TestPackCommand::signalDuringTheWriteLeavesNothing_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGKILL") << SIGKILL;
}

// Stopped while it reads the catalog and writes the block, then sent the signal: the packer ends
// with neither a block nor any file of its own left.
void TestPackCommand::signalDuringTheWriteLeavesNothing() {
    QFETCH(int, signal);
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    writeLargeCatalog(folder / "catalog", 40'000);
    const fs::path block = folder / "out" / "item_data.block";
    fs::create_directory(block.parent_path());
    QProcess pack;
    QVERIFY2(
        startAndStop(pack,
                     packArguments(u"-2:40000"_s, folder / "catalog", block, block.string() + ".d"),
                     block),
        "the packer finished before it could be stopped");
    ::kill(static_cast<pid_t>(pack.processId()), signal);
    ::kill(static_cast<pid_t>(pack.processId()), SIGCONT);
    QVERIFY(pack.waitForFinished(-1));
    QCOMPARE(pack.exitStatus(), QProcess::CrashExit);
    QCOMPARE(entriesOf(block.parent_path()), QStringList());
}

void TestPackCommand::twoPackersOneBlock_data() {
    QTest::addColumn<QString>("secondName"); // the last record's English name in the second
    QTest::addColumn<int>("rounds");
    QTest::newRow("two catalogs") << u"Slate Block"_s << 50;
    QTest::newRow("one catalog twice") << u"Slate Brick"_s << 20;
    QTest::newRow("a good and a refused catalog") << u"B"_s << 20; // one byte: too short
}

// Two packers started together on one block: the block left is one catalog's whole block, never
// a mix, never the refused catalog's; a packer of a good catalog never fails; no temporary stays.
void TestPackCommand::twoPackersOneBlock() {
    QFETCH(QString, secondName);
    QFETCH(int, rounds);
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    // Large enough, and alike enough, that the two runs' writes overlap.
    writeLargeCatalog(folder / "first", 1000);
    writeLargeCatalog(folder / "second", 1000, secondName.toStdString());
    const std::string first = blockText(packCatalog(folder / "first", {-2, 1000}));
    const PackResult secondResult = packCatalog(folder / "second", {-2, 1000});
    const bool secondGood = secondResult.problemCount == 0;
    const std::string second = blockText(secondResult);
    const fs::path block = folder / "out" / "item_data.block";
    fs::create_directory(block.parent_path());
    for (int round = 0; round < rounds; ++round) {
        QProcess one;
        QProcess other;
        one.start(QString::fromUtf8(PACK_CATALOG),
                  packArguments(u"-2:1000"_s, folder / "first", block, block.string() + ".d"));
        other.start(QString::fromUtf8(PACK_CATALOG),
                    packArguments(u"-2:1000"_s, folder / "second", block, block.string() + ".d"));
        QVERIFY(one.waitForFinished(-1) && other.waitForFinished(-1));
        QCOMPARE(one.exitCode(), 0);
        QCOMPARE(other.exitCode(), secondGood ? 0 : 1);
        const QStringList left = entriesOf(block.parent_path());
        if (!left.contains(u"item_data.block"_s)) {
            QVERIFY2(!secondGood, "two good packers left no block");
            continue;
        }
        const std::string packed = readText(block);
        QVERIFY2(
            packed == first || (secondGood && packed == second),
            qPrintable(u"round %1: a block of %2 bytes that is neither catalog's"_s.arg(round).arg(
                packed.size())));
        QCOMPARE(left, (QStringList{u"item_data.block"_s, u"item_data.block.d"_s}));
    }
}

void TestPackCommand::namedTemporaryIsRemoved_data() {
    QTest::addColumn<QString>("ending"); // how the writer ends
    QTest::newRow("committed") << u"commit"_s;
    QTest::newRow("given up") << u"give up"_s;
    QTest::newRow("folder at the output") << u"folder"_s;
    QTest::newRow("SIGTERM") << u"SIGTERM"_s;
    QTest::newRow("SIGINT") << u"SIGINT"_s;
}

// Where the file system has no unnamed files, the temporary has a name while it is written; it
// never outlives the writer, however the writer ends (a signal included, in a child process).
void TestPackCommand::namedTemporaryIsRemoved() {
    QFETCH(QString, ending);
    QTemporaryDir work;
    const fs::path folder = work.path().toStdString();
    if (ending == u"folder"_s) {
        fs::create_directory(folder / "item_data.block");
    }
    std::string problem;
    std::optional<OutputPath> output = openOutputPath(folder / "item_data.block", problem);
    QVERIFY2(output, problem.c_str());
    if (ending.startsWith(u"SIG"_s)) {
        const int signal = ending == u"SIGTERM"_s ? SIGTERM : SIGINT;
        const pid_t child = ::fork();
        if (child == 0) {
            removeOutputsOnSignals();
            auto file = OutputFile::create(*output, problem, TemporaryKind::Named);
            file->append("half a block");
            ::raise(signal);
            ::_exit(0); // not reached
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        QCOMPARE(entriesOf(folder), QStringList());
        return;
    }
    auto file = OutputFile::create(*output, problem, TemporaryKind::Named);
    QVERIFY2(file, problem.c_str());
    file->append("a whole block");
    QCOMPARE(entriesOf(folder).size(), ending == u"folder"_s ? 2 : 1);
    QVERIFY(entriesOf(folder).filter(u".partial"_s).size() == 1);
    if (ending == u"commit"_s) {
        QCOMPARE(file->commit(), std::string());
        file.reset();
        QCOMPARE(entriesOf(folder), QStringList{u"item_data.block"_s});
        QCOMPARE(readText(folder / "item_data.block"), "a whole block");
        return;
    }
    if (ending == u"folder"_s) {
        QCOMPARE(file->commit(), "a folder stands there (it is left as it is)");
    }
    file.reset();
    QCOMPARE(entriesOf(folder),
             ending == u"folder"_s ? QStringList{u"item_data.block"_s} : QStringList());
}

QTEST_GUILESS_MAIN(TestPackCommand)
#include "test_pack_command.moc"
