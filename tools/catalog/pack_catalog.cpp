// pack_catalog [--ids FIRST:LAST] [--depfile FILE] CATALOG_FOLDER BLOCK_FILE
//
// Checks a catalog and writes the item data block; see README.md. The old
// block is removed before anything is read and the new one is written under a
// temporary name and renamed only when complete, so a refusal, a crash or a
// kill never leaves a block that disagrees with its catalog.

#include "catalog_packer.h"
#include "dependency_list.h"
#include "message_text.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kRefused = 1;
constexpr int kCannotRun = 2;

int usage() {
    std::fprintf(stderr, "usage: pack_catalog [--ids FIRST:LAST] [--depfile FILE] "
                         "CATALOG_FOLDER BLOCK_FILE\n");
    return kCannotRun;
}

// Messages may hold any byte a catalog holds (escaped, but whole): printed
// with their length, never cut at a zero byte.
void printLine(const std::string &text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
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

bool writeAtomically(const fs::path &target, const std::string_view bytes) {
    fs::path temporary = target;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

int refuse(const fs::path &folder, const std::vector<std::string> &problems, std::size_t count) {
    printLine("pack_catalog: " + printable(folder.string()) + " refused:");
    for (const std::string &problem : problems) {
        printLine("  " + problem);
    }
    if (count > problems.size()) {
        printLine("  ... and " + std::to_string(count - problems.size()) + " more");
    }
    return kRefused;
}

int pack(const PackOptions &options, const fs::path &folder, const fs::path &blockFile,
         const fs::path &depfile) {
    PackResult result = packCatalog(folder, options);
    if (result.problemCount > 0) {
        refuse(folder, result.problems, result.problemCount);
        return result.unreadable ? kCannotRun : kRefused;
    }
    if (!depfile.empty()) {
        // Named absolutely, as the build compares them with its own paths.
        std::vector<fs::path> files;
        for (const fs::path &path : result.filesRead) {
            files.push_back(fs::absolute(path));
        }
        for (const fs::path &path : files) {
            if (std::string what = unnameableInDependencyList(path.string()); !what.empty()) {
                printLine("pack_catalog: cannot list " + quotedExcerpt(path.string()) +
                          " as a dependency: it " + what);
                return kCannotRun;
            }
        }
        std::optional<std::string> list = dependencyList(fs::absolute(blockFile), files);
        if (!list) {
            printLine("pack_catalog: cannot name the block " +
                      quotedExcerpt(fs::absolute(blockFile).string()) + " in a dependency list");
            return kCannotRun;
        }
        // The list first: a block never stands without the list of its files.
        if (!writeAtomically(depfile, *list)) {
            printLine("pack_catalog: cannot write " + printable(depfile.string()));
            return kCannotRun;
        }
    }
    if (!writeAtomically(blockFile, {reinterpret_cast<const char *>(result.block.data()),
                                     result.block.size()})) {
        printLine("pack_catalog: cannot write " + printable(blockFile.string()));
        return kCannotRun;
    }
    return 0;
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

    std::error_code error;
    fs::remove(blockFile, error);
    if (error) {
        printLine("pack_catalog: cannot remove the old block " + printable(blockFile.string()) +
                  " (" + error.message() + ")");
        return kCannotRun;
    }
    try {
        return pack(options, folder, blockFile, depfile);
    } catch (const std::exception &failure) {
        return refuse(folder, {"cannot pack the catalog: " + excerpt(failure.what())}, 1);
    } catch (...) {
        return refuse(folder, {"cannot pack the catalog: an unknown failure"}, 1);
    }
}
