// What one member of the group puts into the shared directory must not make the
// program of another write outside it, copy a private file into it or work without
// its locks unsaid: a link in place of a data file, a lock file of the wrong kind,
// a spool route out of the directory. The second account plants; the first account
// works with a private folder of its own (its home) beside the directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/sharing/sharing_fixture.h"

using namespace sharing_fixture;
using accounts::firstAccount;
using accounts::secondAccount;

namespace {

namespace fs = std::filesystem;

const Trip hannover{.departure = "02.05.", .destination = "Hannover"};
// A private file of the first account, an annual file of his own: what must neither
// change nor get into the shared directory.
const std::string secret = record({.departure = "02.05.", .destination = "geheim"});

class Planted : public testing::Test {
protected:
    void SetUp() override {
        if (!accounts::canTakeOtherAccounts()) GTEST_SKIP() << "only root can run programs as other accounts";
        writeDataFiles(dir);
        dir.write("quib.96", record(hannover));
        accounts::makeGroupDirectory(dir.path);
        accounts::giveTo(dir.file("quib.96"), firstAccount);
        home = accounts::privateFolder(dir, "home-first", firstAccount);
        privateFile = home + "/quib.96";
        std::ofstream(privateFile) << secret;
        accounts::giveTo(privateFile, firstAccount, 0600);
    }

    // The second account plants the link `name` to `target`.
    void plantLink(const std::string& name, const std::string& target) const {
        fs::remove(dir.file(name));
        fs::create_symlink(target, dir.file(name));
        accounts::giveTo(dir.file(name), secondAccount);
    }

    // The first account's program with the keys; every screen is kept.
    headless::Result runAsFirst(Program program, const std::string& keys) const {
        headless::Options options = optionsFor(dir, keys);
        options.recordPresentedScreens = true;
        return runChain(program, options, firstAccount);
    }

    // The private file is as it was, and no file of the shared directory holds it.
    void expectPrivateFileKept(const std::string& what) const {
        std::ifstream in(privateFile, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), secret) << what;
        EXPECT_EQ(accounts::modeOf(privateFile).permissions, 0600u) << what;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path)) {
            if (!fs::is_regular_file(entry.symlink_status()) || entry.path().string().starts_with(home)) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(file)), {});
            EXPECT_EQ(text.find("geheim"), std::string::npos) << what << ": " << entry.path();
        }
    }

    ScratchDir dir;
    std::string home, privateFile;
};

bool anyScreenShows(const headless::Result& result, const std::string& text) {
    for (const std::string& screen : testing_support::presentedScreens(result))
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

struct LinkCase {
    const char* what;  // the name of the case
    const char* name;  // the data file planted as a link to the private file
    Program program;
    std::string keys;
    const char* message;  // what the first account is told; empty: nothing (a temporary name)
    std::string appended = "";  // what the first account's work adds to the annual file all the same
    bool removesHannover = false;  // the work goes through
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class PlantedLink : public Planted, public testing::WithParamInterface<LinkCase> {};

// Each of the files the programs change or create, planted as a link: what the
// program would have written through it is refused by name, and what it would have
// read through it to write into the directory is not taken.
TEST_P(PlantedLink, IsRefusedByName) {
    const LinkCase& c = GetParam();
    plantLink(c.name, privateFile);
    const std::string annualFile = dir.read("quib.96");
    const auto result = runAsFirst(c.program, c.keys);
    EXPECT_FALSE(result.crashed);
    if (*c.message != '\0') {
        EXPECT_TRUE(anyScreenShows(result, c.message)) << c.message;
    }
    expectPrivateFileKept(c.what);
    if (std::string(c.name) == "quib.96") EXPECT_TRUE(fs::is_symlink(dir.file("quib.96")));
    else if (c.removesHannover) EXPECT_EQ(dir.read("quib.96"), "");
    else EXPECT_EQ(dir.read("quib.96"), annualFile + c.appended);
    EXPECT_TRUE(fs::is_symlink(dir.file(c.name)) || !fs::exists(dir.file(c.name)) ||
                accounts::modeOf(dir.file(c.name)).owner == firstAccount);
    EXPECT_FALSE(dir.exists("quib.tmp"));
}

const std::string save = keys::saveNewReport("Neustadt");
const char* const annualLinkRefused = "quib.96 ist ein Verweis, Jahresdatei nicht geändert";
// quibdrp finds its report by reading: a link of another is not read at all.
const char* const annualLinkNotRead = "quib.96 ist ein Verweis, nicht verwendet";

INSTANTIATE_TEST_SUITE_P(
    EachDataFile, PlantedLink,
    testing::Values(
        LinkCase{"AnnualFileOfASave", "quib.96", Program::quibmnp, save + "x", annualLinkRefused},
        LinkCase{"AnnualFileOfASort", "quib.96", Program::quibdrp, keys::sort + "x", annualLinkNotRead},
        LinkCase{"AnnualFileOfADelete", "quib.96", Program::quibdrp, keys::actOnReportOf('2', "2 5") + "x",
                 annualLinkNotRead},
        LinkCase{"AnnualFileOfAHandOver", "quib.96", Program::quibdrp, keys::actOnReportOf('1', "2 5") + "x",
                 annualLinkNotRead},
        LinkCase{"LastInputs", "quib.zwi", Program::quibmnp, save + "x", "quib.zwi ist ein Verweis, nicht geändert",
                 quibmnp_fixture::domesticTripRecord("Neustadt")},
        LinkCase{"HandOverAtAStart", "quib.ueb", Program::quibmnp, "x", "quib.ueb ist ein Verweis, nicht verwendet"},
        LinkCase{"HandOverAtAHandOver", "quib.ueb", Program::quibdrp, "x" + keys::actOnReportOf('1', "2 5") + "x",
                 "quib.ueb ist ein Verweis, nicht verwendet"},
        LinkCase{"LastSelection", "quib.jhr", Program::quibdrp, "0x", "quib.jhr ist ein Verweis, nicht geändert"},
        LinkCase{"LockFile", "quib.lck", Program::quibmnp, "x" + save + "x",
                 "Sperrdatei quib.lck nicht verwendbar: ein Verweis"},
        // The temporary and the previous file of a rewrite are made new: a link of
        // their name goes, and its target stays as it was.
        LinkCase{"TemporaryOfADelete", "quib.tmp", Program::quibdrp, keys::actOnReportOf('2', "2 5"), "", "", true},
        LinkCase{"PreviousFileOfADelete", "quib.sav", Program::quibdrp, keys::actOnReportOf('2', "2 5"), "", "",
                 true}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.what); });

struct LockFileCase {
    const char* what;
    void (*plant)(const std::string& path);
    const char* reason;
};

void PrintTo(const LockFileCase& c, std::ostream* out) { *out << c.reason; }

class PlantedLockFile : public Planted, public testing::WithParamInterface<LockFileCase> {};

// A lock file no lock of the first account can be taken on: named at the start and
// at each change, which is refused; nothing is changed unlocked, not even by two
// programs at once.
TEST_P(PlantedLockFile, IsNamedAndNoChangeRunsUnlocked) {
    const LockFileCase& c = GetParam();
    c.plant(dir.file("quib.lck"));
    const std::string annualFile = dir.read("quib.96");
    const std::string named = std::string("Sperrdatei quib.lck nicht verwendbar: ") + c.reason;
    const auto saved = runAsFirst(Program::quibmnp, "x" + save + "x{Snap}");
    EXPECT_TRUE(anyScreenShows(saved, named + " ")) << named;
    EXPECT_TRUE(anyScreenShows(saved, "Jahresdateien können nicht geändert werden, Taste drücken"));
    EXPECT_TRUE(anyScreenShows(saved, "Jahresdatei nicht geändert, Taste drücken"));
    ASSERT_EQ(saved.snapshots.size(), 1u);
    EXPECT_EQ(testing_support::program_files::cells(saved.snapshots[0], 23, 2, 23), "Eingaben richtig? (j/n)");
    EXPECT_EQ(dir.read("quib.96"), annualFile);

    testing_support::Background sorting = testing_support::startInBackground(
        [this] { return runAsFirst(Program::quibdrp, "x" + keys::sort + "x").crashed ? 1 : 0; });
    const auto saving = runChain(Program::quibmnp, optionsFor(dir, "x" + save + "x"), firstAccount);
    EXPECT_EQ(testing_support::waitForBackground(sorting), 0);
    EXPECT_FALSE(saving.crashed);
    EXPECT_EQ(dir.read("quib.96"), annualFile);
    EXPECT_FALSE(dir.exists("quib.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    OfTheWrongKind, PlantedLockFile,
    testing::Values(
        LockFileCase{"DanglingLink", [](const std::string& path) { fs::create_symlink("nirgends", path); },
                     "ein Verweis"},
        LockFileCase{"Directory", [](const std::string& path) { fs::create_directory(path); },
                     "keine gewöhnliche Datei"},
        LockFileCase{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0666); }, "keine gewöhnliche Datei"},
        // Made by another account with umask 022 before lock files were given the
        // directory's permissions.
        LockFileCase{"AnotherAccountsWithoutGroupWrite",
                     [](const std::string& path) {
                         std::ofstream{path};
                         accounts::giveTo(path, secondAccount, 0644);
                     },
                     "kein Schreibrecht"}),
    [](const testing::TestParamInfo<LockFileCase>& info) { return std::string(info.param.what); });

// An annual file planted as a link to the first account's private one: the lists
// read nothing through it, so its reports are not printed into the directory (the
// standard route's lpt1.prn) nor shown.
TEST_F(Planted, AListReadsNothingThroughALinkOfAnother) {
    plantLink("quib.96", privateFile);
    const auto printed = runAsFirst(Program::quibdrp, "6j{Enter}j{Enter}{Enter}x");
    EXPECT_FALSE(printed.crashed);
    const auto shown = runAsFirst(Program::quibdrp, "8j{Enter}{Enter}{Esc}x");
    EXPECT_FALSE(anyScreenShows(shown, "geheim"));
    expectPrivateFileKept("the year list");
}

// A link the reading account made itself, or the directory's owner (root here), is
// followed: an annual file may be kept on another disk.
TEST_F(Planted, AListReadsThroughALinkOfItsOwnOrOfTheDirectorysOwner) {
    for (const uid_t owner : {firstAccount, uid_t(0)}) {
        plantLink("quib.96", privateFile);
        accounts::giveTo(dir.file("quib.96"), owner);
        const auto shown = runAsFirst(Program::quibdrp, "8j{Enter}{Esc}x");
        EXPECT_TRUE(anyScreenShows(shown, "geheim")) << owner;
    }
}

// A spool route planted in the shared quib.prt that leads into the first account's
// home: the printer is not ready, the box says why, and nothing is printed there.
TEST_F(Planted, ASpoolRouteIntoAHomeIsNotReady) {
    dir.write("quib.prt", "LPT1 datei " + privateFile + "\r\n");
    accounts::giveTo(dir.file("quib.prt"), secondAccount);
    const auto result = runAsFirst(Program::quibdrp, keys::actOnReportOf('3', "2 5") + "{Esc}");
    EXPECT_TRUE(anyScreenShows(result, "Drucker bereit machen, Taste drücken, ESC bricht ab"));
    EXPECT_TRUE(anyScreenShows(result, "Ausgabedatei nicht im Datenverzeichnis: " + privateFile.substr(0, 20)));
    expectPrivateFileKept("the spool route");
}

}  // namespace
