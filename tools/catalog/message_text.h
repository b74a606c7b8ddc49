#pragma once

// Values from a catalog as they appear in the packer's messages: cut to a short
// excerpt and with every byte that could act on a terminal written out as an
// escape, so a hostile value can neither flood the output nor forge a line.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// The longest excerpt, in characters shown (an escape counts with its length)
// before the mark of a cut.
constexpr std::size_t kExcerptLength = 60;

// The text with control characters, quotes, backslashes and bytes that are no
// UTF-8 escaped (\r, \n, \t, \", \\, \u001b, \xff); other characters kept.
std::string printable(std::string_view text);

// printable(), cut after kExcerptLength characters and then marked "...".
std::string excerpt(std::string_view text);

// excerpt() in double quotes.
std::string quotedExcerpt(std::string_view text);

// A JSON value written as JSON, cut like excerpt(); arrays and objects of any
// depth are written only as deep as the excerpt reaches.
std::string jsonExcerpt(const nlohmann::json &value);

// A JSON library error, with the input text it quotes cut to an excerpt.
std::string jsonErrorExcerpt(std::string_view message);
