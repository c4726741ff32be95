// Other programs: the exec of the next program of the package, the command
// interpreter, and the key read outside the screen.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/system.h"

namespace platform {

std::string programDirectory() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string file(path, std::size_t(length));
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

namespace {

// $SHELL when it names an executable file by its full path, else /bin/sh.
std::string shellPath() {
    const char* shell = std::getenv("SHELL");
    if (shell != nullptr && shell[0] == '/' && access(shell, X_OK) == 0) return shell;
    return "/bin/sh";
}

struct SavedActions {
    struct sigaction interrupt, quit;
};

// While the shell runs, its Ctrl+C and Ctrl+\ are its own business, as with system().
SavedActions ignoreKeyboardSignals() {
    SavedActions saved;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved.interrupt);
    sigaction(SIGQUIT, &ignore, &saved.quit);
    return saved;
}

void restoreKeyboardSignals(const SavedActions& saved) {
    sigaction(SIGINT, &saved.interrupt, nullptr);
    sigaction(SIGQUIT, &saved.quit, nullptr);
}

// An interactive shell with job control moves the terminal to its own process
// group; take it back in case the shell did not return it.
void takeTerminalBack() {
    struct sigaction ignore {}, saved {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &saved);
    if (isatty(STDIN_FILENO)) tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &saved, nullptr);
}

// Child side: default signal handling, then the shell. A failed start is reported
// through the pipe, which closes unread when the exec succeeds.
[[noreturn]] void startShell(const std::string& shell, int reportFd) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    char* const arguments[] = {const_cast<char*>(shell.c_str()), const_cast<char*>("-i"), nullptr};
    execv(shell.c_str(), arguments);
    const int error = errno;
    if (write(reportFd, &error, sizeof error) < 0) {
        // The parent then sees the exit code.
    }
    _exit(127);
}

// Runs the shell and waits for its end. True when it started.
bool runShell(const std::string& shell) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    std::fflush(nullptr);
    const SavedActions saved = ignoreKeyboardSignals();
    const pid_t child = fork();
    if (child == 0) startShell(shell, report[1]);
    close(report[1]);
    bool started = false;
    if (child > 0) {
        int startError = 0;
        ssize_t got;
        while ((got = read(report[0], &startError, sizeof startError)) < 0 && errno == EINTR) {
        }
        started = got == 0;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(report[0]);
    restoreKeyboardSignals(saved);
    takeTerminalBack();
    return started;
}

}  // namespace

void execProgram(const std::string& name, const std::vector<std::string>& arguments) {
    if (headless::active()) {
        std::string event = "exec " + name;
        for (const std::string& argument : arguments) event += " " + argument;
        headless::recordEvent(event);
        if (!headless::options().execSucceeds) return;
        if (headless::options().execInPlace) headless::options().execInPlace(name, arguments);
        headless::finish(headless::Ending::execed);
    }
    // A program name, never a path: only the programs of the package are started.
    const std::string directory = programDirectory();
    if (name.empty() || name.find('/') != std::string::npos || directory.empty()) return;
    const std::string path = directory + "/" + name;
    if (access(path.c_str(), X_OK) != 0) return;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(name.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const bool wasRunning = realTerminal().running();
    realTerminal().suspend(false);
    std::fflush(nullptr);
    execv(path.c_str(), argv.data());
    if (wasRunning) realTerminal().resume();
}

int runCommandShell() {
    if (headless::active()) {
        headless::recordEvent("shell");
        return headless::options().shellResult;
    }
    // The caller may have handed the terminal over already; if not, it happens here.
    const bool wasRunning = realTerminal().running();
    realTerminal().suspend(true);
    const bool started = runShell(shellPath());
    if (wasRunning) realTerminal().resume();
    return started ? 0 : 1;
}

void waitRawKey() {
    if (headless::active()) {
        headless::waitForKey();
        return;
    }
    realTerminal().waitRawKey();
}

}  // namespace platform
