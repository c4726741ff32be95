// Running a built program as a process of its own, for the command-line programs:
// its exit code and what it wrote to standard output and standard error.
#pragma once

#include <functional>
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

// Lowers the soft limit of the size of files written (RLIMIT_FSIZE) while it
// lives; the programs and runs started meanwhile inherit it.
struct FileSizeLimit {
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    unsigned long previousLimit = 0;
};

// Code that runs in a process of its own beside the test (a copy of the test
// process made by fork), for work that races with other work: started now, waited
// for later. The process ends with the body's result as its exit code.
struct Background {
    int pid = -1;
};
Background startInBackground(const std::function<int()>& body);
// The body's result, -1 when the process died of a signal.
int waitForBackground(Background& background);
// Ends the process with kill -9 and waits for it.
void killBackground(Background& background);

}  // namespace testing_support
