#pragma once

// Look and fonts of the whole application, set once after the QApplication
// exists and before any window: the program and the tests share it.
void setUpApplication();
