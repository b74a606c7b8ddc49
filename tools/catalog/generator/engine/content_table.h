#pragma once
// Reading the catalog's content tables: one file per table, one row per line, each row a JSON
// object; blank lines and lines starting with // are for people. Every error names the file
// and line of the row, and the key, so a designer finds the row the generator cannot use.

#include "icon_art.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ContentRow {
public:
    ContentRow(std::string where, nlohmann::json object)
        : where_(std::move(where)), object_(std::move(object)) {}

    // "ladders/metals.jsonl:5", for messages.
    const std::string &where() const { return where_; }

    std::string text(const char *key) const;
    int integer(const char *key, int min, int max) const;
    bool flag(const char *key) const;
    Rgb colour(const char *key) const;
    bool has(const char *key) const { return object_.contains(key); }
    const nlohmann::json &json(const char *key) const { return at(key); }
    const nlohmann::json &object() const { return object_; }

    // Throws naming the first key of the row that is not in `known` (a misspelt key would
    // otherwise be ignored silently).
    void allowOnly(std::initializer_list<const char *> known) const;

    [[noreturn]] void fail(const std::string &what) const;

private:
    const nlohmann::json &at(const char *key) const;

    std::string where_;
    nlohmann::json object_;
};

// The rows of `folder/relative`, in file order.
std::vector<ContentRow> readContentTable(const std::filesystem::path &folder,
                                         const std::string &relative);
