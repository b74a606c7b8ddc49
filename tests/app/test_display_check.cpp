// The check made before the toolkit starts: which environments have a display for the window,
// and the real program, started with none, printing its own message and ending with its exit
// code instead of the toolkit's abort.

#include "app/display_check.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

using Environment = std::map<std::string, std::string>;
using Servers = std::set<std::string>;
// Both types travel as columns of a QTest data table, which stores its cells by meta type.
Q_DECLARE_METATYPE(Environment)
Q_DECLARE_METATYPE(Servers)

class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
};

// Each row pairs the variables a process would see with the X servers that answer there, so the
// rule is tested without touching the real environment or opening a connection.
void TestDisplayCheck::decision_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<Servers>("xServers");
    // Empty: the window can be opened. Otherwise a text the message holds.
    QTest::addColumn<QString>("expected");

    const Servers none;
    const Servers zero{":0"};
    QTest::newRow("X11 session") << Environment{{"DISPLAY", ":0"}} << zero << QString();
    QTest::newRow("nothing set") << Environment{} << none << u"DISPLAY is not set"_s;
    // A variable set to nothing counts as not set, so the message is the one for an unset DISPLAY
    // rather than one that quotes an empty name.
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
    // No Wayland variable is set here, yet no message is expected: the check refuses for a missing
    // X display and leaves other platforms to report their own failure.
    QTest::newRow("Wayland asked, left to the toolkit")
        << Environment{{"QT_QPA_PLATFORM", "wayland"}} << none << QString();
    // A platform asked for by name outranks the session: with xcb requested, the Wayland socket is
    // no substitute for DISPLAY.
    QTest::newRow("X11 asked, no DISPLAY")
        << Environment{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}} << none
        << u"DISPLAY is not set"_s;
    // Text after the colon holds options for the platform plugin, so "xcb:nograb" has to be
    // treated as xcb.
    QTest::newRow("X11 asked with options, server answers")
        << Environment{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":0"}} << zero << QString();
    QTest::newRow("X11 asked with options, no server")
        << Environment{{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":3"}} << zero
        << u"DISPLAY=:3"_s;
    // Semicolons separate platforms tried in turn. One entry other than xcb is enough to let the
    // program start, as the toolkit can fall back on it.
    QTest::newRow("X11 first, offscreen to fall back on")
        << Environment{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << none << QString();
    // The empty entry between the two semicolons is no platform to fall back on, so this list
    // still needs a display.
    QTest::newRow("only X11 in the list")
        << Environment{{"QT_QPA_PLATFORM", "xcb;;xcb"}} << none << u"DISPLAY is not set"_s;
}

void TestDisplayCheck::decision() {
    QFETCH(Environment, environment);
    QFETCH(Servers, xServers);
    QFETCH(QString, expected);

    // A missing variable reads as an empty string, which makes unset and empty look the same to
    // the code under test.
    const auto read = [&environment](const char *name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
    const auto probe = [&xServers](const std::string &display) {
        return xServers.count(display) != 0;
    };
    const QString message = QString::fromStdString(missingDisplayMessage(read, probe));
    if (expected.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    QVERIFY2(message.contains(expected), qPrintable(message));
    // Every refusal says what to do.
    QVERIFY2(message.contains(u"xvfb-run bramblox-wiki"_s), qPrintable(message));
    QVERIFY2(message.contains(u"scripts/run"_s), qPrintable(message));
}

void TestDisplayCheck::programWithoutDisplay_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");
    QTest::newRow("DISPLAY unset") << QString() << u"DISPLAY is not set"_s;
    // A display number no X server uses.
    QTest::newRow("no server at DISPLAY") << u":4093"_s << u"DISPLAY=:4093"_s;
}

// Runs the built program as a child process, with a null display text standing for DISPLAY left
// out altogether.
void TestDisplayCheck::programWithoutDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, expected);
    if (!display.isEmpty() && QDir(u"/tmp/.X11-unix"_s).exists(u"X4093"_s)) {
        QSKIP("an X server uses display :4093");
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These four variables can each decide whether a display is found. They are removed so that
    // the desktop running the test cannot change the outcome.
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
    QVERIFY(program.waitForFinished(60000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());

    // Checked before the exit code: a child ended by abort() reports CrashExit, and its code would
    // then mean nothing.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), kNoDisplayExitCode);
    QVERIFY2(errors.startsWith(u"bramblox-wiki needs a display to show its window"_s),
             qPrintable(errors));
    QVERIFY2(errors.contains(expected), qPrintable(errors));
    // Nothing of the toolkit's own failure.
    QVERIFY2(!errors.contains(u"could not connect to display"_s), qPrintable(errors));
    QVERIFY2(!errors.contains(u"Reinstalling"_s), qPrintable(errors));
}

// The test itself needs no GUI application, so it also runs on a machine without a display.
QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
