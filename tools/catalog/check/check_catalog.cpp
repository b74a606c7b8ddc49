// check_catalog FOLDER: prints every break of the catalog rules, one per line, and a count per
// rule; exit status 1 when any rule is broken, 2 when the catalog cannot be read.
#include "catalog_check.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: check_catalog CATALOG_FOLDER\n";
        return 2;
    }
    std::vector<CatalogBreak> breaks;
    try {
        breaks = checkCatalog(readCatalogItems(argv[1]));
    } catch (const std::exception &e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    std::map<std::string, int> perRule;
    for (const CatalogBreak &b : breaks) {
        std::cout << describeBreak(b) << "\n";
        ++perRule[b.rule];
    }
    for (const std::string &rule : catalogRules()) {
        std::cout << rule << ": " << perRule[rule] << "\n";
    }
    return breaks.empty() ? 0 : 1;
}
