// Decoding icons and flattening them onto the picture box's background.

#include "browser/icon_image.h"
#include "data/item_table.h"

#include <QTest>

#include <png.h>

#include <array>
#include <cstring>

namespace {

// The member order is the memory layout of PNG_FORMAT_BGRA, and four single bytes leave no
// padding. That lets a vector of pixels go straight to libpng and be compared with decoded bytes
// by memcmp. Reordering the members would break both.
struct Pixel {
    std::uint8_t blue, green, red, alpha;
};

// One row of pixels written as a PNG by libpng itself.
std::vector<std::uint8_t> encodePng(const std::vector<Pixel> &pixels) {
    png_image image;
    // libpng needs the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(pixels.size());
    image.height = 1;
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // With no buffer, this call just works out how many bytes are needed. The zero row stride
    // means that the rows are packed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        qFatal("cannot size the test PNG");
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        qFatal("cannot write the test PNG");
    }
    // The second call sets size to the bytes it wrote, so any surplus at the end is cut off.
    bytes.resize(size);
    return bytes;
}

// Crafted pixels and what they become over white and over black. The values
// come from the rule worked out in double arithmetic: 43/255 of white over
// white is 254, not 255, because the double sum falls just short of 255.
struct FlattenCase {
    // Blue comes first here but red comes first in the expected arrays. The first case, {0, 255,
    // 200, 43}, is red 200, green 255, blue 0 at alpha 43.
    Pixel pixel;
    std::array<int, 3> onWhite; // red, green, blue
    std::array<int, 3> onBlack;
};

// Red 200 at alpha 128 gives (128*200 + 127*255) / 255 = 227.4 over white, hence 227, and 128*200
// / 255 = 100.4 over black, hence 100. Alpha 0 yields the background whatever the colour, and
// alpha 255 yields the colour itself.
const FlattenCase kCases[] = {
    {{0, 255, 200, 43}, {245, 254, 211}, {33, 43, 0}},
    {{12, 34, 56, 255}, {56, 34, 12}, {56, 34, 12}},
    {{0, 0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
    {{255, 255, 255, 0}, {255, 255, 255}, {0, 0, 0}},
    {{10, 100, 200, 128}, {227, 177, 132}, {100, 50, 5}},
    {{255, 0, 17, 75}, {184, 179, 254}, {5, 0, 75}},
    {{1, 2, 3, 1}, {254, 254, 254}, {0, 0, 0}},
    {{90, 180, 250, 254}, {250, 180, 90}, {249, 179, 89}},
};

// Keeps the order of kCases, so column x of the encoded picture belongs to case x.
std::vector<Pixel> casePixels() {
    std::vector<Pixel> pixels;
    for (const FlattenCase &c : kCases) {
        pixels.push_back(c.pixel);
    }
    return pixels;
}

// A failing QCOMPARE returns from this helper alone; the calling loop still goes on to the next
// column. The alpha check requires the flattened picture to be opaque.
void compareRgb(const QImage &image, int x, const std::array<int, 3> &rgb) {
    const QRgb pixel = image.pixel(x, 0);
    QCOMPARE(qRed(pixel), rgb[0]);
    QCOMPARE(qGreen(pixel), rgb[1]);
    QCOMPARE(qBlue(pixel), rgb[2]);
    QCOMPARE(qAlpha(pixel), 255);
}

} // namespace

// The test pictures are written by libpng, so they do not depend on the code under test. The last
// slot instead takes the icons of the loaded item table.
class TestIconImage : public QObject {
    Q_OBJECT

private slots:
    void decodesStraightAlphaBgra();
    void flattensOntoWhite();
    void flattensOntoOtherBackgrounds();
    void badBytesGiveNoPicture_data();
    void badBytesGiveNoPicture();
    void everyIconOfTheData();
};

void TestIconImage::decodesStraightAlphaBgra() {
    const std::vector<Pixel> pixels = casePixels();
    const std::optional<BgraPicture> picture = decodePng(encodePng(pixels));
    QVERIFY(picture);
    QCOMPARE(picture->width, int(pixels.size()));
    QCOMPARE(picture->height, 1);
    // Four bytes per pixel with no row padding. Checking this first keeps the memcmp below within
    // both buffers.
    QCOMPARE(picture->pixels.size(), pixels.size() * 4);
    // The cases include two fully transparent pixels, one black and one white, so colour under
    // zero alpha must survive decoding unchanged.
    QVERIFY(std::memcmp(picture->pixels.data(), pixels.data(), picture->pixels.size()) == 0);
}

void TestIconImage::flattensOntoWhite() {
    // Goes through iconPicture, which decodes and flattens in one call, and so checks that its
    // background is white.
    const QImage image = iconPicture(encodePng(casePixels()));
    QCOMPARE(image.size(), QSize(int(std::size(kCases)), 1));
    for (int x = 0; x < int(std::size(kCases)); ++x) {
        compareRgb(image, x, kCases[x].onWhite);
    }
}

void TestIconImage::flattensOntoOtherBackgrounds() {
    const std::optional<BgraPicture> picture = decodePng(encodePng(casePixels()));
    QVERIFY(picture);
    // Calls the flattening step directly to choose the colour. Black adds nothing to the sum, so
    // the result is alpha times colour over 255, rounded down.
    const QImage image = flattenOntoBackground(*picture, Qt::black);
    for (int x = 0; x < int(std::size(kCases)); ++x) {
        compareRgb(image, x, kCases[x].onBlack);
    }
}

void TestIconImage::badBytesGiveNoPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The cut and damaged rows derive from a valid PNG, so each differs from good input in one
    // respect.
    const std::vector<std::uint8_t> png = encodePng(casePixels());
    const QByteArray good(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a png") << QByteArray("GIF89a not a picture");
    // Eight bytes are exactly the PNG signature, with no chunk after it.
    QTest::newRow("signature only") << good.left(8);
    // The header chunk ends at byte 33, so 20 bytes stop inside it, just after the width.
    QTest::newRow("header cut short") << good.left(20);
    // The closing chunk takes 12 bytes, so this also removes 8 bytes of the chunk before it.
    QTest::newRow("pixel data cut short") << good.left(good.size() - 20);
    QByteArray damaged = good;
    // XOR with a nonzero value is sure to change the byte, while the length stays the same.
    damaged[damaged.size() / 2 + 10] = char(damaged[damaged.size() / 2 + 10] ^ 0x5a);
    QTest::newRow("damaged pixel data") << damaged;
}

void TestIconImage::badBytesGiveNoPicture() {
    QFETCH(QByteArray, bytes);
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                             std::size_t(bytes.size()));
    QVERIFY(!decodePng(span));
    // A decoding failure must also pass through iconPicture as a null image.
    QVERIFY(iconPicture(span).isNull());
}

// Each icon of the program's data decodes to the pixels Qt's own PNG reader
// finds, and flattens onto white within the rule: the exact value
// (a*c + (255-a)*255) / 255 rounded down, or one less where that value is a
// whole number that the double sum misses by a hair.
void TestIconImage::everyIconOfTheData() {
    initGlobals();
    // Also the upper end of the loop below.
    highestItemId = 3601;
    loadItemTable();
    int icons = 0;
    long long transparent = 0;
    long long translucent = 0;
    long long opaque = 0;
    for (ItemId id = kLowestItemId; id <= highestItemId; ++id) {
        // The result is dereferenced directly, so each id in the range needs a record. The
        // reference points into the table, which stays loaded until the end of the test.
        const std::vector<std::uint8_t> &png = findItemRecord(id)->icon;
        if (png.empty()) {
            continue;
        }
        ++icons;
        const std::optional<BgraPicture> picture = decodePng(png);
        QVERIFY2(picture, qPrintable(QString::number(id)));
        // ARGB32 holds straight alpha, so its channels compare directly with the decoded bytes; a
        // premultiplied format would have scaled them.
        const QImage reference = QImage::fromData(png.data(), int(png.size()), "PNG")
                                     .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(QSize(picture->width, picture->height), reference.size());
        const QImage flat = iconPicture(png);
        QCOMPARE(flat.size(), reference.size());
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                // Rows are packed. For width 16, the pixel at x 3, y 2 starts at byte (2*16 + 3) *
                // 4 = 140.
                const std::uint8_t *bgra =
                    &picture->pixels[std::size_t(y * picture->width + x) * 4];
                const QRgb expected = reference.pixel(x, y);
                const int alpha = qAlpha(expected);
                QCOMPARE(bgra[3], alpha);
                // Colour under zero alpha cannot be seen, so it is not compared with Qt's reading;
                // the flattened pixel just has to be white.
                if (alpha == 0) {
                    ++transparent;
                    QCOMPARE(flat.pixel(x, y), qRgb(255, 255, 255));
                    continue;
                }
                QCOMPARE(bgra[0], qBlue(expected));
                QCOMPARE(bgra[1], qGreen(expected));
                QCOMPARE(bgra[2], qRed(expected));
                const int channels[3][2] = {{qRed(expected), qRed(flat.pixel(x, y))},
                                            {qGreen(expected), qGreen(flat.pixel(x, y))},
                                            {qBlue(expected), qBlue(flat.pixel(x, y))}};
                for (const auto &[colour, shown] : channels) {
                    // Opaque pixels get no rounding allowance. This continue moves to the next
                    // channel, so the pixel is still counted below.
                    if (alpha == 255) {
                        QCOMPARE(shown, colour);
                        continue;
                    }
                    // Alpha 43 with colour 0 gives 54,060, which is exactly 212 * 255, so 212 or
                    // 211 passes. Colour 200 gives 62,660, which is 245 remainder 185, so 245
                    // alone passes.
                    const int numerator = alpha * colour + (255 - alpha) * 255;
                    const int floor = numerator / 255;
                    const bool whole = numerator % 255 == 0;
                    QVERIFY2(
                        shown == floor || (whole && shown == floor - 1),
                        qPrintable(QStringLiteral("item %1 pixel %2,%3").arg(id).arg(x).arg(y)));
                }
                // The conditional yields the counter itself, not a copy, so the increment reaches
                // the chosen one.
                ++(alpha < 255 ? translucent : opaque);
            }
        }
    }
    qInfo("%d icons: %lld transparent, %lld translucent, %lld opaque pixels", icons, transparent,
          translucent, opaque);
    // Without these checks a table with no icons would pass, since the loop would compare nothing.
    // The translucent count is reported but not required.
    QVERIFY(icons > 0);
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 0);
    releaseItemTable();
}

QTEST_APPLESS_MAIN(TestIconImage)
#include "test_icon_image.moc"
