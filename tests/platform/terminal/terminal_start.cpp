// The real quibmnp started where it cannot show its screen: standard output not a
// terminal, a terminal that cannot place the cursor, no or an unknown terminal type.
// Each refuses at once with one line on standard error and exit code 3, and writes
// nothing to standard output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/support.h"

namespace {

struct Outcome {
    bool ended = false;  // false: still running after the time allowed, then killed
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

void appendAvailable(int descriptor, std::string& to) {
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count <= 0) return;
        to.append(buffer, std::size_t(count));
    }
}

// Collects both outputs until the program ends or 30 seconds have passed: a program
// that refuses ends at once; the limit only catches one that hangs, also on a busy
// machine and in the sanitizer build.
Outcome collect(pid_t child, int outputFd, int errorFd) {
    Outcome outcome;
    fcntl(outputFd, F_SETFL, O_NONBLOCK);
    fcntl(errorFd, F_SETFL, O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd descriptors[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
        poll(descriptors, 2, 50);
        appendAvailable(outputFd, outcome.standardOutput);
        appendAvailable(errorFd, outcome.standardError);
        if (waitpid(child, &status, WNOHANG) == child) {
            outcome.ended = true;
            break;
        }
    }
    if (!outcome.ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    appendAvailable(outputFd, outcome.standardOutput);
    appendAvailable(errorFd, outcome.standardError);
    if (outcome.ended && WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

void startIn(const testing_support::ScratchDir& dir, const char* term) {
    if (chdir(dir.path.c_str()) != 0) _exit(127);
    if (term != nullptr) setenv("TERM", term, 1);
    else unsetenv("TERM");
    const std::string program = testing_support::packageDir() + "/quibmnp";
    execl(program.c_str(), "quibmnp", static_cast<char*>(nullptr));
    _exit(127);
}

// Standard input on a pseudo terminal of 80 x 25, standard error a pipe, standard
// output the terminal too or (as `quibmnp > out`) a file.
enum class Output { terminal, file };

Outcome run(const char* term, Output output) {
    testing_support::ScratchDir dir;
    dir.copyPackageData();
    int errorPipe[2];
    if (pipe(errorPipe) != 0) return {};
    const std::string outputPath = dir.file("out");
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        if (output == Output::file) dup2(open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        startIn(dir, term);
    }
    close(errorPipe[1]);
    Outcome outcome = collect(child, master, errorPipe[0]);
    close(master);
    close(errorPipe[0]);
    outcome.standardOutput += dir.read("out");
    return outcome;
}

void expectRefused(const Outcome& outcome, const std::string& line) {
    EXPECT_TRUE(outcome.ended) << "the program kept running";
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.standardError, line + "\n");
    EXPECT_EQ(outcome.standardOutput, "");
}

TEST(TerminalStart, StandardOutputIntoAFileIsRefused) {
    expectRefused(run("xterm-256color", Output::file), "Die Standardausgabe ist kein Terminal.");
}

TEST(TerminalStart, ATerminalThatCannotPlaceTheCursorIsRefused) {
    expectRefused(run("dumb", Output::terminal), "Das Terminal \"dumb\" kann den Cursor nicht setzen.");
}

// Also the leak check of the sanitizer build passes here: what the terminal library
// keeps of a failed start is its own (see tests/sanitizer/lsan.supp).
TEST(TerminalStart, NoOrAnUnknownTerminalTypeIsRefused) {
    expectRefused(run(nullptr, Output::terminal), "Das Terminal \"\" kann nicht verwendet werden.");
    expectRefused(run("no-such-terminal", Output::terminal),
                  "Das Terminal \"no-such-terminal\" kann nicht verwendet werden.");
}

}  // namespace
