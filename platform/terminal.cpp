// The real terminal: bringing ncursesw up and down, handing the terminal to a shell
// or the next program, following its size.
#include <curses.h>
#include <term.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"

namespace platform::terminal {

namespace {

struct TerminalState {
    SCREEN* screen = nullptr;
    bool running = false;
    // The terminal keeps a separate buffer for full-screen programs; leaving it brings
    // back what was there before, so the last screen has to be written out again.
    bool alternateScreen = false;
    // Leaves attributes, cursor, keypad mode and the full-screen buffer (for a crash).
    std::string resetSequence;
};

TerminalState state;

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

// Wide characters need a UTF-8 character type. Only LC_CTYPE is taken from the
// environment: the number formats of the programs must stay those of the C locale.
void chooseUtf8Locale() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

void stopAtExit() { stop(); }

// Without a terminal that can place the cursor the screen cannot be shown and no key
// typed blind would be safe: the program ends with one line on standard error.
[[noreturn]] void refuseToStart(const char* line) {
    const char* name = std::getenv("TERM");
    std::fprintf(stderr, line, name ? name : "");
    std::fputc('\n', stderr);
    std::exit(3);
}

void checkTerminal() {
    if (!isatty(STDOUT_FILENO)) refuseToStart("Die Standardausgabe ist kein Terminal.");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
        refuseToStart("Das Terminal \"%s\" kann nicht verwendet werden.");
    if (capability("cup").empty()) refuseToStart("Das Terminal \"%s\" kann den Cursor nicht setzen.");
}

void create() {
    chooseUtf8Locale();
    checkTerminal();
    events::saveTerminalModes();
    state.screen = newterm(nullptr, stdout, stdin);
    if (state.screen == nullptr) refuseToStart("Das Terminal \"%s\" kann nicht verwendet werden.");
    raw();  // Ctrl+C arrives as byte 3, Ctrl+S and Ctrl+Q as keys
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    typeahead(-1);  // we read the input ourselves; never cut an update short
    setUpColours();
    loadTerminalKeys();
    state.alternateScreen = !capability("smcup").empty();
    state.resetSequence = capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    events::installHandlers();
    std::atexit(stopAtExit);
}

// The screen rows that hold text, once more on the normal terminal buffer: the end
// screen and the shell header stay readable after the program has left its screen.
void leaveScreenVisible() {
    if (!state.alternateScreen) return;  // the screen is still there as it was
    const ScreenCells& cells = screenMemory();
    int lastRow = -1;
    for (int row = 0; row < screenRows; ++row)
        for (const Cell& cell : cells[std::size_t(row)])
            if (cell.character != ' ' && cell.character != 0) lastRow = row;
    for (int row = 0; row <= lastRow; ++row) {
        std::string line = displayRow(cells, row);
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
}

void leave(bool showScreen) {
    if (!state.running) return;
    endwin();
    state.running = false;
    events::disarmCrashRestore();
    events::unblockEventSignals();
    if (showScreen) leaveScreenVisible();
}

}  // namespace

bool running() { return state.running; }

void start() {
    if (state.running) return;
    if (state.screen == nullptr) create();
    resume();
}

void resume() {
    if (state.running || state.screen == nullptr) return;
    reset_prog_mode();
    events::blockEventSignals();
    events::armCrashRestore(state.resetSequence);
    state.running = true;
    adoptTerminalSize();
    present();
}

void stop() { leave(true); }

void suspend(bool leaveScreenVisible) { leave(leaveScreenVisible); }

// The size may have changed while the program was not looking (a resize signal, a
// shell in between): follow it and repaint everything.
void adoptTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);
    invalidate();
}

}  // namespace platform::terminal
