#pragma once
// GBK byte lengths of the catalog's UTF-8 texts: the block stores GBK, so every byte figure
// is counted in GBK. A character that GBK cannot hold is a fault of the tables.

#include <cstddef>
#include <string_view>

// Throws std::runtime_error naming the text when it has a character outside GBK.
std::size_t gbkLength(std::string_view utf8);
#include <string>
// The GBK bytes of a UTF-8 text; throws like gbkLength.
std::string toGbk(std::string_view utf8);
bool isPlainAscii(std::string_view text);
