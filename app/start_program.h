#pragma once

// The program's entry sequence: sets up the toolkit, the item store and the
// main window, and runs the event loop. Returns 0, or kNoDisplayExitCode
// (app/start_environment.h) at once when there is no display for the window.
int startProgram();
