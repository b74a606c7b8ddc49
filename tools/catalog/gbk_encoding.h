#pragma once

// UTF-8 from the catalog to the GBK bytes of the block, and back for the packer's messages.

#include <string>
#include <string_view>

struct GbkText {
    std::string bytes;
    std::string problem; // names the first character that GBK cannot hold
};

// Every character converted, or none: U+FEFF is refused wherever it stands, like any character
// GBK lacks (a converter would drop it silently at the start of a text).
GbkText utf8ToGbk(std::string_view utf8);

// GBK bytes of a value shown as the catalog wrote them: in UTF-8, quoted and cut like
// quotedExcerpt().
std::string gbkExcerpt(std::string_view gbk);
