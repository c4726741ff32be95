// A data directory used by several programs at once (several logins, or several
// workstations on a network share): the locks on the lock file quib.lck that keep
// them from changing the same files at the same time.
//
// The annual files (with quib.tmp and quib.sav, which every rewrite of one goes
// through, and quib.zwi, written with each save) change only under the exclusive
// lock of the annual files, and the reading that a change relies on lies inside
// the same lock. Readers that change nothing take the shared lock, so that they
// see a file before a change or after it, never in between.
//
// The hand-over quib.ueb belongs to the program that edits it: quibdrp claims it
// before it writes the file, the lock passes with the exec to quibmnp, and quibmnp
// holds it until the report is back in its annual file. A quib.ueb that no program
// holds is left over from an edit that a crash ended.
//
// A lock that another program holds is waited for through the handler the start-up
// installs (the message, Esc to give up); without one, as long as it takes.
//
// Where no lock can be had, the programs never work unlocked without saying so:
//   - a lock file of the wrong kind (a link, a directory, one this account may not
//     write): named at the start; every change of an annual file is refused until
//     it is mended, and readers read unlocked;
//   - a file system without record locks: said at the start, then the programs
//     work as on a single workstation;
//   - no lock file and none can be made (a directory this account may not write):
//     nothing can be changed there, and readers read as they are.
// A change of an annual file that is a symbolic link is refused as well.
// Everything told goes through the refusal handler of core/datafiles.h.
#pragma once

// How the annual files are used under their lock. A change takes the exclusive
// lock; an append opens the annual file without following a link and refuses one
// itself, every other change needs the year's annual file looked at first.
enum class AnnualAccess {
    reading,    // shared: the files are read, nothing changes
    appending,  // exclusive: records are appended, by appendRecord only
    changing,   // exclusive: the year's annual file is rewritten or read for a change
};

// One try to take the lock asked for, waiting at most waitMs milliseconds: true
// when it is held now.
using LockAttempt = bool (*)(int waitMs);
// Waits with the user: calls the attempt until it succeeds (true) or the user gives
// up (false).
using LockWaitHandler = bool (*)(LockAttempt attempt);
void installLockWaitHandler(LockWaitHandler handler);

// Takes the lock of the annual files; false when the user gave up waiting for it or
// the change is refused (told). For a change (not an append) the year's annual file
// (setReportYear) must be no link. Calls nest: only the outermost unlock lets it go,
// and an inner call for reading inside one for a change keeps the exclusive lock.
bool lockAnnualFiles(AnnualAccess access);
void unlockAnnualFiles();

// Forgets what the locks have told this run (the locks held stay held).
void resetSharingState();

// At a program's start: tells what keeps the locks of the directory from working
// (a lock file of the wrong kind, a file system without locks), and nothing when
// they work.
void tellLockTroubleAtStart();

// Opens the annual file of the report year for reading into slot 0 as it stands
// now: under the shared lock, and the stream reads no byte appended after that.
// givenUp: the user gave up waiting for the lock, or the file is a link that is not
// followed (files/links.h), which is told as "quib.95 ist ein Verweis, nicht verwendet".
enum class AnnualOpening { opened, missing, givenUp };
AnnualOpening openAnnualFileAsItStands();

// The hand-over lock. claimHandover: false when another program holds it after a
// moment's wait (another program's start may be looking at quib.ueb; an edit, which
// lasts long, is not waited for). claimHandoverIfFree does not wait: for that look
// at a start. Claims nest as the annual lock does.
bool claimHandover();
bool claimHandoverIfFree();
void releaseHandover();
// Before the exec of quibmnp with a report handed over: the lock goes with it.
void passHandoverOnExec();
// quibmnp in edit mode: takes over the lock quibdrp passed on with the exec, or
// claims it (when started by hand); false when another program holds it.
bool adoptHandover();
