#pragma once

// Turns an item's icon (PNG file bytes) into the picture a picture box shows:
// decoded, then flattened onto the box's background.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A decoded picture: 8-bit blue, green, red, alpha per pixel, straight
// (not premultiplied) alpha, rows top to bottom with no padding.
struct BgraPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes PNG bytes; no value when they are not a PNG that can be read.
std::optional<BgraPicture> decodePng(std::span<const std::uint8_t> png);

// The picture drawn over an opaque background: each colour channel becomes
// trunc(a/255 * c + (1 - a/255) * bg), clamped to 0..255, worked out in double
// arithmetic exactly as written; fully opaque pixels keep their colour.
QImage flattenOntoBackground(const BgraPicture &picture, QColor background);

// The picture box's picture for an icon: decoded and flattened onto white. A
// null image when the bytes do not decode, so that the box stays empty.
QImage iconPicture(std::span<const std::uint8_t> png);
