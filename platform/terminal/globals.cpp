// Everything of platform/terminal that lives as long as the program, in one place.
// The layer shares no record with the layers above: it hands the console its
// operations (useRealTerminal), and what each of its units keeps to itself is
// defined in that unit and named here, with why it is program-wide and what sets it
// back. There is one terminal a process, set up when the console first needs it.
//
// terminal.cpp: state
//     Whether the terminal is set up and running, the modes it had before the
//     program took it and the sequences that enter and leave the full-screen mode:
//     the program hands the terminal to a shell or the next program and takes it
//     back, and the crash handler restores those modes. stop puts the modes back.
// render.cpp: render
//     What the terminal shows now, cell by cell, with its size, its colour mode and
//     the sequences of its description: each update sends only what changed since
//     the last. invalidate has the next update send every cell.
// input.cpp: input
//     The bytes read from the terminal and not yet decoded (the rest of an escape
//     sequence may follow in the next read), and the key sequences of the terminal
//     description, loaded when the terminal starts.
