#include "dependency_list.h"

#include "message_text.h"

#include <cstdint>

namespace {

// Characters every reader takes as part of a name, and the space, which each
// takes as part of a name after a backslash. CMake rewrites the list for
// Ninja with only spaces escaped, so '#' and '$', which Make escapes, are not
// read back there and are left out too. Make reads "a(b)" as member b of the
// archive a, whatever escapes surround it, so parentheses are left out; and it
// joins a name ending in an escaped space to the name after it.
constexpr std::string_view kPlainPunctuation = "/_-.+,@~";
constexpr std::string_view kBackslashEscaped = " ";

bool isPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<std::uint8_t>(c) >= 0x80 ||
           kPlainPunctuation.find(c) != std::string_view::npos;
}

bool isControl(char c) {
    return static_cast<std::uint8_t>(c) < 0x20 || c == 0x7f;
}

std::string escaped(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (kBackslashEscaped.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

} // namespace

std::string unnameableInDependencyList(std::string_view path) {
    for (char c : path) {
        if (isControl(c)) {
            return "holds the control character " + printable(std::string_view(&c, 1));
        }
    }
    for (char c : path) {
        if (!isPlain(c) && kBackslashEscaped.find(c) == std::string_view::npos) {
            return "holds the character '" + printable(std::string_view(&c, 1)) +
                   "', which the build's list of dependencies cannot name";
        }
    }
    for (std::size_t end = 0; end <= path.size(); ++end) {
        if ((end == path.size() || path[end] == '/') && end > 0 && path[end - 1] == ' ') {
            const std::size_t slash = path.rfind('/', end - 1);
            const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
            const std::string_view name = path.substr(start, end - start);
            return "has a name ending in a space (\"" + printable(name) +
                   "\"), which the build's list of dependencies cannot name";
        }
    }
    return {};
}

std::optional<std::string> dependencyList(const std::filesystem::path &target,
                                          const std::vector<std::filesystem::path> &dependencies) {
    if (!unnameableInDependencyList(target.string()).empty()) {
        return std::nullopt;
    }
    std::string list = escaped(target.string()) + ":";
    for (const std::filesystem::path &path : dependencies) {
        if (!unnameableInDependencyList(path.string()).empty()) {
            return std::nullopt;
        }
        list += " \\\n  " + escaped(path.string());
    }
    return list + "\n";
}
