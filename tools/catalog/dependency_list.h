#pragma once

// The Makefile-style list of the files a block was packed from, which the
// build reads to repack when one of them changes. Make, Ninja and CMake read
// these lists each in their own way; a name is written only when all of them
// read it back as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What keeps the path from being named in the list (a control character, or
// a character that a build tool reads as syntax), or the empty string.
std::string unnameableInDependencyList(std::string_view path);

// "target: dependency ...", escaped; nullopt when a path cannot be named.
std::optional<std::string> dependencyList(const std::filesystem::path &target,
                                          const std::vector<std::filesystem::path> &dependencies);
