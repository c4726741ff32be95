// A report handed over for editing goes back into its annual file, exactly once,
// whichever way the edit is abandoned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ui/abort.h"
#include "core/chaining.h"
#include "core/report.h"
#include "core/settings.h"
#include "startup/startup.h"
#include "tests/support/screen_fixture.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

using namespace screen_fixture;
namespace headless = platform::headless;

namespace {

// Inside a run: the start-up, a report handed over in quib.ueb, and edit mode.
void startEditing() {
    setRunningProgram(ProgramKind::quibmnp, "1");
    loadStartup();
    resetReport(currentReport);
    std::strcpy(currentReport.year, "1996");
    std::strcpy(currentReport.travellerName, "Meier");
    std::strcpy(currentReport.stretches[0].startDate, settings.dottedDateFormat ? "02.05." : "05-02");
    writeHandover(currentReport);
    resetReport(currentReport);
    messageState.editModeIndicator = 1;
}

long recordsIn(const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), char(0xAD)); }

}  // namespace

TEST(PutBack, EveryAbortPutsTheHandedOverReportBackOnce) {
    struct Case {
        const char* name;
        const char* keys;
        void (*edit)();
    };
    const Case cases[] = {
        {"break key", "{CtrlC}{Enter}", [] { getKey(); }},
        {"closed terminal", "{Hup}", [] { getKey(); }},
        {"abort dialog, then the notice", "{Esc}j{Enter}", [] { askYesNo(11, 33, {.onEscape = offerAbort}); }},
        {"notice without the dialog", "{Enter}", [] { showAborted(); }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        writeStartupFiles(dir);
        const auto result = runIn(dir, c.keys, [&c] {
            startEditing();
            c.edit();
        });
        EXPECT_FALSE(result.scriptExhausted) << c.name;
        const std::string annual = dir.read("quib.96");
        EXPECT_EQ(recordsIn(annual), 1) << c.name;
        EXPECT_NE(annual.find("Meier"), std::string::npos) << c.name;
    }
}

TEST(PutBack, NothingIsAppendedOutsideEditMode) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{CtrlC}{Enter}", [] {
        startEditing();
        messageState.editModeIndicator = 0;
        getKey();
    });
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_FALSE(dir.exists("quib.96"));
}

TEST(PutBack, MissingHandoverFileIsTheFatalFileDialog) {
    ScratchDir dir;
    writeStartupFiles(dir);
    const auto result = runIn(dir, "{CtrlC}{Snap}{Enter}", [&dir] {
        startEditing();
        std::remove(dir.file("quib.ueb").c_str());
        getKey();
    });
    ASSERT_EQ(result.snapshots.size(), 1u);
    EXPECT_EQ(textAt(result.snapshots[0].cells, 11, 12, 41), "Datei quib.ueb kann nicht geöffnet werden");
    // The report out of its annual file may be lost: the dialog says so.
    EXPECT_EQ(textAt(result.snapshots[0].cells, 13, 12, 32), "Datenverlust in der Jahresdatei!");
    EXPECT_EQ(result.exitCode, 3);
}
