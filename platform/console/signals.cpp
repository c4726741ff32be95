// Break, termination and resize events, and the terminal's rescue after a crash.
//
// The handlers only set flags; the key wait looks at them (a program acts on them
// at a safe point, never inside a handler). A crash signal is the exception: it
// restores the terminal with async-signal-safe calls and lets the signal go on.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "console/backend.h"
#include "console/system.h"

namespace platform {

namespace {

// Ctrl+C (SIGINT) arrived and was not yet taken by takeBreakRequest.
volatile sig_atomic_t breakFlag = 0;
// SIGHUP or SIGTERM arrived; stays set.
volatile sig_atomic_t terminationFlag = 0;
// SIGWINCH arrived: the terminal size may have changed.
volatile sig_atomic_t resizeFlag = 0;
// The key wait has already answered the pending break with 0.
bool breakReported = false;

// The signal mask in force before blockEventSignals, used for the key wait.
sigset_t maskOutsideConsole;
bool eventSignalsBlocked = false;

// What the crash handler restores: the terminal modes from before the console
// started and the escape sequences that leave the terminal's full-screen mode.
volatile sig_atomic_t crashRestoreArmed = 0;
termios modesBeforeConsole;
bool modesSaved = false;
char resetSequence[256];
std::size_t resetLength = 0;

// The crash handler must also run when the stack has overflowed.
alignas(16) char alternateStack[64 * 1024];

void onBreak(int) { breakFlag = 1; }
void onTermination(int) { terminationFlag = 1; }
void onResize(int) { resizeFlag = 1; }

void onCrash(int signalNumber) {
    if (crashRestoreArmed) {
        tcsetattr(STDOUT_FILENO, TCSANOW, &modesBeforeConsole);
        if (write(STDOUT_FILENO, resetSequence, resetLength) < 0) {
            // Nothing more can be done for the terminal.
        }
    }
    // SA_RESETHAND has put back the default action, which ends the process as soon
    // as this handler returns.
    raise(signalNumber);
}

void install(int signalNumber, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

constexpr int eventSignalNumbers[] = {SIGINT, SIGHUP, SIGTERM, SIGWINCH};

sigset_t eventSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : eventSignalNumbers) sigaddset(&set, signalNumber);
    return set;
}

}  // namespace

bool takeBreakRequest() {
    if (breakFlag == 0) return false;
    breakFlag = 0;
    breakReported = false;
    return true;
}

bool terminationRequested() { return terminationFlag != 0; }

namespace events {

void installHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    install(SIGINT, onBreak, SA_RESTART);
    install(SIGHUP, onTermination, SA_RESTART);
    install(SIGTERM, onTermination, SA_RESTART);
    install(SIGWINCH, onResize, SA_RESTART);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        install(signalNumber, onCrash, SA_RESETHAND | SA_ONSTACK);
}

void ignoreFileSizeSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

void requestBreak() { breakFlag = 1; }
void requestTermination() { terminationFlag = 1; }
bool breakPending() { return breakFlag != 0; }

bool reportBreakOnce() {
    if (breakFlag == 0 || breakReported) return false;
    breakReported = true;
    return true;
}

bool takeResize() {
    if (resizeFlag == 0) return false;
    resizeFlag = 0;
    return true;
}

void blockEventSignals() {
    if (eventSignalsBlocked) return;
    const sigset_t set = eventSignals();
    sigprocmask(SIG_BLOCK, &set, &maskOutsideConsole);
    eventSignalsBlocked = true;
}

void unblockEventSignals() {
    if (!eventSignalsBlocked) return;
    sigprocmask(SIG_SETMASK, &maskOutsideConsole, nullptr);
    eventSignalsBlocked = false;
}

const void* waitMask() { return eventSignalsBlocked ? &maskOutsideConsole : nullptr; }

void takePendingSignals() {
    if (!eventSignalsBlocked) return;
    sigset_t pending;
    if (sigpending(&pending) != 0) return;
    bool anyPending = false;
    for (const int signalNumber : eventSignalNumbers) anyPending = anyPending || sigismember(&pending, signalNumber);
    if (!anyPending) return;
    // Letting the signals through for a moment runs their handlers, which set the flags.
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, &maskOutsideConsole, &blocked);
    sigprocmask(SIG_SETMASK, &blocked, nullptr);
}

void saveTerminalModes() { modesSaved = tcgetattr(STDOUT_FILENO, &modesBeforeConsole) == 0; }

void armCrashRestore(std::string_view sequence) {
    if (!modesSaved) return;
    resetLength = sequence.size() < sizeof resetSequence ? sequence.size() : sizeof resetSequence;
    std::memcpy(resetSequence, sequence.data(), resetLength);
    crashRestoreArmed = 1;
}

void disarmCrashRestore() { crashRestoreArmed = 0; }

}  // namespace events

}  // namespace platform
