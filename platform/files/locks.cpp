// The record locks of files/locks.h: one descriptor on the lock file for all the
// regions a program holds (kept open between locks, a lock costs two fcntl calls),
// fcntl locks of one byte each counted by their takes, and a wait that asks again
// every few milliseconds until its time is up.
#include "files/locks.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait with a time limit asks for the lock again.
constexpr long pollNanoseconds = 2'000'000;
// The descriptors looked through for one kept across an exec.
constexpr int inheritedDescriptorLimit = 256;
constexpr int regionCount = 8;

struct Region {
    int takes = 0;  // takes not yet released
    LockMode mode = LockMode::shared;
};

struct LockFile {
    int descriptor = -1;
    // The file open, to tell whether the path still names it.
    dev_t device = 0;
    ino_t inode = 0;
    bool keptAcrossExec = false;  // left open for the next exec while locks are held
    Region regions[regionCount];
};
LockFile lockFile;

// Open-file-description locks belong to the descriptor, not to the process: a
// second descriptor of the same process is refused as another program is, and
// closing some other descriptor of the file drops nothing. Where the system lacks
// them, the classic process locks stand in.
bool descriptionLocksMissing = false;

int setLock(int descriptor, int region, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = region;
    lock.l_len = 1;
#ifdef F_OFD_SETLK
    if (!descriptionLocksMissing) {
        const int result = fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
        if (result == 0 || errno != EINVAL) return result;
        descriptionLocksMissing = true;
    }
#endif
    return fcntl(descriptor, wait ? F_SETLKW : F_SETLK, &lock);
}

short lockType(LockMode mode) { return mode == LockMode::shared ? F_RDLCK : F_WRLCK; }

void closeLockFile() {
    if (lockFile.descriptor >= 0) close(lockFile.descriptor);
    lockFile = LockFile{};
}

// A child made by fork has a copy of the parent's descriptor, but the locks on it
// are the parent's: the child starts without any. A descriptor kept for an exec is
// left open for adoptInheritedLock to find.
void forgetLocksOfParent() {
    if (lockFile.descriptor >= 0 && (fcntl(lockFile.descriptor, F_GETFD) & FD_CLOEXEC) != 0)
        close(lockFile.descriptor);
    lockFile = LockFile{};
}

void forgetLocksInChildren() {
    static const bool registered = pthread_atfork(nullptr, nullptr, forgetLocksOfParent) == 0;
    (void)registered;
}

bool anyRegionHeld() {
    for (const Region& region : lockFile.regions)
        if (region.takes > 0) return true;
    return false;
}

bool isRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The lock file opened for reading and writing, created when missing; where it may
// not be written (a read-only share), for reading, which is enough for shared locks.
int openLockFile(const char* path) {
    int descriptor = open(path, O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 && errno == ENOENT)
        descriptor = open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    // Made by another program meanwhile.
    if (descriptor < 0 && errno == EEXIST) descriptor = open(path, O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0 && !isRegularFile(descriptor)) {
        close(descriptor);
        descriptor = -1;
    }
    return descriptor;
}

void sleepUntilNextTry(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
    const timespec pause{0, left < pollNanoseconds ? (left > 0 ? long(left) : 0L) : pollNanoseconds};
    nanosleep(&pause, nullptr);
}

// Held already in a mode that covers the one asked for.
bool coveredBy(const Region& held, LockMode mode) {
    return held.takes > 0 && (held.mode == LockMode::exclusive || mode == LockMode::shared);
}

void countTake(Region& region, LockMode mode) {
    region.mode = region.takes > 0 ? LockMode::exclusive : mode;
    ++region.takes;
}

// The descriptor open on the lock file that `path` names. Between locks it stays
// open; when the path names another file by the next one (another directory, the
// lock file made anew), that one is opened instead.
bool useLockFile(const char* path) {
    struct stat status {};
    if (lockFile.descriptor >= 0) {
        if (anyRegionHeld()) return true;
        if (stat(path, &status) == 0 && status.st_dev == lockFile.device && status.st_ino == lockFile.inode) return true;
        closeLockFile();
    }
    forgetLocksInChildren();
    lockFile.descriptor = openLockFile(path);
    if (lockFile.descriptor < 0 || fstat(lockFile.descriptor, &status) != 0) {
        closeLockFile();
        return false;
    }
    lockFile.device = status.st_dev;
    lockFile.inode = status.st_ino;
    return true;
}

}  // namespace

LockOutcome takeLock(const char* path, int region, LockMode mode, int waitMs) {
    Region& held = lockFile.regions[region];
    if (coveredBy(held, mode)) {
        ++held.takes;
        return LockOutcome::taken;
    }
    if (!useLockFile(path)) return LockOutcome::unavailable;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs > 0 ? waitMs : 0);
    for (;;) {
        if (setLock(lockFile.descriptor, region, lockType(mode), waitMs < 0) == 0) {
            countTake(held, mode);
            return LockOutcome::taken;
        }
        if (errno == EINTR) continue;
        const bool busy = errno == EAGAIN || errno == EACCES;
        if (!busy || Clock::now() >= deadline) return busy ? LockOutcome::busy : LockOutcome::unavailable;
        sleepUntilNextTry(deadline);
    }
}

void releaseLock(int region) {
    Region& held = lockFile.regions[region];
    if (held.takes == 0 || --held.takes > 0) return;
    setLock(lockFile.descriptor, region, F_UNLCK, false);
    // With no lock left there is nothing to hand on to an exec.
    if (lockFile.keptAcrossExec && !anyRegionHeld()) {
        fcntl(lockFile.descriptor, F_SETFD, fcntl(lockFile.descriptor, F_GETFD) | FD_CLOEXEC);
        lockFile.keptAcrossExec = false;
    }
}

void keepLocksAcrossExec() {
    if (lockFile.descriptor < 0) return;
    fcntl(lockFile.descriptor, F_SETFD, fcntl(lockFile.descriptor, F_GETFD) & ~FD_CLOEXEC);
    lockFile.keptAcrossExec = true;
}

// Only a descriptor left open across an exec on purpose counts: every other one
// the programs open closes at an exec.
bool adoptInheritedLock(const char* path, int region, LockMode mode) {
    if (lockFile.regions[region].takes > 0) return true;
    struct stat file {};
    if (anyRegionHeld() || stat(path, &file) != 0) return false;
    closeLockFile();
    forgetLocksInChildren();
    for (int descriptor = 3; descriptor < inheritedDescriptorLimit; ++descriptor) {
        const int flags = fcntl(descriptor, F_GETFD);
        struct stat status {};
        if (flags < 0 || (flags & FD_CLOEXEC) != 0 || fstat(descriptor, &status) != 0) continue;
        if (status.st_dev != file.st_dev || status.st_ino != file.st_ino) continue;
        // The lock is this descriptor's own, so it is granted at once.
        if (setLock(descriptor, region, lockType(mode), false) != 0) continue;
        fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
        lockFile.descriptor = descriptor;
        lockFile.device = status.st_dev;
        lockFile.inode = status.st_ino;
        countTake(lockFile.regions[region], mode);
        return true;
    }
    return false;
}

}  // namespace platform
