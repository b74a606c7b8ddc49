// Arbitrary bytes as an icon: decoding never reads or writes out of bounds,
// and a picture that decodes has as many pixels as its size says.

#include "browser/icon_image.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<BgraPicture> picture = decodePng(bytes);
    const QImage image = iconPicture(bytes);
    if (picture.has_value() == image.isNull()) {
        std::abort();
    }
    if (picture) {
        if (picture->pixels.size() != std::size_t(picture->width) * picture->height * 4 ||
            image.width() != picture->width || image.height() != picture->height) {
            std::abort();
        }
    }
    return 0;
}
