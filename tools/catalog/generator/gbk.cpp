/*
 * Converts UTF-8 text to GBK through one shared iconv converter, and measures a GBK length by
 * doing the whole conversion. Plain ASCII text skips iconv, since its bytes are the same in both
 * encodings.
 */
#include "gbk.h"

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <vector>

std::size_t gbkLength(std::string_view utf8) {
    return toGbk(utf8).size();
}

std::string toGbk(std::string_view utf8) {
    if (isPlainAscii(utf8))
        return std::string(utf8);
    // One converter for the whole run; iconv is glibc's, with the usual GBK table.
    static iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert UTF-8 to GBK");
    // Puts the shared converter back in its initial state, so an earlier conversion that threw
    // midway cannot affect this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string in(utf8);
    std::vector<char> out(in.size() * 2 + 4);
    char *inPtr = in.data();
    std::size_t inLeft = in.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        throw std::runtime_error("text not representable in GBK: " + in);
    return std::string(out.data(), out.size() - outLeft);
}

bool isPlainAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}
