// The hand-over file quib.ueb: a damaged one is never trusted, and an edit that is
// stopped dead at any of its file changes (kill -9, a power loss) leaves the report
// exactly once in its annual file after the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/entry/quibmnp_fixture.h"

using namespace quibmnp_fixture;

namespace {

// As in the edit-mode tests: the destination changed to Hamburg, saved, no print.
const std::string savedEditKeys = "{Enter}{Enter}{Enter}{Enter}{F2}Hamburg{Enter}{Enter}{Enter}{Enter}{Enter}"
                                  "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}j{Enter}jn";
// Esc and "j" on page 1: the edit is given up.
const std::string abortedEditKeys = "{Enter}{Enter}{Esc}j{Enter}";

const std::string otherRecord = domesticTripRecord("Köln");

// A data directory as quibdrp leaves it when it hands the Hannover report over:
// the report in quib.ueb, the annual file without it.
void handOver(const ScratchDir& dir) {
    writeDataFiles(dir);
    dir.write("quib.96", otherRecord);
    dir.write("quib.ueb", domesticTripRecord("Hannover", true));
}

// The files of the directory, without the lock file quib.lck that every start may
// make.
std::vector<std::string> filesIn(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        if (entry.path().filename() != "quib.lck") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct DamageCase {
    const char* name;
    std::string handover;
};

std::vector<DamageCase> damagedHandovers() {
    const std::string whole = domesticTripRecord("Hannover", true);
    std::string otherYear = whole;
    std::string yearWithLetter = whole;
    yearWithLetter[2] = 'a';
    std::string otherDateForm = whole;
    otherDateForm.replace(otherDateForm.find("02.05."), 6, "05-02");
    std::string junk;
    for (int i = 0; i < 600; ++i) junk += char((i * 151 + 7) % 256);
    return {
        {"year 1979", "1979" + whole.substr(4)},
        {"year 2080", "2080" + whole.substr(4)},
        {"year with a letter", yearWithLetter},
        {"two-digit year", "96" + whole.substr(4)},
        {"no year", whole.substr(4)},
        {"no end mark", whole.substr(0, whole.size() - 1)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"two records", whole + whole},
        {"other date form", otherDateForm},
        {"empty", ""},
        {"binary junk", junk},
        {"junk after the record", whole + "1996"},
    };
}

// Edit mode and the start that would put it back: the fatal file dialog names
// quib.ueb, nothing is appended anywhere, quib.ueb stays for the user.
TEST(Handover, ADamagedOneIsFatalAndLeftAlone) {
    for (const DamageCase& c : damagedHandovers()) {
        for (const char* argument : {"1", static_cast<const char*>(nullptr)}) {
            ScratchDir dir;
            handOver(dir);
            dir.write("quib.ueb", c.handover);
            const auto files = filesIn(dir);
            const auto result = runProgram(optionsFor(dir, "{Snap}x"), argument);
            const std::string what = std::string(c.name) + (argument ? " in edit mode" : " at start");
            EXPECT_FALSE(result.crashed) << what;
            EXPECT_EQ(result.exitCode, 3) << what;
            ASSERT_EQ(result.snapshots.size(), 1u) << what;
            EXPECT_EQ(cells(result.snapshots[0], 11, 12, 41), "Datei quib.ueb kann nicht geöffnet werden") << what;
            EXPECT_EQ(dir.read("quib.96"), otherRecord) << what;
            EXPECT_EQ(dir.read("quib.ueb"), c.handover) << what;
            EXPECT_EQ(filesIn(dir), files) << what;
        }
    }
}

TEST(Handover, ALeftOverOneIsPutBackAtStartAndSaidSo) {
    for (const bool alreadyBack : {false, true}) {
        ScratchDir dir;
        handOver(dir);
        if (alreadyBack) dir.write("quib.96", otherRecord + domesticTripRecord("Hannover"));
        const auto result = runProgram(optionsFor(dir, "{Snap}x{Snap}"), nullptr);
        ASSERT_EQ(result.snapshots.size(), 2u);
        const std::string message = "Unterbrochene Änderung: Abrechnung wieder in Jahresdatei, Taste drücken";
        EXPECT_EQ(cells(result.snapshots[0], 3, 7, int(toCp437(message).size())), message);
        EXPECT_EQ(row(result.snapshots[1], 1).substr(31, 13), "A u s w a h l");
        EXPECT_EQ(dir.read("quib.96"), otherRecord + domesticTripRecord("Hannover")) << alreadyBack;
        EXPECT_FALSE(dir.exists("quib.ueb"));
    }
}

TEST(Handover, NoneLeftGivesNoMessage) {
    ScratchDir dir;
    writeDataFiles(dir);
    const auto result = runProgram(optionsFor(dir, "{Snap}"), nullptr);
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(row(result.snapshots[0], 3), std::string(80, ' '));
    EXPECT_EQ(row(result.snapshots[0], 1).substr(31, 13), "A u s w a h l");
}

// The start after a crash, itself stopped dead at each of its own file changes in
// turn until one start gets through.
int startUntilThrough(const ScratchDir& dir) {
    int killPoints = 0;
    for (int change = 1;; ++change) {
        headless::Options options = optionsFor(dir, "x");
        options.stopAtFileChange = change;
        if (!runProgram(options, nullptr).crashed) return killPoints;
        ++killPoints;
    }
}

struct RoundTrip {
    const char* name;
    std::string keys;
    std::string completed;  // the annual file after the round trip went through
};

// The edit is stopped dead before its n-th file change, for n = 1, 2, ... until it
// goes through; after each stop the next starts put the report back. Afterwards
// the report is in the annual file exactly once, unchanged or edited, and quib.ueb
// is gone.
TEST(Handover, AnEditStoppedAtAnyFileChangeLosesNothing) {
    const RoundTrip trips[] = {
        {"saved edit", savedEditKeys, otherRecord + domesticTripRecord("Hamburg")},
        {"given-up edit", abortedEditKeys, otherRecord + domesticTripRecord("Hannover")},
    };
    for (const RoundTrip& trip : trips) {
        int killPoints = 0, lost = 0, doubled = 0;
        for (int change = 1;; ++change) {
            ScratchDir dir;
            handOver(dir);
            headless::Options options = optionsFor(dir, trip.keys);
            options.stopAtFileChange = change;
            const auto edit = runProgram(options, "1");
            if (!edit.crashed) {
                EXPECT_EQ(dir.read("quib.96"), trip.completed) << trip.name;
                EXPECT_FALSE(dir.exists("quib.ueb")) << trip.name;
                break;
            }
            ++killPoints;
            killPoints += startUntilThrough(dir);
            const std::string annual = dir.read("quib.96");
            const bool unchanged = annual == otherRecord + domesticTripRecord("Hannover");
            const bool edited = annual == otherRecord + domesticTripRecord("Hamburg");
            const long records = std::count(annual.begin(), annual.end(), char(0xAD));
            if (records < 2) ++lost;
            if (records > 2) ++doubled;
            EXPECT_TRUE(unchanged || edited) << trip.name << ", stopped at change " << change;
            EXPECT_FALSE(dir.exists("quib.ueb")) << trip.name << ", stopped at change " << change;
            EXPECT_FALSE(dir.exists("quib.uen")) << trip.name << ", stopped at change " << change;
        }
        EXPECT_GE(killPoints, 3) << trip.name;
        EXPECT_EQ(lost, 0) << trip.name;
        EXPECT_EQ(doubled, 0) << trip.name;
        std::printf("%s: %d kill points, %d reports lost, %d doubled\n", trip.name, killPoints, lost, doubled);
    }
}

}  // namespace
