// quibmnp's start and its main menu. The menu leads to the report entry (item 1),
// to quibdrp (item 2) and to the five jobs of quibdip (items 3 to 7), which replace
// this program; "0 = Ende" ends it.
#include "entry/menu.h"

#include <cstring>
#include <string_view>

#include "console/cp437.h"
#include "core/chaining.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "entry/flow.h"
#include "entry/state.h"
#include "startup/startup.h"
#include "ui/abort.h"
#include "ui/barmenu.h"
#include "ui/messages.h"
#include "ui/recovery.h"
#include "ui/screen.h"

namespace {

constexpr int endPosition = 8;  // "0 = Ende", the last row of the menu

constexpr std::string_view menuItems[endPosition] = {
    "1 = Reiseabrechnung eingeben"_cp, "2 = Bearbeiten, Listen"_cp,
    "3 = Voreinstellen"_cp,            "4 = Adreßüberschrift eingeben"_cp,
    "5 = Erläuterungen"_cp,            "6 = Länderliste anzeigen"_cp,
    "7 = Jahresdatei sichern"_cp,      "0 = Ende"_cp,
};

void endOnConfirmedAbort() {
    if (abortDialog() == 1) endProgram(exitNormal);
}

// The digits "1" to "7" choose their item; "0 = Ende" only by Enter.
constexpr BarMenu mainMenu = {
    .title = "A u s w a h l"_cp,
    .titleColumn = 31,
    .frameColumn = 22,
    .frameWidth = 32,
    .items = menuItems,
    .helpBase = 200,
    .onEscape = endOnConfirmedAbort,
};

// The digit of a menu item: "0" for "0 = Ende", else the item's own number.
char digitOf(int position) { return position == endPosition ? '0' : char('0' + position); }

// A start that fails comes back here; the menu then stays as it is.
void actOn(char digit) {
    const char argument[2] = {digit, '\0'};
    switch (digit) {
    case '0': endProgram(exitNormal);
    case '1':
        enterReport(EntryMode::newReport);
        entry.menuPosition = 1;
        drawBarMenu(mainMenu);
        break;
    case '2': startProgram("quibdrp", nullptr); break;
    default: startProgram("quibdip", argument); break;
    }
}

}  // namespace

void runQuibmnp(const char* argument) {
    startRuntime(ProgramKind::quibmnp, argument);
    resetEntryState();
    const bool editMode = argument != nullptr && std::strcmp(argument, "1") == 0;
    // In edit mode quib.ueb is the report to edit, its hand-over passed on by
    // quibdrp with the exec; otherwise one left there is the report of an
    // interrupted edit.
    if (editMode && adoptHandover()) enterReport(EntryMode::handedOver);
    else if (editMode) tellHandoverHeldElsewhere();
    else recoverPendingHandover();
    entry.menuPosition = menuPositionFromArgument(argument);
    runMainMenu();
}

int menuPositionFromArgument(const char* argument) {
    int position = 0;
    // Beyond the menu's last item no digit can name an item: such a value counts as 0.
    for (const char* c = argument; c != nullptr && *c >= '0' && *c <= '9' && position <= endPosition; ++c)
        position = position * 10 + (*c - '0');
    return position >= 1 && position <= endPosition ? position : 1;
}

void runMainMenu() {
    drawBarMenu(mainMenu);
    // A digit lights its item's bar but leaves the position where it is.
    for (;;) actOn(digitOf(runBarMenu(mainMenu, entry.menuPosition)));
}
