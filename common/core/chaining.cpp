// Handing control to another program of the system by replacing the running one.
#include "core/chaining.h"

#include <string>
#include <vector>

#include "console/system.h"
#include "core/settings.h"

void setRunningProgram(ProgramKind kind, const char* firstArgument) {
    runningProgram.kind = kind;
    // Only the one digit travels between the programs.
    runningProgram.argument[0] = firstArgument != nullptr ? firstArgument[0] : '\0';
    runningProgram.argument[1] = '\0';
}

void startProgram(const char* name, const char* argument) {
    closeAllFiles();
    std::vector<std::string> arguments;
    if (argument != nullptr && argument[0] != '\0') arguments.emplace_back(argument);
    platform::execProgram(name, arguments);
}

void resetChainingState() { runningProgram = {}; }
