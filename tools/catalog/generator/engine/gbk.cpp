#include "gbk.h"

#include "text/gbk_codec.h"

#include <QString>
#include <stdexcept>

std::size_t gbkLength(std::string_view utf8) {
    return toGbk(utf8).size();
}

// The program's own encoder, so every byte the generator counts is a byte the packer writes.
std::string toGbk(std::string_view utf8) {
    if (isPlainAscii(utf8)) {
        return std::string(utf8);
    }
    std::optional<std::string> bytes =
        unicodeToGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    if (!bytes) {
        throw std::runtime_error("text not representable in GBK: " + std::string(utf8));
    }
    return std::move(*bytes);
}

bool isPlainAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}
