// The edit menu: ten items in a framed window, a bar over the current one, the
// digits run their item at once.
#include "lists/menu.h"

#include <cstdint>
#include <string_view>

#include "console/cp437.h"
#include "lists/state.h"
#include "ui/abort.h"
#include "ui/help.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int helpBase = 300;

constexpr std::string_view menuItems[returnChoice] = {
    "1 = Einzelabrechnung aus Jahresdatei  ändern"_cp, "2 = Einzelabrechnung aus Jahresdatei löschen"_cp,
    "3 = Einzelabrechnung aus Jahresdatei drucken"_cp, "4 = Alle Einzelabrechnungen Jahr     drucken"_cp,
    "5 = Alle Einzelabrechnungen Monat    drucken"_cp, "6 = Jahresliste                      drucken"_cp,
    "7 = Monatsliste                      drucken"_cp, "8 = Jahresliste                       zeigen"_cp,
    "9 = Jahresdatei                    sortieren"_cp, "0 = Zur Auswahl                       zurück"_cp,
};

// Item n stands on row n + 7; the bar covers the 46 cells inside the frame.
void paintBar(int choice, std::uint8_t attribute) { paintAttribute(choice + 7, 16, 46, attribute); }

void drawEditMenu() {
    clearTextArea();
    clearTitleBar();
    putText(1, 18, "Abrechnungen bearbeiten    Listen erstellen"_cp, colours.title);
    drawBox(7, 15, 47, 12, 0, colours.menu);
    for (int choice = 1; choice <= returnChoice; ++choice)
        putText(choice + 7, 17, menuItems[choice - 1], colours.menu);
    clearPromptLine();
}

void moveBar(int choice) {
    paintBar(quibdrp.menuChoice, colours.menu);
    quibdrp.menuChoice = choice;
    paintBar(quibdrp.menuChoice, colours.input);
}

// The menu position one step down (+1) or up (-1), "0" lying between 9 and 1.
int stepped(int step) { return (quibdrp.menuChoice - 1 + step + returnChoice) % returnChoice + 1; }

void handleExtendedKey() {
    switch (keyState.lastScanCode) {
    case scan::down: moveBar(stepped(1)); break;
    case scan::up: moveBar(stepped(-1)); break;
    case scan::f1: showHelpPage(helpBase + quibdrp.menuChoice); break;
    default: break;
    }
}

// The item the key runs, or 0 when it runs none.
int itemOfKey() {
    const int key = keyState.lastKey;
    if (key == key::enter) return quibdrp.menuChoice;
    if (key == '0') return returnChoice;
    if (key >= '1' && key <= '9') return key - '0';
    return 0;
}

}  // namespace

int runEditMenu() {
    if (quibdrp.menuDrawn) {
        restoreArea(3);
    } else {
        drawEditMenu();
    }
    paintBar(quibdrp.menuChoice, colours.input);
    for (;;) {
        getKey();
        if (keyState.lastKey == key::escape) {
            offerAbort();
        } else if (keyState.lastKey == 0) {
            handleExtendedKey();
        } else if (const int choice = itemOfKey(); choice != 0) {
            moveBar(choice);
            saveArea(0, 0, 80, 25, 3);
            quibdrp.menuDrawn = 1;
            return choice;
        }
    }
}
