// Text mode and binary mode of the DOS file emulation.
#include "files/dosfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/headless.h"
#include "console/system.h"
#include "tests/support/headless_runs.h"
#include "tests/support/support.h"

namespace {

using testing_support::ScratchDir;
namespace fs = std::filesystem;

std::string readThrough(const std::string& path, const char* mode) {
    std::FILE* file = platform::openDosFile(path.c_str(), mode);
    if (file == nullptr) return "<not opened>";
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    std::fclose(file);
    return text;
}

void writeThrough(const std::string& path, const char* mode, const std::string& text) {
    std::FILE* file = platform::openDosFile(path.c_str(), mode);
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    EXPECT_EQ(std::fclose(file), 0);
}

TEST(DosFile, TextModeReading) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},           // a lone CR stays
        {"a\r", "a\r"},
        {"a\r\r\nb", "a\r\nb"},
        {"a\nb", "a\nb"},
        {"ab\x1A" "cd", "ab"},     // Ctrl+Z ends the text
        {"\x1A", ""},
        {"", ""},
        // a CR LF cut in two by the read buffer, by a block of the CR search
        {std::string(8191, 'x') + "\r\ny", std::string(8191, 'x') + "\ny"},
        {std::string(65535, 'x') + "\r\ny", std::string(65535, 'x') + "\ny"},
        {std::string(63, 'x') + "\r\ny\r", std::string(63, 'x') + "\ny\r"},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        dir.write("t.txt", c.bytes);
        EXPECT_EQ(readThrough(dir.file("t.txt"), "r"), c.text) << testing::PrintToString(c.bytes).substr(0, 40);
    }
}

// A long text of lines, lone CRs and CR CR LF at every place of the blocks and
// buffers reads as CR LF turned into LF, up to its Ctrl+Z.
TEST(DosFile, TextModeReadingOfALongText) {
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i) bytes += std::string(std::size_t(i % 97), 'a' + char(i % 26)) + (i % 5 ? "\r\n" : i % 2 ? "\r" : "\r\r\n");
    bytes += "end\x1A" "after";
    std::string text;
    const std::size_t end = bytes.find('\x1A');
    for (std::size_t i = 0; i < end; ++i)
        if (bytes[i] != '\r' || bytes[i + 1] != '\n') text += bytes[i];
    ScratchDir dir;
    dir.write("long.txt", bytes);
    EXPECT_EQ(readThrough(dir.file("long.txt"), "r"), text);
}

TEST(DosFile, BinaryModeReadsTheBytes) {
    ScratchDir dir;
    dir.write("t.bin", "a\r\nb\x1A" "c");
    EXPECT_EQ(readThrough(dir.file("t.bin"), "rb"), "a\r\nb\x1A" "c");
}

TEST(DosFile, TextModeWritesCrLfAndReadsBackUnchanged) {
    ScratchDir dir;
    std::string record;
    for (int line = 0; line < 400; ++line) record += "Zeile " + std::to_string(line) + "^Feld^\n";
    writeThrough(dir.file("t.txt"), "w", record);
    std::string dosForm;
    for (const char c : record) dosForm += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(dir.read("t.txt"), dosForm);
    EXPECT_EQ(readThrough(dir.file("t.txt"), "r"), record);

    // Read and written again in text mode, a DOS file keeps every byte.
    writeThrough(dir.file("copy.txt"), "w", readThrough(dir.file("t.txt"), "r"));
    EXPECT_EQ(dir.read("copy.txt"), dosForm);
}

TEST(DosFile, AppendingInTextMode) {
    ScratchDir dir;
    dir.write("t.txt", "a\r\n");
    writeThrough(dir.file("t.txt"), "a", "b\n");
    EXPECT_EQ(dir.read("t.txt"), "a\r\nb\r\n");
}

TEST(DosFile, FormattedIoWorksOnTextStreams) {
    ScratchDir dir;
    std::FILE* out = platform::openDosFile(dir.file("t.txt").c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fprintf(out, "%d %s\n", 42, "x");
    EXPECT_TRUE(platform::flushToDisk(out));
    std::fclose(out);
    std::FILE* in = platform::openDosFile(dir.file("t.txt").c_str(), "r");
    ASSERT_NE(in, nullptr);
    int number = 0;
    char word[8] = {};
    EXPECT_EQ(std::fscanf(in, "%d %7s", &number, word), 2);
    EXPECT_EQ(number, 42);
    EXPECT_STREQ(word, "x");
    std::fclose(in);
}

bool criticalErrorSeen = false;
void noteCriticalError() { criticalErrorSeen = true; }

TEST(DosFile, AFullDiskIsACriticalError) {
    platform::installCriticalErrorHandler(noteCriticalError);
    criticalErrorSeen = false;
    std::FILE* file = platform::openDosFile("/dev/full", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("Zeile\n", file);
    EXPECT_NE(std::fflush(file), 0);
    EXPECT_TRUE(criticalErrorSeen);
    std::fclose(file);
    platform::installCriticalErrorHandler(nullptr);
}

TEST(DosFile, MissingFilesAndBadModes) {
    ScratchDir dir;
    EXPECT_EQ(platform::openDosFile(dir.file("missing").c_str(), "r"), nullptr);
    EXPECT_EQ(platform::openDosFile(dir.file("x").c_str(), "q"), nullptr);
    EXPECT_FALSE(platform::flushToDisk(nullptr));
}

// The writes of `body` run in a child whose files may grow to `limit` bytes, with
// SIGXFSZ ignored so that a write past the limit fails instead of ending the child.
// The child exits 3 when the critical-error handler ran.
platform::headless::Result runWithFileSizeLimit(const ScratchDir& dir, rlim_t limit,
                                                const std::function<void()>& body) {
    return platform::headless::run(testing_support::optionsFor(dir), [limit, body] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        platform::installCriticalErrorHandler([] { platform::exitProcess(3); });
        body();
    });
}

void appendInOneWrite(const char* path, const char* mode, const std::string& text) {
    std::FILE* file = platform::openDosFile(path, mode);
    std::fwrite(text.data(), 1, text.size(), file);
    platform::flushToDisk(file);
    std::fclose(file);
}

TEST(DosFile, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
    const std::string before = "1996\r\nalt\xAD";
    const std::string record(5000, 'x');  // more than one buffer of the stream
    for (const char* mode : {"a", "ab"}) {
        ScratchDir dir;
        dir.write("quib.96", before);
        // Room for part of the record: the write is short, then fails.
        const auto result = runWithFileSizeLimit(dir, before.size() + 700, [mode, &record] {
            appendInOneWrite("quib.96", mode, record + "\n");
            std::FILE* again = platform::openDosFile("quib.96", mode);
            std::fputs("danach\n", again);
            std::fclose(again);
        });
        EXPECT_EQ(result.exitCode, 3) << mode;
        EXPECT_EQ(dir.read("quib.96"), before) << mode;
    }
}

TEST(DosFile, AFailedWriteWritesNothingMoreOnTheSameStream) {
    ScratchDir dir;
    dir.write("lpt1.prn", "erste Seite\f");
    const auto result = runWithFileSizeLimit(dir, 100, [] {
        platform::installCriticalErrorHandler(nullptr);
        std::FILE* file = platform::openDosFile("lpt1.prn", "a");
        std::fputs(std::string(300, 'x').c_str(), file);
        std::fflush(file);
        // The disk has room again: the rest of the buffer must not follow alone.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::fputs("Ende\n", file);
        std::fclose(file);
    });
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(dir.read("lpt1.prn"), "erste Seite\f");
}

TEST(DosFile, OnlyRegularFilesOpenForReading) {
    ScratchDir dir;
    fs::create_directory(dir.file("quib.cfg"));
    ASSERT_EQ(mkfifo(dir.file("quib.knd").c_str(), 0600), 0);
    dir.write("quib.lnd", "Inland\r\n");
    fs::create_symlink(dir.file("quib.lnd"), dir.file("quib.fkt"));
    for (const char* mode : {"r", "rb"}) {
        EXPECT_EQ(platform::openDosFile(dir.file("quib.cfg").c_str(), mode), nullptr);
        EXPECT_EQ(platform::openDosFile(dir.file("quib.knd").c_str(), mode), nullptr);
    }
    EXPECT_EQ(readThrough(dir.file("quib.fkt"), "r"), "Inland\n");  // a link to a file is a file
}

TEST(DosFile, AFreshFileNeverWritesThroughALeftOverName) {
    ScratchDir dir;
    dir.write("target", "fremd");
    dir.write("quib.zwn", "alt und halb");
    fs::create_symlink(dir.file("target"), dir.file("link.zwn"));
    for (const char* name : {"quib.zwn", "link.zwn", "new.zwn"}) {
        std::FILE* file = platform::createFreshFile(dir.file(name).c_str(), "w");
        ASSERT_NE(file, nullptr) << name;
        std::fputs("neu\n", file);
        EXPECT_TRUE(platform::flushToDisk(file));
        std::fclose(file);
        EXPECT_EQ(dir.read(name), "neu\r\n") << name;
        EXPECT_FALSE(fs::is_symlink(dir.file(name))) << name;
    }
    EXPECT_EQ(dir.read("target"), "fremd");

    fs::create_directory(dir.file("dir.zwn"));
    EXPECT_EQ(platform::createFreshFile(dir.file("dir.zwn").c_str(), "w"), nullptr);
    EXPECT_EQ(platform::createFreshFile(dir.file("x").c_str(), "a"), nullptr);
}

TEST(DosFile, RemoveFile) {
    ScratchDir dir;
    dir.write("quib.ueb", "x");
    EXPECT_TRUE(platform::removeFile(dir.file("quib.ueb").c_str()));
    EXPECT_FALSE(dir.exists("quib.ueb"));
    EXPECT_TRUE(platform::removeFile(dir.file("quib.ueb").c_str()));
    fs::create_directory(dir.file("quib.95"));
    EXPECT_FALSE(platform::removeFile(dir.file("quib.95").c_str()));
}

TEST(DosFile, ReplacingALinkedFileReplacesTheLink) {
    ScratchDir dir;
    dir.write("elsewhere", "alt");
    fs::create_symlink(dir.file("elsewhere"), dir.file("quib.96"));
    dir.write("quib.tmp", "neu");
    EXPECT_TRUE(platform::replaceFile(dir.file("quib.tmp").c_str(), dir.file("quib.96").c_str()));
    EXPECT_FALSE(fs::is_symlink(dir.file("quib.96")));
    EXPECT_EQ(dir.read("quib.96"), "neu");
    EXPECT_EQ(dir.read("elsewhere"), "alt");
}

TEST(DosFile, ReplaceFile) {
    ScratchDir dir;
    dir.write("new", "neu");
    dir.write("old", "alt");
    EXPECT_TRUE(platform::replaceFile(dir.file("new").c_str(), dir.file("old").c_str()));
    EXPECT_EQ(dir.read("old"), "neu");
    EXPECT_FALSE(dir.exists("new"));
    EXPECT_FALSE(platform::replaceFile(dir.file("new").c_str(), dir.file("old").c_str()));
}

// A stream opened as the file stands reads what was there at the opening, in both
// modes: what another program appends meanwhile is not read, not even half of it.
TEST(DosFile, AStreamAsItStandsEndsWhereTheFileEnded) {
    ScratchDir dir;
    for (const char* mode : {"r", "rb"}) {
        dir.write("quib.96", "a\r\nb\r\n");
        std::FILE* file = platform::openDosFileAsItStands(dir.file("quib.96").c_str(), mode);
        ASSERT_NE(file, nullptr);
        std::FILE* appending = platform::openDosFile(dir.file("quib.96").c_str(), "ab");
        std::fputs("more\r\n", appending);
        std::fclose(appending);
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
        std::fclose(file);
        EXPECT_EQ(text, std::string(mode) == "r" ? "a\nb\n" : "a\r\nb\r\n") << mode;
    }
    EXPECT_EQ(platform::openDosFileAsItStands(dir.file("quib.96").c_str(), "a"), nullptr);
    EXPECT_EQ(platform::openDosFileAsItStands(dir.file("missing").c_str(), "r"), nullptr);
}

// A temporary file beside another one gets a name of its own, never one that is
// taken (nor a link's).
TEST(DosFile, AUniqueFileTakesNoNameThatIsThere) {
    ScratchDir dir;
    std::string first, second;
    std::FILE* one = platform::createUniqueFile(dir.file("out.csv"), "wb", first);
    std::FILE* two = platform::createUniqueFile(dir.file("out.csv"), "wb", second);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    std::fclose(one);
    std::fclose(two);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.starts_with(dir.file("out.csv.")));
    EXPECT_TRUE(fs::is_regular_file(first));
}

// Where a text-mode reading ended at a Ctrl+Z, counted in the bytes as stored (CR
// LF two), also when the Ctrl+Z lies far into the file; and the bytes behind it
// go into a rewrite as they are.
TEST(DosFile, ACtrlZIsFoundWhereItStandsAndWhatFollowsCanBeWrittenAsItIs) {
    const std::string front = std::string(70000, 'x') + "\r\n" + "ab";
    ScratchDir dir;
    for (const std::string& bytes : {std::string("ab\r\ncd"), front + "\x1A" + "\r\nzu\n", std::string("\x1A")}) {
        dir.write("t.txt", bytes);
        std::FILE* file = platform::openDosFile(dir.file("t.txt").c_str(), "r");
        ASSERT_NE(file, nullptr);
        while (std::fgetc(file) != EOF) {}
        const std::size_t ctrlZ = bytes.find('\x1A');
        EXPECT_EQ(platform::ctrlZOffset(file), ctrlZ == std::string::npos ? -1 : (long long)(ctrlZ));
        std::fclose(file);
    }
    std::FILE* out = platform::createFreshFile(dir.file("out").c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("a\n", out);
    EXPECT_TRUE(platform::writeStoredBytes(out, "\x1A" "b\n\r\n"));
    std::fclose(out);
    EXPECT_EQ(dir.read("out"), "a\r\n\x1A" "b\n\r\n");
}

// No mode that writes writes through a link: the link's target stays as it was.
TEST(DosFile, WritingNeverFollowsALink) {
    ScratchDir dir;
    dir.write("privat", "alt");
    fs::create_symlink(dir.file("privat"), dir.file("quib.96"));
    fs::create_symlink(dir.file("fehlt"), dir.file("quib.jhr"));
    for (const char* name : {"quib.96", "quib.jhr"})
        for (const char* mode : {"a", "w", "ab", "wb", "r+b"}) {
            errno = 0;
            EXPECT_EQ(platform::openDosFile(dir.file(name).c_str(), mode), nullptr) << name << " " << mode;
            EXPECT_EQ(errno, ELOOP) << name << " " << mode;
        }
    EXPECT_EQ(dir.read("privat"), "alt");
    EXPECT_FALSE(dir.exists("fehlt"));
    EXPECT_TRUE(platform::isSymbolicLink(dir.file("quib.jhr").c_str()));
    EXPECT_EQ(platform::openDosFileNotThroughLink(dir.file("quib.96").c_str(), "r"), nullptr);
    EXPECT_EQ(readThrough(dir.file("quib.96"), "r"), "alt");  // reading may follow
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

gid_t groupOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_gid : gid_t(-1);
}

// A file made in a directory that is the group's (setgid, writable by the group)
// is the group's to write whatever the umask; elsewhere the umask decides.
TEST(DosFile, ANewFileInAGroupDirectoryIsWritableByTheGroup) {
    const mode_t before = umask(022);
    const gid_t group = geteuid() == 0 ? 40000 : getegid();
    for (const mode_t directory : {mode_t(02775), mode_t(0755)}) {
        ScratchDir dir;
        chmod(dir.path.c_str(), directory);
        if (chown(dir.path.c_str(), geteuid(), group) != 0) ADD_FAILURE() << "chown";
        const mode_t expected = directory == 02775 ? 0664 : 0644;
        writeThrough(dir.file("quib.96"), "a", "x");
        EXPECT_EQ(modeOf(dir.file("quib.96")), expected) << std::oct << directory;
        // A rewrite's fresh file is its maker's alone until it takes the old one's place.
        std::FILE* fresh = platform::createFreshFile(dir.file("quib.zwn").c_str(), "w");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(modeOf(dir.file("quib.zwn")), 0600u);
        std::fclose(fresh);
        EXPECT_TRUE(platform::replaceFile(dir.file("quib.zwn").c_str(), dir.file("quib.zwi").c_str()));
        EXPECT_EQ(modeOf(dir.file("quib.zwi")), expected) << std::oct << directory;
    }
    umask(before);
}

// The two ways a rewrite's fresh file takes over what it replaces: on its stream
// before it is closed, then moved into place; or by name once it is closed.
enum class Giving { onTheStream, byName };

bool replaceWithFreshFile(const ScratchDir& dir, const char* target, Giving giving) {
    std::FILE* fresh = platform::createFreshFile(dir.file("quib.tmp").c_str(), "w");
    if (fresh == nullptr) return false;
    std::fputs("neu", fresh);
    if (giving == Giving::byName) {
        std::fclose(fresh);
        return platform::replaceFile(dir.file("quib.tmp").c_str(), dir.file(target).c_str());
    }
    const bool given = platform::givePermissions(fresh, platform::permissionsToKeep(dir.file(target).c_str()));
    std::fclose(fresh);
    return given && platform::moveIntoPlace(dir.file("quib.tmp").c_str(), dir.file(target).c_str());
}

// A file that replaces another takes its permissions and its group: a rewrite by
// one member of the group leaves the file as the group had it.
TEST(DosFile, AReplacementKeepsTheModeAndGroupOfTheFileItReplaces) {
    const mode_t before = umask(022);
    ScratchDir dir;
    const gid_t group = geteuid() == 0 ? 40000 : getegid();
    for (const Giving giving : {Giving::onTheStream, Giving::byName})
        for (const mode_t mode : {mode_t(0664), mode_t(0600), mode_t(0640)}) {
            dir.write("quib.96", "alt");
            chmod(dir.file("quib.96").c_str(), mode);
            if (chown(dir.file("quib.96").c_str(), geteuid(), group) != 0) ADD_FAILURE() << "chown";
            EXPECT_TRUE(replaceWithFreshFile(dir, "quib.96", giving));
            EXPECT_EQ(dir.read("quib.96"), "neu");
            EXPECT_EQ(modeOf(dir.file("quib.96")), mode) << int(giving);
            EXPECT_EQ(groupOf(dir.file("quib.96")), group) << int(giving);
        }
    // A file planted in the fresh one's place, here one with a second name, is
    // neither given the permissions nor renamed.
    dir.write("privat", "geheim");
    chmod(dir.file("privat").c_str(), 0600);
    fs::create_hard_link(dir.file("privat"), dir.file("quib.tmp"));
    EXPECT_FALSE(platform::replaceFile(dir.file("quib.tmp").c_str(), dir.file("quib.96").c_str()));
    EXPECT_EQ(modeOf(dir.file("privat")), 0600u);
    umask(before);
}

// What a replacement takes over: the mode and group of a regular file, those of a
// new file in place of a missing one or of a link, which is named as such.
TEST(DosFile, ThePermissionsToKeepAreTheReplacedFilesOrANewFilesThere) {
    const mode_t before = umask(022);
    ScratchDir dir;
    chmod(dir.path.c_str(), 0755);
    dir.write("quib.96", "alt");
    chmod(dir.file("quib.96").c_str(), 0640);
    fs::create_symlink(dir.file("quib.96"), dir.file("quib.95"));
    const struct {
        const char* name;
        bool link;
        mode_t mode;
        gid_t group;
    } cases[] = {{"quib.96", false, 0640, groupOf(dir.file("quib.96"))},
                 {"quib.94", false, 0644, gid_t(-1)},
                 {"quib.95", true, 0644, gid_t(-1)}};
    for (const auto& c : cases) {
        const platform::KeptPermissions kept = platform::permissionsToKeep(dir.file(c.name).c_str());
        EXPECT_EQ(kept.link, c.link) << c.name;
        EXPECT_EQ(kept.mode, c.mode) << c.name;
        EXPECT_EQ(kept.group, c.group) << c.name;
    }
    umask(before);
}

// Permissions given on the fresh file's stream go to that file alone: a private
// file that another account moves to its name meanwhile keeps its own.
TEST(DosFile, PermissionsGivenOnTheStreamTouchNothingPlantedAtItsName) {
    ScratchDir dir;
    dir.write("quib.96", "alt");
    chmod(dir.file("quib.96").c_str(), 0664);
    std::FILE* fresh = platform::createFreshFile(dir.file("quib.tmp").c_str(), "w");
    ASSERT_NE(fresh, nullptr);
    dir.write("privat", "geheim");
    chmod(dir.file("privat").c_str(), 0600);
    fs::create_hard_link(dir.file("privat"), dir.file("planted"));
    fs::rename(dir.file("planted"), dir.file("quib.tmp"));
    EXPECT_TRUE(platform::givePermissions(fresh, platform::permissionsToKeep(dir.file("quib.96").c_str())));
    std::fclose(fresh);
    EXPECT_EQ(modeOf(dir.file("privat")), 0600u);
}

}  // namespace
