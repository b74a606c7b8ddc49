// Start-up and exit of the real program, run as a child process: the created
// event before the loop, exit code 0 with the cleanup done when the window is
// closed (also in the middle of a list rebuild), toolkit options ignored, and
// the window as a real X server sees it.

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QMap<QString, QString> said;
    QString errors;
};

Run runProbe(const QStringList &arguments, const QProcessEnvironment &environment) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(START_PROGRAM_PROBE), arguments);
    Run run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        run.errors = u"did not end"_s;
        return run;
    }
    run.exitCode = probe.exitCode();
    run.status = probe.exitStatus();
    run.errors = QString::fromUtf8(probe.readAllStandardError());
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
        run.said.insert(line.section(u' ', 0, 0), line.section(u' ', 1));
    }
    return run;
}

QProcessEnvironment offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return environment;
}

} // namespace

class TestStartProgram : public QObject {
    Q_OBJECT

private slots:
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void closeDuringRebuild();
    void loopEndingWithoutCloseReturnsZero();
    void quitRequestGoesThroughTheCloseQuery();
    void windowOnRealXServer();
};

void TestStartProgram::closingEndsTheProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << QStringList{u"close"_s};
    // Toolkit options on the command line change nothing.
    QTest::newRow("toolkit options")
        << QStringList{u"close"_s,  u"-reverse"_s, u"-qwindowtitle"_s, u"Foo"_s,
                       u"-style"_s, u"windows"_s,  u"-platform"_s,     u"minimal"_s};
}

void TestStartProgram::closingEndsTheProgram() {
    QFETCH(QStringList, arguments);
    const Run run = runProbe(arguments, offscreen());
    QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);

    // Before the created event: nothing loaded.
    QCOMPARE(run.said.value(u"created_highest_id"_s), u"0"_s);
    QCOMPARE(run.said.value(u"created_slots"_s), u"0"_s);
    // When the loop runs, the created event has loaded everything.
    QCOMPARE(run.said.value(u"running_highest_id"_s), u"3601"_s);
    QCOMPARE(run.said.value(u"running_slots"_s), u"3650"_s);
    QCOMPARE(run.said.value(u"counters"_s), u"0 0"_s);
    QCOMPARE(run.said.value(u"title"_s), u"[]"_s);
    QCOMPARE(run.said.value(u"active"_s), u"1"_s);
    QCOMPARE(run.said.value(u"focus"_s), u"超级按钮1"_s);
    QCOMPARE(run.said.value(u"arguments"_s), u"bramblox-wiki"_s);
    QCOMPARE(run.said.value(u"layout_direction"_s), u"ltr"_s);
    QCOMPARE(run.said.value(u"style"_s), u"fusion"_s);

    // The close ended the program from inside the loop, after the cleanup.
    QVERIFY(!run.said.contains(u"start_program_returned"_s));
    QCOMPARE(run.said.value(u"table_after_exit"_s), u"released"_s);
    QCOMPARE(run.said.value(u"counters_after_exit"_s), u"released"_s);
}

void TestStartProgram::closeDuringRebuild() {
    const Run run = runProbe({u"rebuild"_s}, offscreen());
    QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    // The close, handled by the pump after row 301, ended the process there.
    QVERIFY(!run.said.contains(u"rebuild_finished"_s));
    const int rows = run.said.value(u"rows_added"_s).toInt();
    QVERIFY2(rows >= 301 && rows < 3650, qPrintable(QString::number(rows)));
    QCOMPARE(run.said.value(u"table_after_exit"_s), u"released"_s);
    QCOMPARE(run.said.value(u"counters_after_exit"_s), u"released"_s);
}

void TestStartProgram::loopEndingWithoutCloseReturnsZero() {
    const Run run = runProbe({u"end-loop"_s}, offscreen());
    QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.said.value(u"start_program_returned"_s), u"0"_s);
    QCOMPARE(run.said.value(u"table_after_exit"_s), u"released"_s);
    QCOMPARE(run.said.value(u"counters_after_exit"_s), u"released"_s);
}

void TestStartProgram::quitRequestGoesThroughTheCloseQuery() {
    // Qt asks the windows to close before it ends the loop: the close query
    // ends the program there, with the same exit code and cleanup.
    const Run run = runProbe({u"quit"_s}, offscreen());
    QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.said.contains(u"start_program_returned"_s));
    QCOMPARE(run.said.value(u"table_after_exit"_s), u"released"_s);
}

void TestStartProgram::windowOnRealXServer() {
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (xvfb.isEmpty()) {
        QSKIP("Xvfb is not installed");
    }
    // A private X server on a free display, with no window manager.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess server;
    server.setStandardOutputFile(scratch.filePath(u"display"_s));
    server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                        u"-nolisten"_s, u"tcp"_s});
    QVERIFY(server.waitForStarted());
    QString display;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(scratch.filePath(u"display"_s));
            display = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                                     : QString();
            return !display.isEmpty();
        }(),
        20000);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, u':' + display);
    const Run run = runProbe({u"x11"_s}, environment);
    server.terminate();
    server.waitForFinished();

    QVERIFY2(run.status == QProcess::NormalExit, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    // Until the ready caption, the title bar shows nothing, not the program's name.
    QCOMPARE(run.said.value(u"x11_net_wm_name"_s), u"[]"_s);
    QCOMPARE(run.said.value(u"x11_wm_name"_s), u"[]"_s);
    QCOMPARE(run.said.value(u"x11_ready_net_wm_name"_s), u"[Bramblox v1.3.0.8百科 - 加载完毕!]"_s);
    // No window manager, no frame: the client area is the whole window, centred.
    QCOMPARE(run.said.value(u"x11_outer"_s), u"750x527"_s);
    const QStringList offset = run.said.value(u"x11_centre_offset"_s).split(u',');
    QCOMPARE(offset.size(), 2);
    QVERIFY(std::abs(offset.at(0).toInt()) <= 1 && std::abs(offset.at(1).toInt()) <= 1);
    QCOMPARE(run.said.value(u"active"_s), u"1"_s);
    QCOMPARE(run.said.value(u"focus"_s), u"超级按钮1"_s);
    QCOMPARE(run.said.value(u"table_after_exit"_s), u"released"_s);
}

QTEST_GUILESS_MAIN(TestStartProgram)
#include "test_start_program.moc"
