#pragma once

// Writing a file of the build (the block, its dependency list) so that it appears whole or not at
// all, whatever else runs: each run writes a temporary file of its own, created exclusively in
// the output's folder without following links, and renames it over the output only when it is
// complete, so the last rename wins with a whole file. Where the file system allows, the
// temporary has no name until that moment (O_TMPFILE), so even a killed run leaves nothing
// behind; else it is named "<output>.<random>.partial" and removed on every failure, also when
// SIGINT, SIGTERM, SIGHUP or SIGQUIT end the program (see removeOutputsOnSignals).

#include "catalog_packer.h"
#include "file_descriptor.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// An output's folder, opened once, and its name there.
struct OutputPath {
    FileDescriptor folder;
    std::string name;
    std::filesystem::path path; // as given, for messages
};

// nullopt, with the reason in problem, when the path is empty, names a folder ("out/", "."),
// or its folder cannot be opened.
std::optional<OutputPath> openOutputPath(const std::filesystem::path &path, std::string &problem);

// Why a folder stands at the output's path (it is never replaced), or the empty string.
std::string folderAtOutput(const OutputPath &output);

// Removes the file or link at the output's path, if any; the empty string, or why not.
std::string removeOutput(const OutputPath &output);

enum class TemporaryKind {
    Unnamed, // O_TMPFILE where the file system and /proc allow, else Named
    Named,   // always "<output>.<random>.partial"; the tests use it
};

class OutputFile : public BlockSink {
public:
    // The temporary for output; nullptr, with the reason in problem, when it cannot be created.
    static std::unique_ptr<OutputFile> create(const OutputPath &output, std::string &problem,
                                              TemporaryKind kind = TemporaryKind::Unnamed);
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;
    ~OutputFile() override; // removes the temporary unless committed

    void append(std::string_view bytes) override;
    void overwrite(std::size_t offset, std::string_view bytes) override;

    // Puts the file at the output's path, replacing what stands there (a folder excepted); the
    // empty string, or why the file could not be written.
    std::string commit();

private:
    OutputFile(const OutputPath &output, FileDescriptor fd, std::string temporaryName);
    void flush();
    void writeAll(std::string_view bytes, std::size_t offset);
    std::string nameTemporary();

    const OutputPath &output_;
    FileDescriptor fd_;
    std::string temporaryName_; // empty while the temporary has no name
    std::string buffer_;
    std::size_t written_ = 0;
    int error_ = 0;
    bool committed_ = false;
};

// From now on SIGINT, SIGTERM, SIGHUP and SIGQUIT first remove the named temporaries of the
// outputs being written, then end the program as they would have.
void removeOutputsOnSignals();
