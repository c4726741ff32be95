// Running a built program as a process of its own, for the command-line programs:
// its exit code and what it wrote to standard output and standard error.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;   // -1 when the program could not be started or was killed
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs program with the arguments (argv[1] on) in directory, with standard input
// from the null device, and waits for it to end.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory);

}  // namespace testing_support
