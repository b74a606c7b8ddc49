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

bool isInside(const fs::path &file, const fs::path &folder) {
    auto [stop, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return stop == folder.end() && rest != file.end();
}

std::string kindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a FIFO"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "a special file";
}

std::string sizeProblem(std::uintmax_t size, const std::string &sizeRule) {
    return "is " + std::to_string(size) + " bytes long, " + sizeRule;
}

class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

CatalogFile readCatalogFile(const fs::path &folder, const fs::path &relative,
                            std::uintmax_t largest, const std::string &sizeRule) {
    std::error_code error;
    const fs::path resolved = fs::canonical(folder / relative, error);
    if (error) {
        return {{}, "cannot be read (" + error.message() + ")"};
    }
    if (!isInside(resolved, folder)) {
        return {{}, "leads outside the catalog folder, to " + quotedExcerpt(resolved.string())};
    }
    struct stat before {};
    if (::stat(resolved.c_str(), &before) != 0) {
        return {{}, "cannot be read (" + std::string(std::strerror(errno)) + ")"};
    }
    if (!S_ISREG(before.st_mode)) {
        return {{}, "is " + kindOf(before.st_mode) + ", not a regular file"};
    }
    if (static_cast<std::uintmax_t>(before.st_size) > largest) {
        return {{}, sizeProblem(static_cast<std::uintmax_t>(before.st_size), sizeRule)};
    }
    // Non-blocking, so that a file swapped for a FIFO since the check cannot
    // hold the packer; the second check below refuses it.
    FileHandle file(::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) {
        return {{}, "cannot be read (" + std::string(std::strerror(errno)) + ")"};
    }
    if (!S_ISREG(opened.st_mode) || opened.st_ino != before.st_ino ||
        opened.st_dev != before.st_dev) {
        return {{}, "changed while it was being read"};
    }
    // Read until the end, and at most one byte beyond the cap, which tells a
    // file that grew since the check.
    CatalogFile result;
    result.bytes.resize(static_cast<std::size_t>(opened.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > largest) {
                break;
            }
            result.bytes.resize(std::min<std::size_t>(2 * filled, largest + 1));
        }
        const ssize_t got =
            ::read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, "cannot be read (" + std::string(std::strerror(errno)) + ")"};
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
