#include "output_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr int kNamingAttempts = 100;
constexpr std::string_view kTemporarySuffix = ".partial";
// Room in a file name for ".<random>.partial" after a cut of the output's name.
constexpr std::size_t kLongestNameKept = NAME_MAX - 32;
constexpr mode_t kOutputMode = 0666; // less the umask, as any file the build writes

// The named temporaries that exist right now, for the signal handler. A slot is filled before it
// is marked used and unmarked before it is reused, so the handler never reads half a name.
struct TemporarySlot {
    std::atomic<bool> used{false};
    int folder = -1;
    std::array<char, NAME_MAX + 1> name{};
};
std::array<TemporarySlot, 4> temporaries;

void remember(int folder, const std::string &name) {
    for (TemporarySlot &slot : temporaries) {
        if (!slot.used.load()) {
            slot.folder = folder;
            std::memcpy(slot.name.data(), name.c_str(), name.size() + 1);
            slot.used.store(true);
            return;
        }
    }
    // More outputs than slots (the packer writes two): this one is not removed on a signal.
}

void forget(const std::string &name) {
    for (TemporarySlot &slot : temporaries) {
        if (slot.used.load() && name == slot.name.data()) {
            slot.used.store(false);
        }
    }
}

extern "C" void onEndingSignal(int signal) {
    for (TemporarySlot &slot : temporaries) {
        if (slot.used.load()) {
            ::unlinkat(slot.folder, slot.name.data(), 0);
        }
    }
    // The handler was reset to the default on entry: the signal now ends the program.
    ::raise(signal);
}

std::string randomLetters() {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<unsigned char, 8> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        // No entropy at hand: the name need only differ from the temporaries beside it, which
        // O_EXCL settles anyway.
        static unsigned counter = 0;
        std::uint64_t seed = static_cast<std::uint64_t>(::getpid()) << 20 ^ ++counter;
        std::memcpy(random.data(), &seed, random.size());
    }
    std::string letters;
    for (unsigned char byte : random) {
        letters += kLetters[byte % kLetters.size()];
    }
    return letters;
}

std::string temporaryName(const std::string &output) {
    return output.substr(0, kLongestNameKept) + "." + randomLetters() +
           std::string(kTemporarySuffix);
}

bool procFdAvailable() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

} // namespace

std::optional<OutputPath> openOutputPath(const fs::path &path, std::string &problem) {
    if (path.empty()) {
        problem = "the path is empty";
        return std::nullopt;
    }
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        problem = "the path names a folder";
        return std::nullopt;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) {
        problem = "its folder cannot be opened (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    return OutputPath{std::move(fd), name.string(), path};
}

std::string folderAtOutput(const OutputPath &output) {
    struct stat facts {};
    if (::fstatat(output.folder.get(), output.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(facts.st_mode)) {
        return "a folder stands there (it is left as it is)";
    }
    return {};
}

std::string removeOutput(const OutputPath &output) {
    if (std::string folder = folderAtOutput(output); !folder.empty()) {
        return folder;
    }
    // unlinkat never follows a link and refuses a folder (EISDIR), which is left alone.
    if (::unlinkat(output.folder.get(), output.name.c_str(), 0) != 0 && errno != ENOENT) {
        return errno == EISDIR ? "a folder stands there (it is left as it is)"
                               : std::string(std::strerror(errno));
    }
    return {};
}

std::unique_ptr<OutputFile> OutputFile::create(const OutputPath &output, std::string &problem,
                                               TemporaryKind kind) {
    if (kind == TemporaryKind::Unnamed && procFdAvailable()) {
        const int fd =
            ::openat(output.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kOutputMode);
        if (fd >= 0) {
            return std::unique_ptr<OutputFile>(new OutputFile(output, FileDescriptor(fd), {}));
        }
    }
    // The file system has no unnamed files: a name no other run has, made here and now.
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        std::string name = temporaryName(output.name);
        const int fd = ::openat(output.folder.get(), name.c_str(),
                                O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, kOutputMode);
        if (fd >= 0) {
            remember(output.folder.get(), name);
            return std::unique_ptr<OutputFile>(
                new OutputFile(output, FileDescriptor(fd), std::move(name)));
        }
        if (errno != EEXIST) {
            problem = std::strerror(errno);
            return nullptr;
        }
    }
    problem = "no free name for a temporary file";
    return nullptr;
}

OutputFile::OutputFile(const OutputPath &output, FileDescriptor fd, std::string temporaryName)
    : output_(output), fd_(std::move(fd)), temporaryName_(std::move(temporaryName)) {
    buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() {
    if (!committed_ && !temporaryName_.empty()) {
        ::unlinkat(output_.folder.get(), temporaryName_.c_str(), 0);
        forget(temporaryName_);
    }
}

void OutputFile::append(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flush();
    }
    if (bytes.size() >= kBufferSize) {
        writeAll(bytes, written_);
        written_ += bytes.size();
        return;
    }
    buffer_ += bytes;
}

void OutputFile::overwrite(std::size_t offset, std::string_view bytes) {
    flush();
    writeAll(bytes, offset);
}

void OutputFile::flush() {
    writeAll(buffer_, written_);
    written_ += buffer_.size();
    buffer_.clear();
}

// After a failure nothing more is written: the first error is the one told.
void OutputFile::writeAll(std::string_view bytes, std::size_t offset) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t done =
            ::pwrite(fd_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            error_ = done < 0 ? errno : EIO;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
        offset += static_cast<std::size_t>(done);
    }
}

// Gives the unnamed temporary a name no other file has, so that it can be renamed.
std::string OutputFile::nameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        std::string name = temporaryName(output_.name);
        remember(output_.folder.get(), name);
        if (::linkat(AT_FDCWD, self.c_str(), output_.folder.get(), name.c_str(),
                     AT_SYMLINK_FOLLOW) == 0) {
            temporaryName_ = std::move(name);
            return {};
        }
        const int error = errno;
        forget(name);
        if (error != EEXIST) {
            return std::strerror(error);
        }
    }
    return "no free name for a temporary file";
}

std::string OutputFile::commit() {
    flush();
    if (error_ != 0) {
        return std::strerror(error_);
    }
    if (temporaryName_.empty()) {
        if (std::string problem = nameTemporary(); !problem.empty()) {
            return problem;
        }
    }
    if (::renameat(output_.folder.get(), temporaryName_.c_str(), output_.folder.get(),
                   output_.name.c_str()) != 0) {
        // The temporary is removed with this object; a folder at the output stays.
        return errno == EISDIR ? "a folder stands there (it is left as it is)"
                               : std::strerror(errno);
    }
    committed_ = true;
    forget(temporaryName_);
    return {};
}

void removeOutputsOnSignals() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        ::sigaction(signal, &action, nullptr);
    }
}
