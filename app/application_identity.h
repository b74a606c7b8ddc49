#pragma once
// The program as the desktop knows it: the id of its desktop entry, and the icon its window
// shows in the title bar and the task switcher.

// Names the desktop entry and sets the window icon, drawn at every size it ships in and
// compiled into the program. Call once the application object exists.
void setUpApplicationIdentity();
