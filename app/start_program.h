#pragma once

// The program's entry sequence: sets up the toolkit, the item store and the
// main window, and runs the event loop. Returns 0.
int startProgram();
