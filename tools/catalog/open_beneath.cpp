#include "open_beneath.h"

#include "file_descriptor.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// As many as the kernel follows in one lookup.
constexpr int kMostLinks = 40;
// openat2 asks for a retry when a rename elsewhere raced its lookup of "..".
constexpr int kLookupAttempts = 16;

bool kernelLacksOpenat2 = false;

// The names of a relative path, last one first, so that the next name is at the back. An empty
// name is the end of a path that ends in '/', and asks for a folder there.
void pushNames(std::vector<std::string> &pending, const fs::path &path) {
    std::vector<std::string> names;
    for (const fs::path &name : path) {
        if (name != ".") {
            names.push_back(name.string());
        }
    }
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

bool readLink(int folderFd, const std::string &name, std::string &target) {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = ::readlinkat(folderFd, name.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return false;
    }
    target.assign(buffer.data(), static_cast<std::size_t>(length));
    return true;
}

// The walk down the folders of a path: the folders opened so far, the names still to look up.
class ComponentWalk {
public:
    ComponentWalk(int root, const fs::path &relative) : root_(root) {
        pushNames(pending_, relative);
    }

    BeneathFile open(int flags) {
        while (!pending_.empty()) {
            std::string name = std::move(pending_.back());
            pending_.pop_back();
            if (name.empty()) {
                continue;
            }
            if (name == "..") {
                if (folders_.empty()) {
                    return {-1, EXDEV};
                }
                folders_.pop_back();
                continue;
            }
            if (int error = step(name, flags); error != 0) {
                return {-1, error};
            }
            if (opened_ >= 0) {
                return {opened_, 0};
            }
        }
        // The path ends at a folder ("." or "icons/..").
        const int fd = ::openat(current(), ".", flags | O_CLOEXEC);
        return fd >= 0 ? BeneathFile{fd, 0} : BeneathFile{-1, errno};
    }

private:
    int current() const { return folders_.empty() ? root_ : folders_.back().get(); }

    // Looks up one name: a folder to go on from, the file itself, or a link to follow.
    int step(const std::string &name, int flags) {
        const bool last = pending_.empty();
        const int fd = ::openat(current(), name.c_str(),
                                (last ? flags : O_RDONLY | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            if (last) {
                opened_ = fd;
            } else {
                folders_.emplace_back(fd);
            }
            return 0;
        }
        const int error = errno;
        std::string target;
        if ((error != ELOOP && error != ENOTDIR) || !readLink(current(), name, target)) {
            return error;
        }
        if (++links_ > kMostLinks) {
            return ELOOP;
        }
        if (target.empty() || target.front() == '/') {
            return target.empty() ? ENOENT : EXDEV;
        }
        pushNames(pending_, target);
        return 0;
    }

    int root_;
    std::vector<FileDescriptor> folders_;
    std::vector<std::string> pending_;
    int links_ = 0;
    int opened_ = -1;
};

BeneathFile openByKernel(int folderFd, const fs::path &relative, int flags, bool &lacking) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    for (int attempt = 0; attempt < kLookupAttempts; ++attempt) {
        const long fd = ::syscall(SYS_openat2, folderFd, relative.c_str(), &how, sizeof how);
        if (fd >= 0) {
            return {static_cast<int>(fd), 0};
        }
        if (errno == ENOSYS) {
            lacking = true;
            return {};
        }
        if (errno != EAGAIN && errno != EINTR) {
            return {-1, errno};
        }
    }
    return {-1, EAGAIN};
}

} // namespace

BeneathFile openBeneath(int folderFd, const fs::path &relative, int flags, BeneathLookup lookup) {
    if (relative.is_absolute()) {
        return {-1, EXDEV};
    }
    if (lookup == BeneathLookup::Kernel && !kernelLacksOpenat2) {
        BeneathFile file = openByKernel(folderFd, relative, flags, kernelLacksOpenat2);
        if (!kernelLacksOpenat2) {
            return file;
        }
    }
    return ComponentWalk(folderFd, relative).open(flags);
}
