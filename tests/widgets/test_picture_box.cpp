// The picture box: a picture centred at its own size, scaled down to fit
// keeping its proportions when it is larger than the box, never scaled up.

#include "widgets/picture_box.h"

#include <QTest>

namespace {

// Compares exact colours with the alpha ignored, so a pixel blended at a scaled edge is not
// counted.
int countColour(const QImage &image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
        }
    }
    return count;
}

QImage filled(QSize size, QColor colour) {
    // A new QImage holds uninitialised pixels, so the fill must come before any use.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with placement() by its _data suffix and runs placement() once per
    // row.
    void placement_data();
    void placement();
    void smallPictureShownAtItsOwnSize();
    void largePictureScaledDownToFit();
    void clearedBoxIsEmpty();
};

void TestPictureBox::placement_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    // The inside of an 88 x 70 box with its one-pixel border: 86 x 68 at 1,1.
    const QRect inside(1, 1, 86, 68);
    // Half the leftover is added to the origin: 1 + (86 - 16) / 2 = 36 and 1 + (68 - 16) / 2 = 27.
    QTest::newRow("16x16 icon") << QSize(16, 16) << inside << QRect(36, 27, 16, 16);
    // Leftovers of 71 and 51 halve to 35 and 25, so the odd pixel falls to the right and below.
    QTest::newRow("odd leftover") << QSize(15, 17) << inside << QRect(36, 26, 15, 17);
    QTest::newRow("exactly fits") << QSize(86, 68) << inside << inside;
    QTest::newRow("twice as large") << QSize(172, 136) << inside << inside;
    // Width decides the scale: 50 * 86 / 200 = 21.5 is cut to 21, and the top is 1 + 47 / 2 = 24.
    QTest::newRow("too wide") << QSize(200, 50) << inside << QRect(1, 24, 86, 21);
    QTest::newRow("too tall") << QSize(40, 136) << inside << QRect(34, 1, 20, 68);
    QTest::newRow("wide but fits in height") << QSize(100, 10) << inside << QRect(1, 31, 86, 8);
    // The scaled height would be 0.086, yet one pixel must remain so that the picture does not
    // vanish.
    QTest::newRow("hair line") << QSize(1000, 1) << inside << QRect(1, 34, 86, 1);
    QTest::newRow("no picture") << QSize() << inside << QRect();
    // QSize(0, 5) counts as valid in Qt but is empty, unlike the invalid QSize() above.
    QTest::newRow("empty picture") << QSize(0, 5) << inside << QRect();
}

void TestPictureBox::placement() {
    QFETCH(QSize, picture);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(pictureRect(picture, area), expected);
}

void TestPictureBox::smallPictureShownAtItsOwnSize() {
    PictureBox box;
    box.resize(88, 70);
    box.setPicture(filled(QSize(16, 16), Qt::red));
    // grab() renders the box without it being shown.
    const QImage shown = box.grab().toImage();
    QCOMPARE(countColour(shown, Qt::red), 16 * 16);
    QCOMPARE(QColor(shown.pixel(36, 27)), QColor(Qt::red));
    // The last covered pixel is 36 + 15, 27 + 15; with the white neighbours below, this pins the
    // position, which the count alone cannot.
    QCOMPARE(QColor(shown.pixel(51, 42)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(35, 27)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(52, 42)), QColor(Qt::white));
    // Border and background.
    QCOMPARE(QColor(shown.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(shown.pixel(87, 69)), QColor(Qt::black));
    QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::white));
}

void TestPictureBox::largePictureScaledDownToFit() {
    PictureBox box;
    box.resize(88, 70);
    box.setPicture(filled(QSize(200, 200), Qt::blue));
    const QImage shown = box.grab().toImage();
    // 68 x 68, centred: columns 10 to 77, rows 1 to 68.
    QCOMPARE(countColour(shown, Qt::blue), 68 * 68);
    QCOMPARE(QColor(shown.pixel(10, 1)), QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(77, 68)), QColor(Qt::blue));
    QCOMPARE(QColor(shown.pixel(9, 30)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(78, 30)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(0, 30)), QColor(Qt::black));
}

void TestPictureBox::clearedBoxIsEmpty() {
    PictureBox box;
    box.resize(88, 70);
    box.setPicture(filled(QSize(16, 16), Qt::red));
    // A picture was set first, so the clearing has something to remove.
    box.clearPicture();
    QVERIFY(box.picture().isNull());
    const QImage shown = box.grab().toImage();
    QCOMPARE(countColour(shown, Qt::red), 0);
    QCOMPARE(countColour(shown, Qt::white), 86 * 68);
}

// Widgets need the QApplication this main creates.
QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
