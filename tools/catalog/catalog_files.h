#pragma once

// Reading the files of a catalog that nobody here wrote. The catalog folder is opened once, and
// every file is looked up beneath it name by name (see open_beneath.h) and checked on the opened
// descriptor: a file is read only when it is a regular file inside the folder (links followed
// while they stay inside) and no larger than its cap, so neither a link to a device, a FIFO, a
// folder or a huge sparse file nor a folder swapped for a link while packing is read.

#include "file_descriptor.h"
#include "open_beneath.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CatalogFile {
    std::vector<std::uint8_t> bytes;
    std::string problem; // empty when the file was read
};

class CatalogFolder {
public:
    // The folder at path (which may itself lead through links); nullopt with the reason in
    // problem when it cannot be opened.
    static std::optional<CatalogFolder> open(const std::filesystem::path &path,
                                             std::string &problem,
                                             BeneathLookup lookup = BeneathLookup::Kernel);

    // relative names the file inside the folder. sizeRule completes the message of a file
    // larger than largest, e.g. "not 122 to 2345".
    CatalogFile read(const std::filesystem::path &relative, std::uintmax_t largest,
                     const std::string &sizeRule) const;

private:
    CatalogFolder(FileDescriptor fd, std::filesystem::path path, BeneathLookup lookup)
        : fd_(std::move(fd)), path_(std::move(path)), lookup_(lookup) {}

    std::string outsideProblem(const std::filesystem::path &relative) const;

    FileDescriptor fd_;
    std::filesystem::path path_;
    BeneathLookup lookup_;
};
