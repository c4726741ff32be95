// The start-up that every program of the system runs first: the console, the
// handlers of breaks, closed terminals, critical errors and file failures, the
// settings and address header, the machine's printer ports and display, the colour
// set and the program frame.
#pragma once

// The start-up sequence; returns after the frame is drawn. The program has said
// which it is with setRunningProgram (common/chaining.h) before.
void loadStartup();
