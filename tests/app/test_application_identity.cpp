// The window icon and desktop id compiled into the program: every size of the installed icon
// theme is there, each the very image that is installed for that size, so the window shows
// the icon drawn for its size rather than one scaled from another.

#include "app/application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

class TestApplicationIdentity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopIdNamesTheEntry();
    void windowIconHasEverySize_data();
    void windowIconHasEverySize();
    void windowIconHasNoOtherSize();
};

void TestApplicationIdentity::initTestCase() {
    QVERIFY(QApplication::windowIcon().isNull());
    setUpApplicationIdentity();
}

void TestApplicationIdentity::desktopIdNamesTheEntry() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(WIKI_DESKTOP_ID));
}

void TestApplicationIdentity::windowIconHasEverySize_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", side) << side;
    }
}

void TestApplicationIdentity::windowIconHasEverySize() {
    QFETCH(int, side);
    const QString installed = u"%1/%2x%2/apps/%3.png"_s.arg(QStringLiteral(WIKI_APP_ICON_DIR))
                                  .arg(side)
                                  .arg(QStringLiteral(WIKI_DESKTOP_ID));
    const QImage expected(installed);
    QVERIFY2(!expected.isNull(), qPrintable(installed));
    const QImage shown = QApplication::windowIcon()
                             .pixmap(QSize(side, side), 1.0)
                             .toImage()
                             .convertToFormat(expected.format());
    QCOMPARE(shown.size(), QSize(side, side));
    QCOMPARE(shown, expected);
}

void TestApplicationIdentity::windowIconHasNoOtherSize() {
    QCOMPARE(QApplication::windowIcon().availableSizes().size(), 7);
}

QTEST_MAIN(TestApplicationIdentity)
#include "test_application_identity.moc"
