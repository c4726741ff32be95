// The key wait of the real terminal: blocks in ppoll (no CPU while idle), collects
// the bytes and hands them to the key decoder; Ctrl+C, a closed terminal and the
// event signals end the wait with 0.
#include <poll.h>
#include <signal.h>
#include <term.h>
// term.h names the terminfo strings as macros; "tab" would hide key::tab.
#undef tab
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "console/backend.h"
#include "console/keys.h"
#include "console/system.h"

namespace platform::terminal {

namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of an escape sequence may take before a lone Esc is the Esc key.
constexpr int escapeDelayMs = 25;
constexpr int breakByte = 3;

struct InputState {
    std::string pending;                       // bytes read, not yet decoded
    std::vector<keys::Sequence> terminalKeys;  // the key sequences of the terminal description
};

InputState input;

enum class Arrival { bytes, timedOut, interrupted, hangUp };

// Waits at most timeoutMs (negative: no limit) for input and appends what came.
Arrival readInput(int timeoutMs) {
    pollfd descriptor{STDIN_FILENO, POLLIN, 0};
    timespec limit{timeoutMs / 1000, long(timeoutMs % 1000) * 1000000L};
    const int ready = ppoll(&descriptor, 1, timeoutMs < 0 ? nullptr : &limit,
                            static_cast<const sigset_t*>(events::waitMask()));
    if (ready < 0) return errno == EINTR ? Arrival::interrupted : Arrival::hangUp;
    if (ready == 0) return Arrival::timedOut;
    if ((descriptor.revents & POLLIN) == 0) return Arrival::hangUp;
    char buffer[256];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count > 0) {
        input.pending.append(buffer, std::size_t(count));
        return Arrival::bytes;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Arrival::interrupted;
    return Arrival::hangUp;  // end of input: the terminal is gone
}

int remainingMs(int timeoutMs, Clock::time_point deadline) {
    if (timeoutMs < 0) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// The next key among the pending bytes: a key code, or 0 when there is none yet;
// `incomplete` tells that the bytes left start a sequence that is not finished.
int takePendingKey(bool escapeDelayPassed, bool& incomplete) {
    while (!input.pending.empty()) {
        const keys::Decoded decoded = keys::decodeKey(input.pending, escapeDelayPassed, input.terminalKeys);
        if (decoded.length == 0) break;
        input.pending.erase(0, decoded.length);
        escapeDelayPassed = false;
        if (decoded.key == breakByte) {
            events::requestBreak();
            return 0;
        }
        // While the terminal is too small the screen cannot be seen: keys typed
        // blind are dropped.
        if (decoded.key != 0 && largeEnough()) return decoded.key;
    }
    incomplete = !input.pending.empty();
    return 0;
}

}  // namespace

// The terminal description's own names for the keys that the decoder knows as well
// (only sequences that start with Esc; single bytes mean the same everywhere).
void loadTerminalKeys() {
    struct Name {
        const char* capability;
        int key;
    };
    static constexpr Name names[] = {
        {"kf1", extendedKey(scan::f1)}, {"kf2", extendedKey(scan::f2)}, {"kf3", extendedKey(scan::f3)},
        {"kf4", extendedKey(scan::f4)}, {"kf5", extendedKey(scan::f5)}, {"kf6", extendedKey(scan::f6)},
        {"kf7", extendedKey(scan::f7)}, {"kf8", extendedKey(scan::f8)}, {"kf9", extendedKey(scan::f9)},
        {"kf10", extendedKey(scan::f10)},
        {"khome", extendedKey(scan::home)}, {"kcuu1", extendedKey(scan::up)}, {"kpp", extendedKey(scan::pageUp)},
        {"kcub1", extendedKey(scan::left)}, {"kcuf1", extendedKey(scan::right)}, {"kend", extendedKey(scan::end)},
        {"kcud1", extendedKey(scan::down)}, {"knp", extendedKey(scan::pageDown)},
        {"kich1", extendedKey(scan::insert)}, {"kdch1", extendedKey(scan::del)},
    };
    input.terminalKeys.clear();
    for (const Name& name : names) {
        const char* value = tigetstr(name.capability);
        if (value == nullptr || value == reinterpret_cast<const char*>(-1) || value[0] != 27) continue;
        input.terminalKeys.push_back({value, name.key});
    }
}

int waitForKey(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    bool escapeDelayPassed = false;
    for (;;) {
        present();
        events::takePendingSignals();
        if (events::reportBreakOnce() || terminationRequested()) return 0;
        bool incomplete = false;
        const int key = takePendingKey(escapeDelayPassed, incomplete);
        if (key != 0 || events::reportBreakOnce()) return key;
        escapeDelayPassed = false;
        // The rest of a started sequence is waited for even when the caller's time is
        // up, so that a cursor key is never cut into an Esc and some letters.
        const int wait = incomplete ? escapeDelayMs : remainingMs(timeoutMs, deadline);
        switch (readInput(wait)) {
        case Arrival::timedOut:
            if (!incomplete) return 0;
            escapeDelayPassed = true;
            break;
        case Arrival::hangUp: events::requestTermination(); break;
        case Arrival::bytes:
        case Arrival::interrupted: break;
        }
    }
}

// A key read with the terminal in its normal mode (the console handed over): the
// terminal is switched to single keys without echo for this one key.
void waitRawKey() {
    if (running()) {
        while (waitForKey(-1) == 0 && !terminationRequested() && !events::breakPending()) {
        }
        return;
    }
    termios normal{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &normal) == 0;
    if (isTerminal) {
        termios single = normal;
        single.c_lflag &= tcflag_t(~(ICANON | ECHO));
        single.c_cc[VMIN] = 1;
        single.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single);
    }
    input.pending.clear();
    while (readInput(-1) == Arrival::interrupted && !terminationRequested() && !events::breakPending()) {
    }
    while (readInput(escapeDelayMs) == Arrival::bytes) {
        // the rest of a key sequence belongs to the same key
    }
    input.pending.clear();
    if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &normal);
}

}  // namespace platform::terminal
