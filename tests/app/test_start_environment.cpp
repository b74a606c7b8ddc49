// What the program settles before the toolkit starts: which environments have a display for the
// window, the real program started with none printing its own message and ending with its exit
// code instead of the toolkit's abort, and the runtime folder made outside a login session.

#include "app/start_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Environment = std::map<std::string, std::string>;
using Servers = std::set<std::string>;
// Registers the aliases so that QVariant, and with it the test table, can carry them. The alias
// also keeps the comma of the map's template arguments out of the macro, which would read it as a
// second argument.
Q_DECLARE_METATYPE(Environment)
Q_DECLARE_METATYPE(Servers)

class TestStartEnvironment : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix, so both names must change together.
    // The test slot runs once for each row.
    void decision_data();
    void decision();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void runtimeFolder_data();
    void runtimeFolder();
};

void TestStartEnvironment::decision_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<Servers>("xServers");
    // Empty: the window can be opened. Otherwise a text the message holds.
    QTest::addColumn<QString>("expected");

    const Servers none;
    const Servers zero{":0"};
    QTest::newRow("X11 session") << Environment{{"DISPLAY", ":0"}} << zero << QString();
    QTest::newRow("nothing set") << Environment{} << none << u"DISPLAY is not set"_s;
    // The reader in decision() gives an empty string for a missing variable too, so this row and
    // the one before it must end in the same refusal.
    QTest::newRow("DISPLAY set empty")
        << Environment{{"DISPLAY", ""}} << none << u"DISPLAY is not set"_s;
    QTest::newRow("DISPLAY names no server")
        << Environment{{"DISPLAY", ":7"}} << zero << u"no X server answers at DISPLAY=:7"_s;
    QTest::newRow("Wayland session by socket")
        << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << none << QString();
    QTest::newRow("Wayland session by type")
        << Environment{{"XDG_SESSION_TYPE", "wayland"}} << none << QString();
    QTest::newRow("X11 session type, no DISPLAY")
        << Environment{{"XDG_SESSION_TYPE", "x11"}} << none << u"DISPLAY is not set"_s;
    QTest::newRow("offscreen asked")
        << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << none << QString();
    QTest::newRow("Wayland asked, left to the toolkit")
        << Environment{{"QT_QPA_PLATFORM", "wayland"}} << none << QString();
    // The platform asked for outweighs the session: a Wayland socket is there, but xcb still needs
    // a DISPLAY.
    QTest::newRow("X11 asked, no DISPLAY")
        << Environment{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}} << none
        << u"DISPLAY is not set"_s;
    QTest::newRow("X11 asked with options, server answers")
        << Environment{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":0"}} << zero << QString();
    // With the row above, this shows that the text after the colon does not hide xcb: the server
    // is still looked up, and :3 is not in the set holding :0.
    QTest::newRow("X11 asked with options, no server")
        << Environment{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":3"}} << zero
        << u"DISPLAY=:3"_s;
    // The platform list is split at semicolons, and one entry that needs no X server is enough to
    // go on.
    QTest::newRow("X11 first, offscreen to fall back on")
        << Environment{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << none << QString();
    // The empty entry between the two semicolons must not count as something to fall back on.
    QTest::newRow("only X11 in the list")
        << Environment{{"QT_QPA_PLATFORM", "xcb;;xcb"}} << none << u"DISPLAY is not set"_s;
}

void TestStartEnvironment::decision() {
    QFETCH(Environment, environment);
    QFETCH(Servers, xServers);
    QFETCH(QString, expected);

    const auto read = [&environment](const char *name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
    // Takes the place of a real connection attempt, so the result does not depend on the machine.
    // The whole text is matched: ":7" against a set holding ":0" gives false.
    const auto probe = [&xServers](const std::string &display) {
        return xServers.count(display) != 0;
    };
    const QString message = QString::fromStdString(missingDisplayMessage(read, probe));
    // Handled apart because every string contains the empty string: the check below would let a
    // refusal pass in a row that expects none.
    if (expected.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QVERIFY2(message.contains(expected), qPrintable(message));
    // Every refusal says what to do.
    QVERIFY2(message.contains(u"xvfb-run bramblox-wiki"_s), qPrintable(message));
    QVERIFY2(message.contains(u"scripts/run"_s), qPrintable(message));
}

void TestStartEnvironment::programWithoutDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");
    QTest::newRow("DISPLAY unset") << QString() << u"DISPLAY is not set"_s;
    // A display number no X server uses.
    QTest::newRow("no server at DISPLAY") << u":4093"_s << u"DISPLAY=:4093"_s;
}

void TestStartEnvironment::programWithoutDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, expected);
    // An X server listening on display N normally has the socket X<N> in this folder. If X4093
    // exists, the row can't stand for a missing server. The row without a display is not affected.
    if (!display.isEmpty() && QDir(u"/tmp/.X11-unix"_s).exists(u"X4093"_s)) {
        QSKIP("an X server uses display :4093");
    }

    // The child keeps the rest of the caller's environment, but these four would let the desktop
    // or test runner decide the outcome: an inherited offscreen platform, for example, would make
    // a display unnecessary.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name :
         {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"XDG_SESSION_TYPE"_s, u"QT_QPA_PLATFORM"_s}) {
        environment.remove(name);
    }
    if (!display.isEmpty()) {
        environment.insert(u"DISPLAY"_s, display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WIKI_PROGRAM), {});
    // Also false when the program could not be started, so a wrong path fails here. After a
    // timeout the QProcess destructor kills the child.
    QVERIFY(program.waitForFinished(60000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());

    // Must come before the exit code, which means nothing after a crash; an abort by the toolkit
    // shows up here as CrashExit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), kNoDisplayExitCode);
    QVERIFY2(errors.startsWith(u"bramblox-wiki needs a display to show its window"_s),
             qPrintable(errors));
    QVERIFY2(errors.contains(expected), qPrintable(errors));
    // Nothing of the toolkit's own failure.
    QVERIFY2(!errors.contains(u"could not connect to display"_s), qPrintable(errors));
    QVERIFY2(!errors.contains(u"Reinstalling"_s), qPrintable(errors));
}

// How the runtime folder looks before the program starts.
enum class Before { Missing, Private, Open, Link };
Q_DECLARE_METATYPE(Before)

void TestStartEnvironment::runtimeFolder_data() {
    QTest::addColumn<QString>("runtimeBefore"); // "-": XDG_RUNTIME_DIR unset
    QTest::addColumn<QString>("temporarySuffix");
    QTest::addColumn<Before>("folderBefore");
    QTest::addColumn<bool>("expectFallback"); // XDG_RUNTIME_DIR names <TMPDIR>/runtime-<user>

    QTest::newRow("unset: made") << u"-"_s << QString() << Before::Missing << true;
    QTest::newRow("set empty: made") << QString() << QString() << Before::Missing << true;
    // The expected path is built without the suffix, so a result with a doubled slash fails the
    // comparison.
    QTest::newRow("TMPDIR with a slash at the end") << u"-"_s << u"/"_s << Before::Missing << true;
    QTest::newRow("private folder there: used") << u"-"_s << QString() << Before::Private << true;
    QTest::newRow("folder others may read: left alone")
        << u"-"_s << QString() << Before::Open << false;
    // The link leads to a folder with mode 0700 owned by the same user, so the link itself is the
    // only ground for refusing it.
    QTest::newRow("a link in its place: left alone")
        << u"-"_s << QString() << Before::Link << false;
    QTest::newRow("set by the session: kept")
        << u"/run/user/1000"_s << QString() << Before::Missing << false;
}

void TestStartEnvironment::runtimeFolder() {
    QFETCH(QString, runtimeBefore);
    QFETCH(QString, temporarySuffix);
    QFETCH(Before, folderBefore);
    QFETCH(bool, expectFallback);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // The effective user, the same one the folder's owner is compared with at the end.
    const passwd *entry = getpwuid(geteuid());
    QVERIFY(entry != nullptr);
    const QString folder =
        temporary.path() + u"/runtime-"_s + QString::fromLocal8Bit(entry->pw_name);
    switch (folderBefore) {
    case Before::Missing:
        break;
    case Before::Private:
    case Before::Open:
        QVERIFY(QDir().mkdir(folder));
        // A separate chmod sets the exact mode, whatever the umask took away when the folder was
        // made.
        QVERIFY(chmod(QFile::encodeName(folder).constData(),
                      folderBefore == Before::Private ? 0700 : 0755) == 0);
        break;
    case Before::Link: {
        const QString elsewhere = temporary.path() + u"/elsewhere"_s;
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, folder));
        break;
    }
    }

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // qgetenv gives an empty array for both an unset and an empty variable, so this flag is needed
    // to put back the right one.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    if (runtimeBefore == u"-"_s) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeBefore));
    }
    // Must be set before the call below, so that the folder is looked for and made inside the
    // scratch directory, which is removed at the end of the row.
    qputenv("TMPDIR", QFile::encodeName(temporary.path() + temporarySuffix));

    settleRuntimeFolder();
    const QString runtimeAfter = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool runtimeSetAfter = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");

    // Restored before the first check, because a failing QCOMPARE or QVERIFY returns at once and
    // would leave the changed values to the following rows. The results were read out above for
    // the same reason.
    hadRuntime ? qputenv("XDG_RUNTIME_DIR", savedRuntime) : qunsetenv("XDG_RUNTIME_DIR");
    hadTemporary ? qputenv("TMPDIR", savedTemporary) : qunsetenv("TMPDIR");

    if (expectFallback) {
        QCOMPARE(runtimeAfter, folder);
        struct stat status {};
        // lstat does not follow links, so a link to a good folder would fail the directory check.
        QVERIFY(lstat(QFile::encodeName(folder).constData(), &status) == 0);
        QVERIFY(S_ISDIR(status.st_mode));
        // The mask drops the file type and keeps the permission and special bits: 040700 becomes
        // 0700.
        QCOMPARE(status.st_mode & 07777, 0700u);
        QCOMPARE(status.st_uid, geteuid());
    } else if (runtimeBefore == u"-"_s) {
        // A refused folder must leave the variable unset, not set to an empty text.
        QVERIFY2(!runtimeSetAfter, qPrintable(runtimeAfter));
    } else {
        QCOMPARE(runtimeAfter, runtimeBefore);
        // A value kept from the session also means that no folder is made on the side.
        QVERIFY(!QFileInfo::exists(folder));
    }
}

// Creates only a QCoreApplication, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestStartEnvironment)
#include "test_start_environment.moc"
