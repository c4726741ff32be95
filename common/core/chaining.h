// Passing control to another program of the system: the running program is
// replaced (exec) by the named one with an optional one-digit argument.
#pragma once

enum class ProgramKind { quibmnp, quibdrp, quibdip };

struct RunningProgram {
    ProgramKind kind = ProgramKind::quibmnp;
    char argument[2] = {};  // the digit the program was started with, or empty
};
extern RunningProgram runningProgram;

// Records which program runs and with which first argument (nullptr for none).
void setRunningProgram(ProgramKind kind, const char* firstArgument);
void resetChainingState();

// Closes all data files and starts the program ("quibmnp", "quibdrp", "quibdip")
// with the argument (nullptr or "" for none). Returns only when the start failed.
void startProgram(const char* name, const char* argument);
