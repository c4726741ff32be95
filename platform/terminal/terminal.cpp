// The real terminal: its description (terminfo), its modes, handing it to a shell
// or the next program, following its size.
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

#include "terminal/terminal.h"

#include "console/backend.h"

namespace platform::terminal {

namespace {

struct TerminalState {
    bool created = false;
    bool running = false;
    termios normalModes{};       // the modes the terminal had before the program took it
    bool normalModesKnown = false;
    std::string enterSequence;   // full-screen buffer and keypad mode on
    // Leaves attributes, cursor, keypad mode and the full-screen buffer (also for a crash).
    std::string leaveSequence;
};

TerminalState state;

// Wide characters need a UTF-8 character type. Only LC_CTYPE is taken from the
// environment: the number formats of the programs must stay those of the C locale.
void chooseUtf8Locale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void stopAtExit() { stop(); }

// Without a terminal that can place the cursor the screen cannot be shown and no key
// typed blind would be safe: the program ends with one line on standard error.
[[noreturn]] void refuseToStart(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::exit(3);
}

std::string terminalName() {
    const char* name = std::getenv("TERM");
    return "\"" + std::string(name != nullptr ? name : "") + "\"";
}

void loadTerminalDescription() {
    if (!isatty(STDOUT_FILENO)) refuseToStart("Die Standardausgabe ist kein Terminal.");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != 0)
        refuseToStart("Das Terminal " + terminalName() + " kann nicht verwendet werden.");
    if (capability("cup").empty()) refuseToStart("Das Terminal " + terminalName() + " kann den Cursor nicht setzen.");
}

// Single keys without echo; Ctrl+C arrives as byte 3, Ctrl+S and Ctrl+Q as keys,
// Enter as CR.
void setProgramModes() {
    if (!state.normalModesKnown) return;
    termios modes = state.normalModes;
    modes.c_lflag &= tcflag_t(~(ICANON | ECHO | ISIG | IEXTEN));
    modes.c_iflag &= tcflag_t(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT));
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes);
}

void create() {
    chooseUtf8Locale();
    loadTerminalDescription();
    state.normalModesKnown = tcgetattr(STDOUT_FILENO, &state.normalModes) == 0;
    events::saveTerminalModes();
    setUpColours();
    loadTerminalKeys();
    state.enterSequence = capability("smcup") + capability("smkx");
    state.leaveSequence = capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    state.created = true;
    events::installHandlers();
    std::atexit(stopAtExit);
}

void leave(bool showScreen) {
    if (!state.running) return;
    state.running = false;
    std::string out = state.leaveSequence;
    if (showScreen) out += screenForNormalBuffer();
    if (!writeFully(STDOUT_FILENO, out)) {
        // The terminal is gone; its modes are put back all the same.
    }
    if (state.normalModesKnown) tcsetattr(STDOUT_FILENO, TCSADRAIN, &state.normalModes);
    events::disarmCrashRestore();
    events::unblockEventSignals();
}

}  // namespace

// A string capability of the terminal description without its padding ("$<5>").
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = std::strchr(p, '>');
            if (close != nullptr) {
                p = close;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

bool running() { return state.running; }

void start() {
    if (state.running) return;
    if (!state.created) create();
    resume();
}

void resume() {
    if (state.running || !state.created) return;
    setProgramModes();
    events::blockEventSignals();
    events::armCrashRestore(state.leaveSequence);
    state.running = true;
    adoptTerminalSize();
    sendBeforeNextFrame(state.enterSequence);
}

void stop() { leave(true); }

void suspend(bool leaveScreenVisible) { leave(leaveScreenVisible); }

// The size may have changed while the program was not looking (a resize signal, a
// shell in between): follow it and repaint everything.
void adoptTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        setTerminalSize(size.ws_row, size.ws_col);
    invalidate();
}

}  // namespace platform::terminal

namespace platform {

void useRealTerminal() {
    static constexpr TerminalOperations operations = {
        .start = terminal::start,
        .stop = terminal::stop,
        .suspend = terminal::suspend,
        .resume = terminal::resume,
        .running = terminal::running,
        .monochrome = terminal::monochrome,
        .present = terminal::present,
        .invalidate = terminal::invalidate,
        .waitForKey = terminal::waitForKey,
        .waitRawKey = terminal::waitRawKey,
    };
    setTerminalOperations(operations);
}

}  // namespace platform
