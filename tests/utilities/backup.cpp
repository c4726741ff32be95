// The backup of an annual file: the year, the drives a: and b: named by quib.lfw,
// the medium tests in their order, too little room, and a complete copy with the
// size and time of the annual file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/removable.h"
#include "tests/utilities/quibdip_fixture.h"

using namespace quibdip_fixture;
namespace fs = std::filesystem;

namespace {

const std::string noDrive = "Kein Laufwerk bereit, Taste drücken";
const std::string notFormatted = "Diskette nicht formatiert, Taste drücken";
const std::string writeProtected = "Diskette schreibgeschützt, Taste drücken";
const std::string noRoom = "Zu wenig Platz auf Sicherungsdiskette, Taste drücken";
const std::string toBackup = "{Enter}{Enter}";  // the proposed year 1996, any key for the medium

// A tmpfs mounted for the test's lifetime; `mounted` is false where the test may
// not mount (then the test is skipped or falls back on another way).
struct TmpfsMount {
    TmpfsMount(const std::string& folder, const char* options) : path(folder) {
        fs::create_directories(path);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, options) == 0;
    }
    ~TmpfsMount() {
        if (mounted) umount2(path.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    std::string path;
    bool mounted = false;
};

// An annual file whose lines end partly in CR LF, partly in LF alone: the copy
// must have its bytes exactly. Its time stamp lies in the past.
std::string writeAnnualFile(const ScratchDir& dir, std::size_t size = 0) {
    std::string bytes = toCp437("1996\r\n02.05.^^^^^03.05.^1   \nErika Muster¡");
    while (bytes.size() < size) bytes += bytes;
    dir.write("quib.96", bytes);
    const timespec times[2] = {{820454400, 123456789}, {820454400, 123456789}};  // 1 January 1996
    utimensat(AT_FDCWD, dir.file("quib.96").c_str(), times, 0);
    return bytes;
}

void writeDrives(const ScratchDir& dir, const std::string& a, const std::string& b) {
    dir.write("quib.lfw", a + "\r\n" + b + "\r\n");
}

headless::Snapshot lastScreen(const headless::Result& result) {
    return result.snapshots.empty() ? result.finalScreen : result.snapshots.back();
}

std::string bottomMessage(const headless::Result& result, const std::string& expected) {
    return cells(lastScreen(result), 22, 7, int(toCp437(expected).size()));
}

TEST(Backup, YearScreen) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runJob(dir, "7", "{Snap}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("backup_year", result.snapshots[0]);
}

TEST(Backup, YearRefusals) {
    struct Case {
        const char* typed;
        std::string message;
    };
    const Case cases[] = {{"1995", "Jahresdatei nicht vorhanden, ESC bricht ab"},
                          {"1979", "Jahr nur zwischen 1980 und 2079 möglich"},
                          {"19x6", "Nur positive ganze Zahl möglich"}};
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir);
        writeAnnualFile(dir);
        const auto result = runJob(dir, "7", std::string("{F2}") + c.typed + "{Enter}{Snap}{Esc}");
        ASSERT_EQ(result.snapshots.size(), 1u);
        EXPECT_EQ(bottomMessage(result, c.message), c.message) << c.typed;
        EXPECT_EQ(result.snapshots[0].cursorRow, 17) << c.typed << ": the year is asked again";
        EXPECT_EQ(result.events.back(), "exec quibmnp 7");
    }
}

// F2 and Enter: the current year (1996 on the test clock); Esc at the prompt for
// the medium ends the job.
TEST(Backup, EmptyYearIsTheCurrentYear) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeAnnualFile(dir);
    const auto result = runJob(dir, "7", "{F2}{Enter}{Snap}{Esc}");
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(cells(result.snapshots[0], 17, 45, 4), "1996");
    EXPECT_EQ(cells(result.snapshots[0], 11, 12, 55), "Diskette in Laufwerk a: oder b: einlegen, Taste drücken");
    EXPECT_EQ(result.events.back(), "exec quibmnp 7");
}

// Which drive is used, and the tests of the medium, in the order a: before b:.
TEST(Backup, DrivesInTheirOrder) {
    struct Case {
        const char* a;          // "dir", "file", "missing" or "" (no line)
        const char* b;
        const char* copiedTo;   // "a", "b" or ""
        std::string message;    // bottom message, "" for success
    };
    const Case cases[] = {
        {"dir", "dir", "a", ""},
        {"missing", "dir", "b", ""},
        {"", "dir", "b", ""},
        {"missing", "missing", "", noDrive},
        {"", "", "", noDrive},
        {"file", "dir", "", notFormatted},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeDataFiles(dir);
        const std::string bytes = writeAnnualFile(dir);
        std::string paths[2];
        const char* kinds[2] = {c.a, c.b};
        for (int drive = 0; drive < 2; ++drive) {
            const std::string kind = kinds[drive];
            if (kind.empty()) continue;
            paths[drive] = dir.file(std::string("laufwerk-") + char('a' + drive));
            if (kind == "dir") fs::create_directory(paths[drive]);
            if (kind == "file") dir.write(std::string("laufwerk-") + char('a' + drive), "keine Diskette");
        }
        writeDrives(dir, paths[0], paths[1]);
        const auto result = runJob(dir, "7", toBackup + "{Snap}x");
        const std::string label = std::string(c.a) + "/" + c.b;
        ASSERT_EQ(result.snapshots.size(), 1u) << label;
        for (int drive = 0; drive < 2; ++drive) {
            const bool copied = c.copiedTo[0] == 'a' + drive;
            EXPECT_EQ(fs::exists(paths[drive] + "/quib.96"), copied) << label << " drive " << drive;
        }
        if (c.message.empty()) {
            EXPECT_EQ(cells(result.snapshots[0], 10, 12, 46), std::string("Jahresdatei ist in ") + c.copiedTo +
                                                                 ": gesichert, Taste drücken")
                << label;
            EXPECT_TRUE(hasEvent(result, "tone 220 400"));
        } else {
            EXPECT_EQ(bottomMessage(result, c.message), c.message) << label;
        }
        EXPECT_EQ(result.events.back(), "exec quibmnp 7") << label;
    }
}

TEST(Backup, SuccessGivesTheSameBytesSizeAndTimeAndReplacesAnOlderCopy) {
    ScratchDir dir;
    writeDataFiles(dir);
    const std::string bytes = writeAnnualFile(dir);
    const std::string drive = dir.file("stick");
    fs::create_directory(drive);
    dir.write("stick/quib.96", "eine ältere Sicherung");
    writeDrives(dir, drive, "");
    const auto result = runJob(dir, "7", toBackup + "{Snap}x");
    ASSERT_EQ(result.snapshots.size(), 1u);
    expectScreen("backup_done", result.snapshots[0]);
    EXPECT_EQ(dir.read("stick/quib.96"), bytes);
    struct stat source {}, copy {};
    ASSERT_EQ(stat(dir.file("quib.96").c_str(), &source), 0);
    ASSERT_EQ(stat(dir.file("stick/quib.96").c_str(), &copy), 0);
    EXPECT_EQ(copy.st_size, source.st_size);
    EXPECT_EQ(copy.st_mtim.tv_sec, source.st_mtim.tv_sec);
    EXPECT_EQ(copy.st_mtim.tv_nsec, source.st_mtim.tv_nsec);
    EXPECT_EQ(std::distance(fs::directory_iterator(drive), fs::directory_iterator()), 1) << "no temporary file left";
}

// A read-only medium in a: stops the backup although b: could take it.
TEST(Backup, WriteProtectedAStopsEvenWithBWritable) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeAnnualFile(dir);
    TmpfsMount a(dir.file("a"), "size=64k,mode=0777");
    if (a.mounted) {
        ASSERT_EQ(mount("tmpfs", a.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    } else if (geteuid() != 0) {
        chmod(a.path.c_str(), 0555);
    } else {
        GTEST_SKIP() << "neither a read-only mount nor a read-only directory can be made here";
    }
    fs::create_directory(dir.file("b"));
    writeDrives(dir, a.path, dir.file("b"));
    const auto result = runJob(dir, "7", toBackup + "{Snap}x");
    EXPECT_EQ(bottomMessage(result, writeProtected), writeProtected);
    EXPECT_FALSE(fs::exists(dir.file("b/quib.96")));
    EXPECT_FALSE(fs::exists(dir.file("a/quib.96")));
    if (!a.mounted) chmod(a.path.c_str(), 0755);
}

// A medium too small for the file: the message, no file of that name and no
// temporary left, and an earlier backup of the same name intact.
TEST(Backup, TooLittleRoomOnATinyMedium) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeAnnualFile(dir, 256 * 1024);
    TmpfsMount a(dir.file("a"), "size=64k");
    if (!a.mounted) GTEST_SKIP() << "no tmpfs can be mounted here; the simulated short write covers it";
    dir.write("a/quib.96", "die Sicherung von gestern");
    writeDrives(dir, a.path, "");
    const auto result = runJob(dir, "7", toBackup + "{Snap}x");
    EXPECT_EQ(bottomMessage(result, noRoom), noRoom);
    EXPECT_EQ(dir.read("a/quib.96"), "die Sicherung von gestern");
    EXPECT_EQ(std::distance(fs::directory_iterator(a.path), fs::directory_iterator()), 1);
}

// The same with a file size limit in place of a small medium: the write stays short.
TEST(Backup, TooLittleRoomWhenAWriteStaysShort) {
    ScratchDir dir;
    writeDataFiles(dir);
    writeAnnualFile(dir, 256 * 1024);
    fs::create_directory(dir.file("a"));
    writeDrives(dir, dir.file("a"), "");
    const auto result = headless::run(optionsFor(dir, toBackup + "{Snap}x"), [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        runQuibdip("7");
    });
    EXPECT_EQ(bottomMessage(result, noRoom), noRoom);
    EXPECT_TRUE(fs::is_empty(dir.file("a")));
}

// Without quib.lfw the drives are the media mounted for the user; here the
// mount points under a directory of the test, in name order.
TEST(RemovableMedia, MountPointsInNameOrder) {
    ScratchDir dir;
    TmpfsMount second(dir.file("media/stick-b"), "size=16k");
    TmpfsMount first(dir.file("media/stick-a"), "size=16k");
    if (!first.mounted || !second.mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    fs::create_directories(dir.file("media/leer"));
    const auto media = platform::mountPointsUnder({dir.file("media"), dir.file("nowhere")});
    EXPECT_EQ(media, (std::vector<std::string>{first.path, second.path}));
    EXPECT_EQ(platform::mediumState(first.path), platform::MediumState::writable);
}

}  // namespace
