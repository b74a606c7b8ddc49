// generate_catalog <output folder> [--check]
// Writes the shipped item catalog (items.jsonl and icons/) into the folder. It measures the
// catalog first and writes nothing if any figure misses; --check prints every figure.

#include "gbk.h"
#include "generator.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool reportFigures(const GeneratedCatalog &generated, bool verbose) {
    std::map<std::string, std::int64_t> measured = measureFigures(chunkRecords(generated));
    bool ok = true;
    for (const auto &[name, expected] : expectedFigures()) {
        auto found = measured.find(name);
        std::int64_t actual = found == measured.end() ? -1 : found->second;
        bool match = actual == expected;
        ok = ok && match;
        if (verbose || !match) {
            std::cout << (match ? "  ok   " : "  MISS ") << name << ": " << actual
                      << (match ? "" : " (wanted " + std::to_string(expected) + ")") << "\n";
        }
    }
    return ok;
}

void writeCatalog(const GeneratedCatalog &generated, const std::filesystem::path &folder) {
    std::filesystem::create_directories(folder / "icons");
    for (const IconFile &file : generated.icons.files) {
        std::ofstream png(folder / file.path, std::ios::binary);
        png.write(reinterpret_cast<const char *>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
    }
    std::ofstream lines(folder / "items.jsonl", std::ios::binary);
    for (const Item &item : generated.catalog.items()) {
        nlohmann::ordered_json line;
        line["id"] = item.id;
        line["icon"] = generated.icons.files[generated.icons.byItem.at(item.key)].path;
        for (Field f : fieldsInRecordOrder()) {
            const FieldSchema &schema = schemaOf(f);
            const std::string &value = item[f];
            if (f == Field::icon || value.empty()) {
                continue;
            }
            const std::string key(schema.field);
            if (schema.kind == ValueKind::Flag && value == "true") {
                line[key] = true;
            } else {
                line[key] = value;
            }
        }
        lines << line.dump(-1, ' ', false) << "\n";
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::cerr << "usage: generate_catalog <output folder> [--check]\n";
        return 2;
    }
    bool verbose = argc > 2 && std::string(argv[2]) == "--check";
    try {
        GeneratedCatalog generated = generateCatalog();
        if (!reportFigures(generated, verbose)) {
            std::cerr << "generate_catalog: the catalog misses its figures; nothing written\n";
            return 1;
        }
        writeCatalog(generated, argv[1]);
    } catch (const std::exception &e) {
        std::cerr << "generate_catalog: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
