#pragma once

// What the program checks and settles in its environment before the toolkit starts.

#include <functional>
#include <string>

// The exit code when there is no display to open the window on.
inline constexpr int kNoDisplayExitCode = 1;

// The value of an environment variable, empty when it is not set.
using EnvironmentReader = std::function<std::string(const char *name)>;
// Whether an X server answers at the given display name (the value of DISPLAY).
using XServerProbe = std::function<bool(const std::string &display)>;

// Checked before the toolkit starts, which, finding no display, prints advice of its own about
// reinstalling and aborts. Returns the message to print instead, or an empty string when the
// window can be opened as far as the environment tells: the platform named by QT_QPA_PLATFORM
// (a list of choices separated by ';'), or else an X server at DISPLAY or a Wayland session.
// Platforms other than X11 are left to the toolkit.
std::string missingDisplayMessage(const EnvironmentReader &readEnvironment,
                                  const XServerProbe &canReachXServer);

// The same for this process: its environment and a real connection to the X server.
std::string missingDisplayMessage();

// Outside a login session there is no runtime folder (XDG_RUNTIME_DIR unset); the toolkit then
// uses <temporary folder>/runtime-<user> and warns about it on every start, which reads like an
// error. This makes that same folder, private to the user, and names it in XDG_RUNTIME_DIR, so
// the toolkit finds what it needs. A folder that is not the user's alone (a link, other owner,
// other permissions) is left to the toolkit, which says what is wrong with it.
void settleRuntimeFolder();
