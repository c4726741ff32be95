// Everything of common/ui that lives as long as the program, in one place: first
// the records the layers above share, declared in the header of their concern and
// defined here; then what a unit keeps to itself, defined in that unit and named
// here. Under each: why it is program-wide and what sets it back to its state at
// program start (resetRuntimeState, startup/startup.h, calls every reset). Constants
// are not listed.
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

// ---- records shared with the layers above ----------------------------------------

ColourScheme colours;
// The colour set in force, loaded from quib.frb at start and again when the settings
// editor chooses another: every screen draws with it. resetScreenState (screen.h).

KeyState keyState;
// The last key getKey read: a screen acts on the key that ended a wait or a field,
// and an extended key's scan code is kept across ordinary keys. resetScreenState.

LineEditState lineEdit;
// The text of the last field ended with Enter and the place of the field edited
// last: the screens take the accepted text from here, and a date or time shows its
// normalised form in its field. resetLineEditState (lineedit.h).

MessageState messageState;
// Which message box is on the screen (it goes when the next input ends), and, in
// quibmnp, whether a report handed over by quibdrp is being edited, so that every
// abort puts the unchanged report back. resetMessageState (messages.h).

// ---- state a unit keeps to itself --------------------------------------------------
//
// screen.cpp: saveBuffers
//     The three save buffers that hold what a framed window covers until it is
//     closed, often by another call than the one that opened it: 1 for the help
//     and the message boxes, 2 for the abort dialog and the country list, 3 for a
//     program's own windows, which the other two may cover. resetScreenState.
// keyboard.cpp: breakRequestHandler, terminationRequestHandler
//     The hooks that the key wait calls for a Ctrl+C and for a closed terminal, at a
//     point where no screen operation is half done. Installed by the start-up
//     (loadStartup) for the whole run.
