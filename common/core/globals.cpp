// Everything of common/core that lives as long as the program, in one place: first
// the records the layers above share, declared in the header of their concern and
// defined here; then what a unit keeps to itself, defined in that unit and named
// here. Under each: why it is program-wide and what sets it back to its state at
// program start. resetRuntimeState (startup/startup.h) calls every reset of the
// runtime when a program starts, and a test starts from it. Constants and the rule
// sets, which never change, are not listed.
#include "core/calendar.h"
#include "core/chaining.h"
#include "core/datafiles.h"
#include "core/report.h"
#include "core/settings.h"

// ---- records shared with the layers above ----------------------------------------

Settings settings;
// quib.cfg as read at start and as the settings editor changes it: every screen,
// check and printout asks it. resetSettingsState (settings.h).

HeaderLines headerLines;
// The address header of quib.knd, read at start and printed on every report and
// list. resetSettingsState.

MachineInfo machine;
// The printer ports and the display the start-up found, which the settings and the
// printer-ready test offer. resetSettingsState.

DateState dates;
// Today's date texts, made at start, and the day and time of the last date or time
// checked, which the field after it is checked against. resetCalendarState
// (calendar.h).

RunningProgram runningProgram;
// Which of the three programs runs, and with which argument: the frame, the help and
// the program started next depend on it. resetChainingState (chaining.h).

OpenFiles openFiles;
// The three open-file slots of the data files, readField reading slot 0: a file
// stays open across the calls that read it field by field and record by record.
// resetDataFileState (datafiles.h), which closes them.

ReportYear reportYear;
// The year whose annual file is in use, taken from a dialog or page 1; the file
// names and the date checks of that file ask it. resetDataFileState.

TravelReport currentReport;
// The report being entered, changed, printed or listed: the pages of quibmnp fill
// it, quibdrp's searches read the annual file into it, and the break and termination
// handlers put an edited one back into its annual file. resetReportState
// (report.h).

LastInputs lastInputs;
// The inputs of the last new report (quib.zwi), offered by F3 on both pages and
// written anew with each saved report. resetReportState.

// ---- state a unit keeps to itself --------------------------------------------------
//
// datafiles.cpp: fileFailureHandler, refusalHandler
//     The hooks through which the data files report a file that cannot be opened,
//     and a refusal, to the dialogs above: core knows no screen. Installed by the
//     start-up (loadStartup) for the whole run; a test installs its own.
// datafiles.cpp: annualStreams
//     Which open streams are annual files, wherever a screen keeps them meanwhile,
//     so that a dialog knows whether data of an annual file is at stake.
//     resetDataFileState.
// datafiles.cpp: lastEnd
//     The byte that ended the field readField took last, for the reader that asks
//     how the field ended (lastFieldEnd). resetDataFileState.
// sharing.cpp: sharing
//     What the annual lock has seen this run: whether its trouble (a lock file of
//     the wrong kind, no locks) was told, which is told once a run; its takes not
//     yet unlocked and the year whose annual file was found no link under them, so
//     that a change nested in another (the append of a save) does not look again.
//     resetSharingState (sharing.h).
// sharing.cpp: lockWaitHandler
//     The hook of the dialog that waits for another program holding the lock.
//     Installed by the start-up for the whole run.
// sharing.cpp: wantedMode, lastOutcome
//     The mode of the annual lock being waited for and what the last try gave: the
//     wait dialog calls the try as a plain function, which finds them here. Set
//     before every wait, so nothing resets them.
// figures.cpp: programFactors
//     The factors of quib.fkt, read when a report's figures are first needed in the
//     run. resetFigureInputsState (figures.h).
// ratetables.cpp: programTables, programTablesRead
//     The delivered yearly tables of today's rules, read at their first need.
//     resetRateTablesState (ratetables.h).
//
// Worked out at their first use from constants and never changed, so without a
// reset: recordFieldPlaces()'s places and recordFieldName()'s names
// (recordtext.cpp), isWholeRecord()'s forms (handover.cpp), domesticRates()'s home
// (ratetables.cpp).
