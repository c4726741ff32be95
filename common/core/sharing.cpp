// The locks of a shared data directory on quib.lck: region 0 for the annual files,
// region 1 for the hand-over. Where no lock can be had, what the outcome allows: a
// file system without locks and a directory without a lock file count as taken (the
// programs then work as they did alone), a lock file of the wrong kind refuses
// every change.
#include "core/sharing.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "console/cp437.h"
#include "core/datafiles.h"
#include "files/dosfile.h"
#include "files/locks.h"

namespace {

constexpr const char* lockFileName = "quib.lck";
constexpr int annualRegion = 0;
constexpr int handoverRegion = 1;

LockWaitHandler lockWaitHandler = nullptr;

// The mode of the annual lock being waited for, and what the last try gave.
platform::LockMode wantedMode = platform::LockMode::exclusive;
platform::LockOutcome lastOutcome = platform::LockOutcome::taken;

bool tryAnnualLock(int waitMs) {
    lastOutcome = platform::takeLock(lockFileName, annualRegion, wantedMode, waitMs);
    return lastOutcome != platform::LockOutcome::busy;
}

// What the annual lock has seen and told this run.
struct SharingState {
    // A lock file of the wrong kind, or a file system without locks, is told once a
    // run to a program that only reads; a change is told each time it is refused.
    bool troubleTold = false;
    // The annual lock's calls not yet unlocked, and the year whose annual file a
    // change under them found no link: a change nested in another of the same year
    // (the append of a save) need not look again.
    int annualTakes = 0;
    char yearLookedAt[3] = {};
};
SharingState sharing;

std::string unusableLockFileText() {
    std::string text = "Sperrdatei quib.lck nicht verwendbar: ";
    switch (platform::lockFileFault()) {
    case platform::LockFileFault::link: return text + "ein Verweis";
    case platform::LockFileFault::notRegular: return text.append("keine gewöhnliche Datei"_cp);
    case platform::LockFileFault::notWritable: return text + "kein Schreibrecht";
    case platform::LockFileFault::notReadable:
    case platform::LockFileFault::none: break;
    }
    return text + "kein Leserecht";
}

constexpr std::string_view noLocksText = "Keine Dateisperren auf diesem Dateisystem";

// What the outcome of a lock without locks means: told with `consequence`.
void tellTrouble(platform::LockOutcome outcome, std::string_view consequence) {
    sharing.troubleTold = true;
    if (outcome == platform::LockOutcome::unusable) tellRefusal(unusableLockFileText(), consequence);
    else tellRefusal(noLocksText, consequence);
}

// Whether the work may go on once the annual lock was asked for.
bool mayGoOn(AnnualAccess access) {
    switch (lastOutcome) {
    case platform::LockOutcome::taken:
    case platform::LockOutcome::unavailable: return true;
    case platform::LockOutcome::busy: return false;
    case platform::LockOutcome::unusable:
        if (access != AnnualAccess::reading) {
            tellTrouble(lastOutcome, "Jahresdatei nicht geändert"_cp);
            return false;
        }
        [[fallthrough]];
    case platform::LockOutcome::noLocks:
        if (!sharing.troubleTold) tellTrouble(lastOutcome, "Jahresdatei ohne Sperre gelesen");
        return true;
    }
    return false;
}

// A change of an annual file that is a link would write through it, or copy what it
// leads to into the directory. An append needs no look: its opening refuses a link.
bool annualFileIsALink() {
    if (reportYear.extension[0] == '\0') return false;
    if (sharing.annualTakes > 0 && std::strcmp(sharing.yearLookedAt, reportYear.extension) == 0) return false;
    char name[10];
    dataFileName(reportYear.extension, name);
    if (isLink(name)) {
        tellLinkRefused(name, LinkUse::change);
        return true;
    }
    std::strcpy(sharing.yearLookedAt, reportYear.extension);
    return false;
}

// Long enough for the look at quib.ueb of a program that starts (it ends at once,
// or puts a report back, which is an append).
constexpr int handoverWaitMs = 500;

bool takeHandover(int waitMs) {
    return platform::takeLock(lockFileName, handoverRegion, platform::LockMode::exclusive, waitMs) !=
           platform::LockOutcome::busy;
}

}  // namespace

void installLockWaitHandler(LockWaitHandler handler) { lockWaitHandler = handler; }

void resetSharingState() { sharing = {}; }

bool lockAnnualFiles(AnnualAccess access) {
    if (access == AnnualAccess::changing && annualFileIsALink()) return false;
    wantedMode = access == AnnualAccess::reading ? platform::LockMode::shared : platform::LockMode::exclusive;
    const bool free =
        tryAnnualLock(0) || (lockWaitHandler != nullptr ? lockWaitHandler(tryAnnualLock) : tryAnnualLock(-1));
    if (!free || !mayGoOn(access)) return false;
    ++sharing.annualTakes;
    return true;
}

void unlockAnnualFiles() {
    platform::releaseLock(annualRegion);
    if (sharing.annualTakes > 0 && --sharing.annualTakes == 0) sharing.yearLookedAt[0] = '\0';
}

void tellLockTroubleAtStart() {
    const platform::LockOutcome outcome = platform::checkLockFile(lockFileName, platform::LockMode::exclusive);
    if (outcome == platform::LockOutcome::unusable) tellTrouble(outcome, "Jahresdateien können nicht geändert werden"_cp);
    if (outcome == platform::LockOutcome::noLocks) tellTrouble(outcome, "nur ein Benutzer zur Zeit");
}

AnnualOpening openAnnualFileAsItStands() {
    if (!lockAnnualFiles(AnnualAccess::reading)) return AnnualOpening::givenUp;
    char name[10];
    dataFileName(reportYear.extension, name);
    closeDataFile(0);
    openFiles.slot[0] = platform::openDosFileAsItStands(name, "r");
    const bool linkRefused = openFiles.slot[0] == nullptr && errno == ELOOP;
    if (openFiles.slot[0] != nullptr) markAnnualFile(0);
    unlockAnnualFiles();
    if (linkRefused) {
        tellLinkRefused(name, LinkUse::reading);
        return AnnualOpening::givenUp;
    }
    return openFiles.slot[0] != nullptr ? AnnualOpening::opened : AnnualOpening::missing;
}

bool claimHandover() { return takeHandover(handoverWaitMs); }

bool claimHandoverIfFree() { return takeHandover(0); }

void releaseHandover() { platform::releaseLock(handoverRegion); }

void passHandoverOnExec() { platform::keepLocksAcrossExec(); }

bool adoptHandover() {
    return platform::adoptInheritedLock(lockFileName, handoverRegion, platform::LockMode::exclusive) ||
           claimHandover();
}
