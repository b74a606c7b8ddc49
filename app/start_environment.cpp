#include "app/start_environment.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// What to do, for a program started from a terminal or a script.
constexpr std::string_view kAdvice =
    "Start it in a desktop session, or on a virtual X server: xvfb-run bramblox-wiki\n"
    "(xvfb-run is in the Debian package xvfb; in the source folder, scripts/run starts the\n"
    "program on a virtual X server by itself when there is no display).\n";

std::string noDisplay(std::string_view reason) {
    std::string message = "bramblox-wiki needs a display to show its window: ";
    message += reason;
    message += ".\n";
    message += kAdvice;
    return message;
}

// Empty when an X server answers at DISPLAY, else why not.
std::string whyNoXServer(const EnvironmentReader &readEnvironment,
                         const XServerProbe &canReachXServer) {
    const std::string display = readEnvironment("DISPLAY");
    if (display.empty()) {
        return noDisplay("DISPLAY is not set, and there is no other display");
    }
    if (!canReachXServer(display)) {
        return noDisplay("no X server answers at DISPLAY=" + display);
    }
    return {};
}

} // namespace

std::string missingDisplayMessage(const EnvironmentReader &readEnvironment,
                                  const XServerProbe &canReachXServer) {
    const std::string platforms = readEnvironment("QT_QPA_PLATFORM");
    if (platforms.empty()) {
        // The toolkit picks Wayland by itself in a Wayland session, and X11 everywhere else.
        if (!readEnvironment("WAYLAND_DISPLAY").empty() ||
            readEnvironment("XDG_SESSION_TYPE") == "wayland") {
            return {};
        }
        return whyNoXServer(readEnvironment, canReachXServer);
    }
    // The toolkit tries each platform in turn: one that is not X11 (offscreen, Wayland, VNC)
    // is its own business.
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty() && name != "xcb") {
            return {};
        }
    }
    return whyNoXServer(readEnvironment, canReachXServer);
}

std::string missingDisplayMessage() {
    const EnvironmentReader readEnvironment = [](const char *name) {
        const char *value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    const XServerProbe canReachXServer = [](const std::string &display) {
        xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reached;
    };
    return missingDisplayMessage(readEnvironment, canReachXServer);
}

void settleRuntimeFolder() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        return;
    }
    // The folder the toolkit falls back on: its temporary folder is TMPDIR, or /tmp.
    const char *temporary = std::getenv("TMPDIR");
    std::string folder = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    const uid_t user = geteuid();
    const passwd *entry = getpwuid(user);
    folder += "/runtime-";
    folder += entry != nullptr ? std::string(entry->pw_name) : std::to_string(user);

    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return;
    }
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != user ||
        (status.st_mode & 07777) != 0700) {
        return;
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}
