// pack_catalog [--ids FIRST:LAST] [--depfile FILE] CATALOG_FOLDER BLOCK_FILE
//
// Checks a catalog and writes the item data block; see README.md. The block is
// written under a temporary name and renamed only when complete, and a refused
// catalog leaves no block behind, not even an older one.

#include "catalog_packer.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kRefused = 1;
constexpr int kCannotRun = 2;
constexpr std::size_t kProblemsShown = 200;

int usage() {
    std::fprintf(stderr, "usage: pack_catalog [--ids FIRST:LAST] [--depfile FILE] "
                         "CATALOG_FOLDER BLOCK_FILE\n");
    return kCannotRun;
}

bool parseId(std::string_view text, std::int32_t &id) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseIds(std::string_view text, PackOptions &options) {
    std::size_t colon = text.find(':', 1);
    return colon != std::string_view::npos && parseId(text.substr(0, colon), options.firstId) &&
           parseId(text.substr(colon + 1), options.lastId) && options.firstId <= options.lastId;
}

// Makefile syntax, as the build's DEPFILE expects: spaces and '#' escaped.
std::string makeEscaped(const fs::path &path) {
    std::string escaped;
    for (char c : path.string()) {
        if (c == ' ' || c == '#') {
            escaped += '\\';
        } else if (c == '$') {
            escaped += '$';
        }
        escaped += c;
    }
    return escaped;
}

bool writeAtomically(const fs::path &target, const void *data, std::size_t size) {
    fs::path temporary = target;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    return !error;
}

} // namespace

int main(int argc, char **argv) {
    PackOptions options;
    fs::path depfile;
    int arg = 1;
    for (; arg + 1 < argc && std::string_view(argv[arg]).starts_with("--"); arg += 2) {
        std::string_view option = argv[arg];
        if (option == "--ids" && parseIds(argv[arg + 1], options)) {
            continue;
        }
        if (option == "--depfile") {
            depfile = argv[arg + 1];
            continue;
        }
        return usage();
    }
    if (argc - arg != 2) {
        return usage();
    }
    const fs::path folder = argv[arg];
    const fs::path blockFile = argv[arg + 1];

    PackResult result = packCatalog(folder, options);
    if (!result.problems.empty()) {
        std::error_code ignored;
        fs::remove(blockFile, ignored);
        std::fprintf(stderr, "pack_catalog: %s refused:\n", folder.string().c_str());
        for (std::size_t i = 0; i < result.problems.size() && i < kProblemsShown; ++i) {
            std::fprintf(stderr, "  %s\n", result.problems[i].c_str());
        }
        if (result.problems.size() > kProblemsShown) {
            std::fprintf(stderr, "  ... and %zu more\n", result.problems.size() - kProblemsShown);
        }
        return kRefused;
    }
    if (!writeAtomically(blockFile, result.block.data(), result.block.size())) {
        std::fprintf(stderr, "pack_catalog: cannot write %s\n", blockFile.string().c_str());
        return kCannotRun;
    }
    if (!depfile.empty()) {
        std::string rule = makeEscaped(blockFile) + ":";
        for (const fs::path &path : result.filesRead) {
            rule += " \\\n  " + makeEscaped(fs::absolute(path));
        }
        rule += "\n";
        if (!writeAtomically(depfile, rule.data(), rule.size())) {
            std::fprintf(stderr, "pack_catalog: cannot write %s\n", depfile.string().c_str());
            return kCannotRun;
        }
    }
    return 0;
}
