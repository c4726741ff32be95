// quibdrp's start and main loop: the edit menu, the traveller and selection
// dialogs, the work of the chosen item, and the hand-back to quibmnp, which
// quibdrp always ends with.
#include "lists/program.h"

#include "core/chaining.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "lists/listwork.h"
#include "lists/menu.h"
#include "lists/reprint.h"
#include "lists/selection.h"
#include "lists/single.h"
#include "lists/state.h"
#include "startup/startup.h"
#include "ui/messages.h"
#include "ui/recovery.h"

namespace {

bool asksTraveller(int choice) { return settings.multipleTravellers && choice >= 4 && choice <= 8; }

// Items 1 to 3: one report. The edit hand-over ends the program.
void actOnOneReport(int choice) {
    if (searchAndAct(choice) != SingleAction::handedOver) return;
    writeSelectionFile();
    // quibmnp edits the report: the hand-over goes to it with the exec.
    passHandoverOnExec();
    startProgram("quibmnp", "1");
    takeBackHandover();
}

// Items 4 to 9: the works on the whole file, each after its confirmation (the
// screen list asks nothing).
void runWholeFileWork(int choice) {
    if (choice != 8 && !confirmListWork(choice)) return;
    switch (choice) {
    case 4:
    case 5: printAllReports(); break;
    case 6: printList(ListKind::year); break;
    case 7: printList(ListKind::month); break;
    case 8: showYearList(); break;
    case 9: sortAnnualFile(); break;
    default: break;
    }
}

void runChoice(int choice) {
    if (choice <= 3) actOnOneReport(choice);
    else runWholeFileWork(choice);
}

}  // namespace

void runQuibdrp() {
    startRuntime(ProgramKind::quibdrp, nullptr);
    resetQuibdrpState();
    // An edit that a crash interrupted gets its report back before anything else.
    recoverPendingHandover();
    readSelectionFile();
    for (;;) {
        quibdrp.perTravellerFilter = 0;
        const int choice = runEditMenu();
        if (choice == returnChoice) {
            writeSelectionFile();
            // A failed start leaves quibdrp in its menu.
            startProgram("quibmnp", "2");
            continue;
        }
        if (asksTraveller(choice) && askTraveller() != 0) continue;
        if (askSelection(choice) == 0) runChoice(choice);
        closeAllFiles();
    }
}
