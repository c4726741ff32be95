// Everything of platform/files that lives as long as the program, in one place. The
// layer shares no record with the layers above; what one of its units keeps to
// itself is defined in that unit and named here, with why it is program-wide and
// what sets it back. A program starts with none of it in use, and every test run of
// the headless console starts in a process of its own. Constants are not listed.
//
// dosfile.cpp: openStreams
//     The DOS-mode streams open now, so that flushToDisk finds the descriptor of a
//     stream of its own making, which has no fileno. Each stream leaves it when it
//     is closed.
// dosfile.cpp: createUniqueFile()'s count
// newfiles.cpp: makeScratch()'s count
//     What each adds to the process number in the name of a temporary file, so that
//     a name taken already is passed by and the next one tried.
// locks.cpp: lockFile
//     The one descriptor of quib.lck and the takes of each lock region on it: the
//     locks belong to the descriptor, so it stays open while any region is held,
//     and across an exec when the next program is to take a lock over. Closed when
//     the path names another file, and forgotten in a child made by fork
//     (forgetLocksOfParent).
// locks.cpp: forgetLocksInChildren()'s registered
//     The handler that makes a child forget them is registered once a process.
// locks.cpp: lastFault
//     Why the lock file took no lock of the kind asked for, for the message that
//     says so (lockFileFault). Set by every attempt.
// locks.cpp: descriptionLocksMissing
//     The system has no open-file-description locks, found at the first attempt:
//     the classic process locks stand in from then on.
// memoryfiles.cpp: heldFiles
//     The files kept in memory instead of on the disk (holdFileInMemory, for the
//     fuzzing of the file readers): every later opening of such a path finds it
//     here.
