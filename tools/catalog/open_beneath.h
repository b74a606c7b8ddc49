#pragma once

// Opening a file of a folder by a relative path that may not lead out of the folder, not even
// for a moment while a name along it is swapped for a link: every name is looked up once, in the
// folder already open above it, so what was checked is what is opened.

#include <filesystem>

enum class BeneathLookup {
    Kernel,     // openat2 with RESOLVE_BENEATH (Linux 5.6 and later); by components where it lacks
    Components, // openat with O_NOFOLLOW on each name, links read and followed here
};

struct BeneathFile {
    int fd = -1;   // owned by the caller
    int error = 0; // errno when fd < 0; EXDEV for a path or link that leads out of the folder
};

// Opens relative beneath the folder open at folderFd with flags (O_CLOEXEC is added). Links are
// followed while they stay in the folder: a link holding an absolute path, or ".." above the
// folder, gives EXDEV; more than 40 links give ELOOP.
BeneathFile openBeneath(int folderFd, const std::filesystem::path &relative, int flags,
                        BeneathLookup lookup = BeneathLookup::Kernel);
