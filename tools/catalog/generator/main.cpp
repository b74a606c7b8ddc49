// generate_catalog: writes the shipped item catalog (items.jsonl and icons/) into a folder,
// after measuring it against its figures; see --help.

#include "explain.h"
#include "gbk.h"
#include "generator.h"
#include "vocabulary.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

namespace {

// Goes to standard output for --help, but to standard error when the arguments leave nothing to
// do.
constexpr const char *kUsage =
    "usage: generate_catalog [--check] <output folder>\n"
    "       generate_catalog --explain <item> [--explain <item> ...]\n"
    "\n"
    "Builds the item catalog from its content and steers it to the catalog's exact figures.\n"
    "Writes items.jsonl and icons/ into the folder only when every figure holds.\n"
    "\n"
    "  --check           print every figure with its measured value\n"
    "  --content <dir>   read the content tables from <dir> (default: the source tree's\n"
    "                    tools/catalog/content)\n"
    "  --explain <item>  say which rule made the item (a catalog key, an id or an English\n"
    "                    name), what the steering passes decided about it and which figures\n"
    "                    it counts toward; writes nothing\n"
    "  --help            print this text\n";

// Once parseOptions succeeds, folder is set unless help was asked for or explain has entries; main
// relies on this when it dereferences folder unchecked.
struct Options {
    bool help = false;
    bool check = false;
    std::vector<std::string> explain;
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> content;
};

// The options, or nullopt after saying what is wrong with them.
std::optional<Options> parseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--content" && i + 1 < argc) {
            // The value is consumed with ++i, so the loop does not take it for the output folder.
            options.content = argv[++i];
        } else if (arg == "--explain" && i + 1 < argc) {
            options.explain.push_back(argv[++i]);
        } else if (arg.starts_with("-")) {
            // A trailing --explain lands here because its branch above needs a following argument,
            // hence its own message.
            std::cerr << "generate_catalog: "
                      << (arg == "--explain" ? "--explain needs an item" : "unknown option " + arg)
                      << " (see --help)\n";
            return std::nullopt;
        } else if (options.folder) {
            std::cerr << "generate_catalog: one output folder only (see --help)\n";
            return std::nullopt;
        } else {
            options.folder = arg;
        }
    }
    if (!options.help && !options.folder && options.explain.empty()) {
        std::cerr << kUsage;
        return std::nullopt;
    }
    return options;
}

// For a missed count of filled records: how many of them each rule made, so that the rule
// whose new rows moved the figure stands out.
void explainMiss(const GeneratedCatalog &generated, const std::string &figure) {
    const std::string prefix = "filled p";
    if (!figure.starts_with(prefix)) {
        return;
    }
    // The rest of the name is the field's position, which is also its Field value: "filled p12"
    // counts the records that fill position 12.
    const auto field = static_cast<Field>(std::stoi(figure.substr(prefix.size())));
    std::map<std::string, int> byRule;
    for (const Item &item : generated.catalog.items()) {
        // Adding 0 still creates the rule's entry, which is why rules with no filled record are
        // dropped when printing.
        byRule[item.madeBy] += item.has(field) ? 1 : 0;
    }
    for (const auto &[rule, count] : byRule) {
        if (count > 0) {
            std::cout << "         " << count << " made by " << rule << "\n";
        }
    }
}

bool reportFigures(const GeneratedCatalog &generated, bool verbose) {
    std::map<std::string, std::int64_t> measured = measureFigures(chunkRecords(generated));
    bool ok = true;
    for (const auto &[name, expected] : expectedFigures()) {
        auto found = measured.find(name);
        // A figure that was not measured reads as -1, so a wanted count of 0 misses too instead of
        // passing unnoticed.
        std::int64_t actual = found == measured.end() ? -1 : found->second;
        bool match = actual == expected;
        // The loop goes on after a miss, so that one run lists them all.
        ok = ok && match;
        if (verbose || !match) {
            std::cout << (match ? "  ok   " : "  MISS ") << name << ": " << actual
                      << (match ? "" : " (wanted " + std::to_string(expected) + ")") << "\n";
        }
        if (!match) {
            explainMiss(generated, name);
        }
    }
    return ok;
}

void writeCatalog(const GeneratedCatalog &generated, const std::filesystem::path &folder) {
    // Opening a stream creates no folders, so they must exist before the first icon is written.
    // Files already in them stay unless a new one has the same name.
    std::filesystem::create_directories(folder / "icons");
    for (const IconFile &file : generated.icons.files) {
        // Binary mode keeps newline bytes unchanged on Windows, where text mode would damage a
        // PNG.
        std::ofstream png(folder / file.path, std::ios::binary);
        png.write(reinterpret_cast<const char *>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
    }
    std::ofstream lines(folder / "items.jsonl", std::ios::binary);
    for (const Item &item : generated.catalog.items()) {
        // Keeps the keys in the order they are added; the plain json type would sort them by name.
        nlohmann::ordered_json line;
        line["id"] = item.id;
        // byItem holds an index into files, so items can share a picture. An item without an entry
        // makes at() throw, which main reports as a failure.
        line["icon"] = generated.icons.files[generated.icons.byItem.at(item.key)].path;
        for (Field f : fieldsInRecordOrder()) {
            const FieldSchema &schema = schemaOf(f);
            const std::string &value = item[f];
            // The icon already stands on the line as a path, and an empty value means the item
            // lacks the field.
            if (f == Field::icon || value.empty()) {
                continue;
            }
            const std::string key(schema.field);
            // Only a flag reading "true" becomes a JSON boolean; other values stay text, numbers
            // included.
            if (schema.kind == ValueKind::Flag && value == "true") {
                line[key] = true;
            } else {
                line[key] = value;
            }
        }
        lines << line.dump(-1, ' ', false) << "\n";
    }
}

int explain(const GeneratedCatalog &generated, const std::vector<std::string> &names) {
    int status = 0;
    for (const std::string &name : names) {
        if (const Item *item = findExplainedItem(generated.catalog, name)) {
            std::cout << explainItem(generated, *item) << "\n";
        } else {
            std::cerr << "generate_catalog: no item has the key, id or English name " << name
                      << "\n";
            // The remaining names are still explained; one unknown name is enough to make the exit
            // status 1.
            status = 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char **argv) {
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        // Status 2 means unusable arguments; 1 means that the run itself failed.
        return 2;
    }
    if (options->help) {
        std::cout << kUsage;
        return 0;
    }
    try {
        if (options->content) {
            // Must come before the generation, so that the tables are read from this folder.
            useContentFolder(*options->content);
        }
        GeneratedCatalog generated = generateCatalog();
        // Returns before the figures are checked, so a catalog that misses them can still be
        // explained.
        if (!options->explain.empty()) {
            return explain(generated, options->explain);
        }
        if (!reportFigures(generated, options->check)) {
            std::cerr << "generate_catalog: the catalog misses its figures; nothing written\n";
            return 1;
        }
        writeCatalog(generated, *options->folder);
    } catch (const std::exception &e) {
        std::cerr << "generate_catalog: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
