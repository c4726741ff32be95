// The record locks on the lock file, between real processes: who may hold a lock
// beside whom, the wait for one another process holds, a holder killed with
// kill -9, and a lock kept across an exec and taken over after it.
#include "files/locks.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "tests/support/support.h"

namespace {

using platform::LockMode;
using platform::LockOutcome;
using testing_support::ScratchDir;

constexpr int region = 0;

// The exit code of a child process that runs `body`.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What another process gets when it asks for the lock now.
LockOutcome askedElsewhere(const std::string& path, LockMode mode, int waitMs = 0) {
    return LockOutcome(inChild([&] { return int(platform::takeLock(path.c_str(), region, mode, waitMs)); }));
}

// A process that holds the lock until it is killed; it has taken it on return.
pid_t holderUntilKilled(const std::string& path, LockMode mode) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        platform::takeLock(path.c_str(), region, mode, 0);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        for (;;) pause();
    }
    char byte;
    if (read(ready[0], &byte, 1) != 1) return -1;
    close(ready[0]);
    close(ready[1]);
    return child;
}

TEST(Locks, SharedBesideSharedOnlyAndExclusiveAlone) {
    const struct {
        LockMode held, asked;
        LockOutcome expected;
    } cases[] = {
        {LockMode::shared, LockMode::shared, LockOutcome::taken},
        {LockMode::shared, LockMode::exclusive, LockOutcome::busy},
        {LockMode::exclusive, LockMode::shared, LockOutcome::busy},
        {LockMode::exclusive, LockMode::exclusive, LockOutcome::busy},
    };
    ScratchDir dir;
    const std::string path = dir.file("quib.lck");
    for (const auto& c : cases) {
        ASSERT_EQ(platform::takeLock(path.c_str(), region, c.held, 0), LockOutcome::taken);
        EXPECT_EQ(askedElsewhere(path, c.asked), c.expected) << int(c.held) << " " << int(c.asked);
        // Another region of the same file is free all the same.
        EXPECT_EQ(LockOutcome(inChild([&] {
                      return int(platform::takeLock(path.c_str(), region + 1, LockMode::exclusive, 0));
                  })),
                  LockOutcome::taken);
        platform::releaseLock(region);
        EXPECT_EQ(askedElsewhere(path, c.asked), LockOutcome::taken);
    }
}

// Takes nest: the lock goes with the last release, and a shared take inside an
// exclusive one keeps it exclusive.
TEST(Locks, TakesNestAndTheLastReleaseLetsGo) {
    ScratchDir dir;
    const std::string path = dir.file("quib.lck");
    ASSERT_EQ(platform::takeLock(path.c_str(), region, LockMode::exclusive, 0), LockOutcome::taken);
    ASSERT_EQ(platform::takeLock(path.c_str(), region, LockMode::shared, 0), LockOutcome::taken);
    platform::releaseLock(region);
    EXPECT_EQ(askedElsewhere(path, LockMode::shared), LockOutcome::busy);
    platform::releaseLock(region);
    EXPECT_EQ(askedElsewhere(path, LockMode::exclusive), LockOutcome::taken);
    platform::releaseLock(region);  // one release too many is nothing
}

TEST(Locks, AWaitEndsWhenTheHolderLetsGoOrWhenItsTimeIsUp) {
    ScratchDir dir;
    const std::string path = dir.file("quib.lck");
    const pid_t holder = holderUntilKilled(path, LockMode::exclusive);
    EXPECT_EQ(askedElsewhere(path, LockMode::exclusive, 50), LockOutcome::busy);
    const pid_t waiter = fork();
    if (waiter == 0) _exit(int(platform::takeLock(path.c_str(), region, LockMode::exclusive, 10000)));
    usleep(50000);
    // kill -9: the kernel drops the holder's lock, and the waiting process gets it.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    int status = 0;
    waitpid(waiter, &status, 0);
    EXPECT_EQ(LockOutcome(WEXITSTATUS(status)), LockOutcome::taken);
    EXPECT_EQ(askedElsewhere(path, LockMode::exclusive), LockOutcome::taken);
}

TEST(Locks, NoLockFileNoLocks) {
    ScratchDir dir;
    const std::string inMissingFolder = dir.file("missing/quib.lck");
    EXPECT_EQ(platform::takeLock(inMissingFolder.c_str(), region, LockMode::exclusive, 0), LockOutcome::unavailable);
    EXPECT_EQ(platform::checkLockFile(inMissingFolder.c_str(), LockMode::exclusive), LockOutcome::unavailable);
}

// A lock file made by the first program takes the permissions its directory grants
// and the directory's group, whatever the umask: every account that may write the
// directory may lock it.
TEST(Locks, ANewLockFileIsEveryonesWhoMayWriteTheDirectory) {
    const struct {
        mode_t directory, lockFile;
    } cases[] = {{02775, 0664}, {0700, 0600}, {0755, 0644}, {01777, 0666}};
    const mode_t umaskBefore = umask(022);
    for (const auto& c : cases) {
        ScratchDir dir;
        chmod(dir.path.c_str(), c.directory);
        const gid_t group = geteuid() == 0 ? 40000 : getegid();
        if (chown(dir.path.c_str(), geteuid(), group) != 0) ADD_FAILURE() << "chown";
        const std::string path = dir.file("quib.lck");
        EXPECT_EQ(inChild([&] { return int(platform::takeLock(path.c_str(), region, LockMode::shared, 0)); }),
                  int(LockOutcome::taken));
        struct stat status {};
        ASSERT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.lockFile) << std::oct << c.directory;
        EXPECT_EQ(status.st_gid, group) << std::oct << c.directory;
    }
    umask(umaskBefore);
}

// A lock file of the wrong kind takes no lock, follows no link and says why.
TEST(Locks, ALockFileOfTheWrongKindIsUnusable) {
    const struct {
        const char* what;
        void (*plant)(const ScratchDir& dir);
    } cases[] = {
        {"a link to a missing file",
         [](const ScratchDir& dir) { symlink(dir.file("elsewhere").c_str(), dir.file("quib.lck").c_str()); }},
        {"a link to a file",
         [](const ScratchDir& dir) {
             dir.write("elsewhere", "");
             symlink(dir.file("elsewhere").c_str(), dir.file("quib.lck").c_str());
         }},
        {"a directory", [](const ScratchDir& dir) { mkdir(dir.file("quib.lck").c_str(), 0777); }},
        {"a pipe", [](const ScratchDir& dir) { mkfifo(dir.file("quib.lck").c_str(), 0666); }},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        c.plant(dir);
        const std::string path = dir.file("quib.lck");
        EXPECT_EQ(askedElsewhere(path, LockMode::exclusive), LockOutcome::unusable) << c.what;
        EXPECT_EQ(askedElsewhere(path, LockMode::shared), LockOutcome::unusable) << c.what;
        const bool link = std::string(c.what).starts_with("a link");
        EXPECT_EQ(inChild([&] {
                      platform::checkLockFile(path.c_str(), LockMode::exclusive);
                      return int(platform::lockFileFault());
                  }),
                  int(link ? platform::LockFileFault::link : platform::LockFileFault::notRegular))
            << c.what;
        EXPECT_FALSE(dir.exists("elsewhere") && !dir.read("elsewhere").empty()) << c.what;
    }
}

// A lock kept across an exec stays held by the program started: here the shell,
// until it ends. Without keepLocksAcrossExec the exec lets it go.
TEST(Locks, AKeptLockStaysWithTheProgramTheExecStarts) {
    ScratchDir dir;
    const std::string path = dir.file("quib.lck");
    for (const bool kept : {true, false}) {
        int input[2], ready[2];
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            platform::takeLock(path.c_str(), region, LockMode::exclusive, 0);
            if (kept) platform::keepLocksAcrossExec();
            dup2(input[0], STDIN_FILENO);
            close(input[1]);
            dup2(ready[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", "echo started; read line", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(ready[1]);
        char started[8];
        ASSERT_GT(read(ready[0], started, sizeof started), 0);
        EXPECT_EQ(askedElsewhere(path, LockMode::exclusive), kept ? LockOutcome::busy : LockOutcome::taken) << kept;
        close(input[1]);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        EXPECT_EQ(askedElsewhere(path, LockMode::exclusive), LockOutcome::taken) << kept;
    }
}

// The program after the exec takes over only a lock kept for it.
TEST(Locks, OnlyAKeptLockIsTakenOver) {
    ScratchDir dir;
    const std::string path = dir.file("quib.lck");
    for (const bool kept : {true, false}) {
        ASSERT_EQ(platform::takeLock(path.c_str(), region, LockMode::exclusive, 0), LockOutcome::taken);
        if (kept) platform::keepLocksAcrossExec();
        EXPECT_EQ(inChild([&] { return int(platform::adoptInheritedLock(path.c_str(), region, LockMode::exclusive)); }),
                  int(kept));
        platform::releaseLock(region);
    }
}

}  // namespace
