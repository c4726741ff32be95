// The headless console for tests: a script of keys goes in, the 80 x 25 cells come out.
//
// run() executes a piece of program code in a child process (so that every run starts
// from a clean program state and a real exit ends only the child) with the current
// directory set to the given folder. Keys come from the script; when the program
// waits for a key and none is left, the run ends at once and says so. Exits, execs,
// shell runs, tones and standard output are recorded, not performed. Time stands
// still: the clock is the one of the options and delays (sleepMs) are over at once.
//
// Key script: UTF-8 text typed as it stands, and names in braces for other keys:
//   {Enter} {Esc} {Tab} {BS} {Space} {F1} ... {F10} {Up} {Down} {Left} {Right}
//   {Home} {End} {PgUp} {PgDn} {Ins} {Del}
//   {CtrlC}  the break key        {Hup}  the terminal is closed (SIGHUP)
//   {Snap}   no key: records the screen at that point of the script
//   {{       a literal "{"
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"

namespace platform::headless {

struct Options {
    std::string keys;               // the key script
    std::string directory = ".";    // current directory of the run (data files)
    std::tm now{};                  // the clock; all zero: the machine's time as the run
                                    // first reads it
    bool monochrome = false;
    int printerPorts = 1;           // parallel ports the machine reports
    int printerStatus = 0x90;       // status byte of every port (8 = I/O error)
    std::vector<int> printerStatusesFirst;  // the status of the first reads, in order;
                                            // printerStatus after them
    bool execSucceeds = true;       // false: an exec returns, as a failed start does
    // Set: a successful exec starts the program in place, in the same process,
    // with its name and arguments, and the keys go on from the script; a run then
    // goes through the programs of a chain as their execs would.
    std::function<void(const std::string& name, const std::vector<std::string>& arguments)> execInPlace;
    int shellResult = 0;            // what the command interpreter returns
    bool recordPresentedScreens = false;  // each presentScreen() an event "present <screen text>"
    int stopAtFileChange = 0;       // n > 0: the run is killed (SIGKILL) just before its
                                    // n-th file change (write, cut, rename, removal)
    // Set: called just before each file change of the run with its number (1 for the
    // first), so that a test can change a file there as another program would.
    std::function<void(int change)> beforeFileChange;
};

struct Snapshot {
    ScreenCells cells{};
    int cursorRow = 0;
    int cursorColumn = 0;
    CursorShape cursorShape = CursorShape::hidden;
};

struct Result {
    std::vector<Snapshot> snapshots;   // one for each {Snap} of the script
    Snapshot finalScreen;              // the screen when the run ended
    bool exited = false;               // the program called exitProcess
    int exitCode = -1;
    bool execed = false;               // a successful exec ended the run
    bool scriptExhausted = false;      // a key was awaited and the script had none left
    bool crashed = false;              // the child died of a signal
    std::vector<std::string> events;   // "exec quibdip 3", "shell", "tone 440 40", "bell",
                                       // "stdout <text>", "exit 3", in the order they happened
};

// Runs body in a child process under the headless console.
Result run(const Options& options, const std::function<void()>& body);

// True inside a headless run (the backends and services look at this).
bool active();

// The screen as 25 lines of UTF-8 text, each exactly 80 characters, joined by "\n".
std::string screenText(const ScreenCells& cells);

// One row of the screen as UTF-8 text (80 characters).
std::string rowText(const ScreenCells& cells, int row);

// The attribute of every cell, one character per cell chosen by `legend` (a function
// from attribute to character), 25 lines joined by "\n".
std::string attributeMap(const ScreenCells& cells, const std::function<char(int)>& legend);

}  // namespace platform::headless
