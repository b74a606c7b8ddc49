#pragma once
// A copy of the shipped content that a test edits: the generator reads the copy while it lives,
// and the shipped content again afterwards.

#include "vocabulary.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::filesystem::path kShippedContent = WIKI_CATALOG_CONTENT;

inline std::string readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path &path, const std::string &text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ContentCopy {
public:
    ContentCopy() {
        std::filesystem::copy(kShippedContent, folder(), std::filesystem::copy_options::recursive);
        useContentFolder(folder());
    }
    ~ContentCopy() { useContentFolder(kShippedContent); }
    ContentCopy(const ContentCopy &) = delete;
    ContentCopy &operator=(const ContentCopy &) = delete;

    std::filesystem::path folder() const { return dir_.path().toStdString(); }

    std::string read(const std::string &table) const { return readFile(folder() / table); }

    // Writes a whole table; the generator reads the tables again from now on.
    void write(const std::string &table, const std::string &text) {
        writeFile(folder() / table, text);
        useContentFolder(folder());
    }

    // Puts `text` before the first `anchor` of a table; false if the table has none.
    bool insertBefore(const std::string &table, const std::string &anchor,
                      const std::string &text) {
        std::string content = read(table);
        const std::size_t at = content.find(anchor);
        if (at == std::string::npos) {
            return false;
        }
        content.insert(at, text);
        write(table, content);
        return true;
    }

    // Replaces the first `from` of a table with `to`; false if the table has none.
    bool replace(const std::string &table, const std::string &from, const std::string &to) {
        std::string content = read(table);
        const std::size_t at = content.find(from);
        if (at == std::string::npos) {
            return false;
        }
        content.replace(at, from.size(), to);
        write(table, content);
        return true;
    }

    // Appends a row to a table; returns the row's line number.
    int append(const std::string &table, const std::string &row) {
        const std::string content = read(table) + row + "\n";
        write(table, content);
        return static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    }

private:
    QTemporaryDir dir_;
};
