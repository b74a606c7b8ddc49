#pragma once

// UTF-8 from the catalog to the GBK bytes of the block.

#include <string>
#include <string_view>

struct GbkText {
    std::string bytes;
    std::string problem; // names the first character that GBK cannot hold
};

GbkText utf8ToGbk(std::string_view utf8);
