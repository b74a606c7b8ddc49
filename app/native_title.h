#pragma once

class QWidget;

// Qt shows the application's name in the title bar of a window whose title is
// empty. The window's caption is empty until the program is ready, so where
// the window system lets us, its title is made really empty.
void clearNativeTitle(QWidget *window);
