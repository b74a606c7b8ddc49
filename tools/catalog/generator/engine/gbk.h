#pragma once
// GBK forms of the catalog's UTF-8 texts: the block stores GBK, so every byte figure is counted
// in GBK. A character that GBK cannot hold is a fault of the tables.

#include <cstddef>
#include <string>
#include <string_view>

// The GBK bytes of a UTF-8 text. Throws std::runtime_error naming the text when it has a
// character outside GBK.
std::string toGbk(std::string_view utf8);
// The length of toGbk(utf8); throws like it.
std::size_t gbkLength(std::string_view utf8);
bool isPlainAscii(std::string_view text);
