// quibdip's start and dispatch.
#include "utilities/quibdip.h"

#include "core/chaining.h"
#include "core/numbers.h"
#include "startup/startup.h"
#include "ui/countrylist.h"
#include "ui/messages.h"
#include "ui/ratelist.h"
#include "utilities/backup.h"
#include "utilities/explanations.h"
#include "utilities/header.h"
#include "utilities/settings_editor.h"

namespace {

void runJob(int mode) {
    switch (mode) {
    case job::settings: editSettings(); break;
    case job::addressHeader: editHeaderLines(); break;
    case job::explanations: showExplanations(); break;
    case job::countryList: showCountryListInForce(); break;
    case job::backup: backupAnnualFile(); break;
    // A number that matches no job does nothing here, and runQuibdip goes straight on to quibmnp.
    default: break;
    }
}

}  // namespace

// A start without an argument arrives as null and gives 0 without reaching textToInteger.
int jobOf(const char* argument) { return argument == nullptr ? 0 : int(textToInteger(argument)); }

void runQuibdip(const char* argument) {
    startRuntime(ProgramKind::quibdip, argument);
    runJob(jobOf(argument));
    // Runs after every job that returns, whether it finished, failed or was left with Esc; the
    // argument is handed on unchanged, null included.
    startProgram("quibmnp", argument);
    // quibmnp could not be started: there is nothing to go back to.
    endProgram(exitNormal);
}
