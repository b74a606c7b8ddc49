#pragma once

// Reading a file of a catalog that nobody here wrote. A file is read only
// when it is a regular file inside the catalog folder (after following every
// link) and no larger than its cap, so a link to a device, a FIFO, a folder or
// a huge sparse file is refused before a byte of it is read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CatalogFile {
    std::vector<std::uint8_t> bytes;
    std::string problem; // empty when the file was read
};

// folder is the catalog folder with its links resolved (std::filesystem::canonical);
// relative names the file inside it. sizeRule completes the message of a file
// larger than largest, e.g. "not 122 to 2345".
CatalogFile readCatalogFile(const std::filesystem::path &folder,
                            const std::filesystem::path &relative, std::uintmax_t largest,
                            const std::string &sizeRule);
