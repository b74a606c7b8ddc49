/*
 * Turns a text file with one JSON object per line into rows and gives checked access to their
 * keys. readContentTable labels each row with its file and line. The getters find a key through
 * at, check its type and range, and report a bad value through fail, which puts that label in
 * front of the message, so a wrong table ends in a ContentError and not in a default value.
 */
#include "content_table.h"

#include <fstream>

namespace {

// Indentation before the slashes is allowed. A carriage return counts as blank because the file is
// read in binary mode, where Windows line ends keep theirs.
bool isCommentOrBlank(const std::string &line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line.compare(first, 2, "//") == 0;
}

} // namespace

void ContentRow::fail(const std::string &what) const {
    throw ContentError(where_ + ": " + what);
}

const nlohmann::json &ContentRow::at(const char *key) const {
    auto found = object_.find(key);
    if (found == object_.end()) {
        fail(std::string("the row has no \"") + key + "\"");
    }
    return *found;
}

std::string ContentRow::text(const char *key) const {
    const nlohmann::json &value = at(key);
    // The type is tested first, since get<std::string> on another type would throw the JSON
    // library's own error, without the row's place.
    if (!value.is_string() || value.get<std::string>().empty()) {
        fail(std::string("\"") + key + "\" must be a text that is not empty");
    }
    return value.get<std::string>();
}

int ContentRow::integer(const char *key, int min, int max) const {
    const nlohmann::json &value = at(key);
    // Compared as long long before the narrowing to int, so that 5000000000 is refused instead of
    // being cut down to a number that might fit the range.
    if (!value.is_number_integer() || value.get<long long>() < min ||
        value.get<long long>() > max) {
        fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(min) +
             " to " + std::to_string(max));
    }
    return value.get<int>();
}

bool ContentRow::flag(const char *key) const {
    const nlohmann::json &value = at(key);
    if (!value.is_boolean()) {
        fail(std::string("\"") + key + "\" must be true or false");
    }
    return value.get<bool>();
}

Rgb ContentRow::colour(const char *key) const {
    const nlohmann::json &value = at(key);
    const bool valid = value.is_array() && value.size() == 3 &&
                       std::all_of(value.begin(), value.end(), [](const nlohmann::json &c) {
                           return c.is_number_integer() && c.get<int>() >= 0 && c.get<int>() <= 255;
                       });
    if (!valid) {
        fail(std::string("\"") + key + "\" must be a colour [red, green, blue], each 0 to 255");
    }
    return {static_cast<std::uint8_t>(value[0].get<int>()),
            static_cast<std::uint8_t>(value[1].get<int>()),
            static_cast<std::uint8_t>(value[2].get<int>())};
}

void ContentRow::allowOnly(std::initializer_list<const char *> known) const {
    for (const auto &entry : object_.items()) {
        const std::string &key = entry.key();
        if (std::none_of(known.begin(), known.end(), [&key](const char *k) { return key == k; })) {
            fail("unknown key \"" + key + "\"");
        }
    }
}

std::vector<ContentRow> readContentTable(const std::filesystem::path &folder,
                                         const std::string &relative) {
    std::ifstream in(folder / relative, std::ios::binary);
    if (!in) {
        throw ContentError(relative + ": cannot read " + (folder / relative).string());
    }
    std::vector<ContentRow> rows;
    std::string line;
    // The count rises in the loop header, so skipped lines are counted as well and the label
    // matches the line an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (isCommentOrBlank(line)) {
            continue;
        }
        const std::string where = relative + ":" + std::to_string(number);
        // The false turns off the parser's exceptions: bad JSON comes back as a discarded value,
        // and the error thrown below can name the file and line.
        nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
        if (object.is_discarded() || !object.is_object()) {
            throw ContentError(where + ": not one JSON object on one line");
        }
        rows.emplace_back(where, std::move(object));
    }
    return rows;
}
