// pack_catalog [--ids FIRST:LAST] [--depfile FILE] CATALOG_FOLDER BLOCK_FILE
//
// Checks a catalog and writes the item data block; see README.md. The old block is removed before
// anything is read, and the new one is written to a temporary file of this run's own and renamed
// only when complete, so a refusal, a crash, a kill or a second packer writing the same block
// never leaves a block that disagrees with its catalog.

#include "catalog_packer.h"
#include "dependency_list.h"
#include "message_text.h"
#include "output_file.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRefused = 1;
constexpr int kCannotRun = 2;

struct Arguments {
    PackOptions options;
    std::optional<fs::path> depfile;
    fs::path folder;
    fs::path blockFile;
};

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

std::optional<Arguments> parseArguments(int argc, char **argv) {
    Arguments arguments;
    int arg = 1;
    for (; arg + 1 < argc && std::string_view(argv[arg]).starts_with("--"); arg += 2) {
        const std::string_view option = argv[arg];
        if (option == "--ids" && parseIds(argv[arg + 1], arguments.options)) {
            continue;
        }
        if (option != "--depfile") {
            return std::nullopt;
        }
        arguments.depfile = argv[arg + 1];
    }
    if (argc - arg != 2) {
        return std::nullopt;
    }
    arguments.folder = argv[arg];
    arguments.blockFile = argv[arg + 1];
    return arguments;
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

int cannotWrite(const fs::path &path, const std::string &why) {
    printLine("pack_catalog: cannot write " + quotedExcerpt(path.string()) + ": " + why);
    return kCannotRun;
}

std::optional<OutputPath> openOutput(const fs::path &path, const char *what) {
    std::string problem;
    std::optional<OutputPath> output = openOutputPath(path, problem);
    if (!output) {
        printLine("pack_catalog: cannot write the " + std::string(what) + " " +
                  quotedExcerpt(path.string()) + ": " + problem);
    }
    return output;
}

bool samePath(const OutputPath &one, const OutputPath &other) {
    struct stat a {};
    struct stat b {};
    return one.name == other.name && ::fstat(one.folder.get(), &a) == 0 &&
           ::fstat(other.folder.get(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The dependency list of the block: every file read, named absolutely, as the build compares
// them with its own paths.
int writeDependencyList(const OutputPath &depfile, const fs::path &blockFile,
                        const std::vector<fs::path> &filesRead) {
    std::vector<fs::path> files;
    for (const fs::path &path : filesRead) {
        files.push_back(fs::absolute(path));
        if (std::string what = unnameableInDependencyList(files.back().string()); !what.empty()) {
            printLine("pack_catalog: cannot list " + quotedExcerpt(files.back().string()) +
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
    std::string problem;
    std::unique_ptr<OutputFile> file = OutputFile::create(depfile, problem);
    if (file) {
        file->append(*list);
        problem = file->commit();
    }
    return problem.empty() ? 0 : cannotWrite(depfile.path, problem);
}

int pack(const Arguments &arguments, const OutputPath &block,
         const std::optional<OutputPath> &depfile) {
    std::string problem;
    std::unique_ptr<OutputFile> blockFile = OutputFile::create(block, problem);
    if (!blockFile) {
        return cannotWrite(block.path, problem);
    }
    PackResult result = packCatalog(arguments.folder, arguments.options, blockFile.get());
    if (result.problemCount > 0) {
        refuse(arguments.folder, result.problems, result.problemCount);
        return result.unreadable ? kCannotRun : kRefused;
    }
    // The list first: a block never stands without the list of its files.
    if (depfile) {
        if (int status = writeDependencyList(*depfile, block.path, result.filesRead); status != 0) {
            return status;
        }
    }
    problem = blockFile->commit();
    return problem.empty() ? 0 : cannotWrite(block.path, problem);
}

// Checks the outputs' paths and removes the old block; then packs.
int run(const Arguments &arguments) {
    std::optional<OutputPath> block = openOutput(arguments.blockFile, "block");
    std::optional<OutputPath> depfile;
    if (!block ||
        (arguments.depfile && !(depfile = openOutput(*arguments.depfile, "dependency list")))) {
        return kCannotRun;
    }
    if (depfile && samePath(*block, *depfile)) {
        printLine("pack_catalog: the block and the dependency list are the same file " +
                  quotedExcerpt(arguments.blockFile.string()));
        return kCannotRun;
    }
    if (std::string folder = depfile ? folderAtOutput(*depfile) : ""; !folder.empty()) {
        return cannotWrite(depfile->path, folder);
    }
    if (std::string problem = removeOutput(*block); !problem.empty()) {
        printLine("pack_catalog: cannot remove the old block " +
                  quotedExcerpt(arguments.blockFile.string()) + ": " + problem);
        return kCannotRun;
    }
    try {
        return pack(arguments, *block, depfile);
    } catch (const std::exception &failure) {
        return refuse(arguments.folder, {"cannot pack the catalog: " + excerpt(failure.what())}, 1);
    } catch (...) {
        return refuse(arguments.folder, {"cannot pack the catalog: an unknown failure"}, 1);
    }
}

} // namespace

int main(int argc, char **argv) {
    std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        return usage();
    }
    removeOutputsOnSignals();
    return run(*arguments);
}
