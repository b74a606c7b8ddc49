/*
 * Runs PNG bytes through libpng's simplified read API into a packed BGRA buffer, then blends that
 * buffer pixel by pixel into an opaque 32-bit image. iconPicture chains the two steps and turns a
 * failed decode into a null image.
 */
#include "browser/icon_image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kOpaque = 255;

// Icons are tiny; anything this large is not one of ours, and refusing it keeps
// a damaged header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 1024;

// The cast drops the fraction instead of rounding: colour 100 at alpha 128 over 255 mixes to about
// 177.2 and gives 177.
int flattenChannel(int colour, int alpha, int background) {
    const double coverage = alpha / 255.0;
    const double mixed = coverage * colour + (1.0 - coverage) * background;
    return std::clamp(static_cast<int>(std::trunc(mixed)), 0, 255);
}

} // namespace

std::optional<BgraPicture> decodePng(std::span<const std::uint8_t> png) {
    if (png.empty()) {
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng checks the version field and needs the rest zeroed, so both must be set before the
    // header is read.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
        image.height > kMaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    // The format must be chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on it:
    // a 32 by 32 icon needs 4096 bytes here.
    image.format = PNG_FORMAT_BGRA;
    BgraPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, and no background colour is needed because the
    // format keeps alpha.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

QImage flattenOntoBackground(const BgraPicture &picture, QColor background) {
    QImage result(picture.width, picture.height, QImage::Format_RGB32);
    const int bgRed = background.red();
    const int bgGreen = background.green();
    const int bgBlue = background.blue();
    const std::uint8_t *source = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        // The source pointer runs on across rows, which works only because the decoded rows have
        // no padding.
        for (int x = 0; x < picture.width; ++x, source += 4) {
            const int blue = source[0];
            const int green = source[1];
            const int red = source[2];
            const int alpha = source[3];
            if (alpha == kOpaque) {
                line[x] = qRgb(red, green, blue);
            } else {
                line[x] =
                    qRgb(flattenChannel(red, alpha, bgRed), flattenChannel(green, alpha, bgGreen),
                         flattenChannel(blue, alpha, bgBlue));
            }
        }
    }
    return result;
}

QImage iconPicture(std::span<const std::uint8_t> png) {
    const std::optional<BgraPicture> picture = decodePng(png);
    if (!picture) {
        return QImage();
    }
    return flattenOntoBackground(*picture, Qt::white);
}
