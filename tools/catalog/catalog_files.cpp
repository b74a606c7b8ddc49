/*
 * Opens a catalog folder once and reads files beneath that descriptor, handing back either the
 * bytes or a phrase saying why not. A read looks the name up under the folder, examines the opened
 * descriptor with fstat, and only then reads from that same descriptor, so the checks and the
 * bytes concern one file. The phrases have no subject, since the caller puts the file's name in
 * front.
 */
#include "catalog_files.h"

#include "message_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Called once S_ISREG has failed, so the last case never describes a regular file.
std::string kindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a FIFO"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "a special file";
}

std::string cannotRead(int error) {
    return "cannot be read (" + std::string(std::strerror(error)) + ")";
}

// Compares whole path components, so /a/bc is not inside /a/b. The folder itself does not count as
// inside.
bool isInside(const fs::path &file, const fs::path &folder) {
    auto [stop, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return stop == folder.end() && rest != file.end();
}

// Reads the opened file to its end, at most one byte beyond largest, which tells a file that
// grew since it was examined.
CatalogFile readToEnd(int fd, std::size_t expected, std::uintmax_t largest) {
    CatalogFile result;
    // The spare byte lets a file of unchanged size end without growing the buffer: for 100 bytes,
    // the first read can fill 100 of 101 and the next returns 0.
    result.bytes.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > largest) {
                break;
            }
            // Always leaves room for another read, since filled is at most largest here. With
            // largest 1000 and expected 600, a full 601 grows to 1001, and filling that ends the
            // loop.
            result.bytes.resize(std::min<std::size_t>(2 * filled, largest + 1));
        }
        const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, cannotRead(errno)};
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > largest) {
        return {{}, "grew beyond " + std::to_string(largest) + " bytes while it was being read"};
    }
    result.bytes.resize(filled);
    return result;
}

} // namespace

std::optional<CatalogFolder> CatalogFolder::open(const fs::path &path, std::string &problem,
                                                 BeneathLookup lookup) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    return CatalogFolder(std::move(fd), path, lookup);
}

// Where a path that leads out of the folder goes, for the message only: nothing is read there.
std::string CatalogFolder::outsideProblem(const fs::path &relative) const {
    std::error_code error;
    const fs::path folder = fs::canonical(path_, error);
    const fs::path target = fs::canonical(path_ / relative, error);
    if (error) {
        return "leads outside the catalog folder";
    }
    // A target inside the folder can still end up here, because the lookup refuses an absolute
    // link wherever it points.
    if (isInside(target, folder)) {
        return "leads through a link that names an absolute path (a link inside the catalog "
               "names its target relative to its own folder)";
    }
    return "leads outside the catalog folder, to " + quotedExcerpt(target.string());
}

CatalogFile CatalogFolder::read(const fs::path &relative, std::uintmax_t largest,
                                const std::string &sizeRule) const {
    // Non-blocking, so that a FIFO cannot hold the packer; it is refused below.
    const BeneathFile opened =
        openBeneath(fd_.get(), relative, O_RDONLY | O_NONBLOCK | O_NOCTTY, lookup_);
    if (opened.fd < 0) {
        return {{}, opened.error == EXDEV ? outsideProblem(relative) : cannotRead(opened.error)};
    }
    const FileDescriptor file(opened.fd);
    struct stat facts {};
    if (::fstat(file.get(), &facts) != 0) {
        return {{}, cannotRead(errno)};
    }
    if (!S_ISREG(facts.st_mode)) {
        return {{}, "is " + kindOf(facts.st_mode) + ", not a regular file"};
    }
    // A size equal to largest passes. This check also bounds the buffer readToEnd allocates up
    // front.
    if (static_cast<std::uintmax_t>(facts.st_size) > largest) {
        return {{}, "is " + std::to_string(facts.st_size) + " bytes long, " + sizeRule};
    }
    return readToEnd(file.get(), static_cast<std::size_t>(facts.st_size), largest);
}
