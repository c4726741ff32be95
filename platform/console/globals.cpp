// Everything of platform/console that lives as long as the program, in one place.
// The layer shares no record with the layers above: they reach its state through
// console.h and system.h. What each unit keeps to itself is defined in that unit and
// named here, with why it is program-wide and what sets it back. It stands for the
// PC's own state, one of each a process; a test run of the headless backend starts in
// a child process of its own, from a blank screen. Constants are not listed.
//
// cells.cpp: screenMemory()'s cells, cursor
//     The screen memory of 80 x 25 cells and the cursor, which the programs write
//     and the backend in force shows. The headless run starts them blank.
// console.cpp: terminalInForce
//     The operations of the real terminal, handed over by the terminal library
//     (useRealTerminal); until then those of no terminal, so that a program without
//     one (the export) draws nothing and links no terminal library.
// services.cpp: criticalErrorHandler, inCriticalErrorHandler
//     The hook of the critical-error dialog that a device error of a write calls, and
//     whether it runs: a write that fails inside it only reports its error. Installed
//     by the start-up for the whole run.
// signals.cpp: breakFlag, terminationFlag, resizeFlag
//     Set by the signal handlers of Ctrl+C, a closed terminal or SIGTERM, and a
//     resize: a handler only sets its flag, and the key wait acts on it at a safe
//     point. Taking the break (takeBreakRequest) and the resize clears their flags;
//     a termination stays until the program ends.
// signals.cpp: breakReported
//     The key wait has answered the pending break with 0 already. Cleared with the
//     break.
// signals.cpp: maskOutsideConsole, eventSignalsBlocked
//     The signal mask from before the console blocked the event signals, which the
//     key wait lets them through with. Set back by unblockEventSignals.
// signals.cpp: crashRestoreArmed, modesBeforeConsole, modesSaved, resetSequence,
//              resetLength
//     What the crash handler restores of the terminal, ready before any crash: the
//     modes from before the console changed them and the sequence that leaves the
//     full-screen mode. disarmCrashRestore when the terminal is given back.
// signals.cpp: alternateStack
//     The stack the crash handler runs on, also after the stack has overflowed.
// signals.cpp: installHandlers()'s installed
//     The handlers are installed once a process.
// headless.cpp: current
//     The headless run this process serves: its options, its script of keys and how
//     far it has come, and the pipe to the test that started it.
// headless.cpp: countFileChange()'s changes
//     The file changes of the run so far, for the test that acts or stops the run at
//     one of them.
