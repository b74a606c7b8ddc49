#pragma once

// Handles, one at a time as the main loop would, the events already queued
// for the user-interface thread, and returns. A quit request stays queued.
void processEvents();
