// The edit menu: ten items in a framed window, a bar over the current one, the
// digits run their item at once.
#include "lists/menu.h"

#include <string_view>

#include "console/cp437.h"
#include "lists/state.h"
#include "ui/abort.h"
#include "ui/barmenu.h"
#include "ui/screen.h"

namespace {

constexpr std::string_view menuItems[returnChoice] = {
    "1 = Einzelabrechnung aus Jahresdatei  ändern"_cp, "2 = Einzelabrechnung aus Jahresdatei löschen"_cp,
    "3 = Einzelabrechnung aus Jahresdatei drucken"_cp, "4 = Alle Einzelabrechnungen Jahr     drucken"_cp,
    "5 = Alle Einzelabrechnungen Monat    drucken"_cp, "6 = Jahresliste                      drucken"_cp,
    "7 = Monatsliste                      drucken"_cp, "8 = Jahresliste                       zeigen"_cp,
    "9 = Jahresdatei                    sortieren"_cp, "0 = Zur Auswahl                       zurück"_cp,
};

constexpr BarMenu editMenu = {
    .title = "Abrechnungen bearbeiten    Listen erstellen"_cp,
    .titleColumn = 18,
    .frameColumn = 15,
    .frameWidth = 47,
    .items = menuItems,
    .helpBase = 300,
    .zeroKeyChoosesLast = true,
    .onEscape = offerAbort,
};

}  // namespace

int runEditMenu() {
    if (quibdrp.menuDrawn) {
        restoreArea(3);
    } else {
        drawBarMenu(editMenu);
    }
    // The bar stays on the item chosen.
    quibdrp.menuChoice = runBarMenu(editMenu, quibdrp.menuChoice);
    saveArea(0, 0, 80, 25, 3);
    quibdrp.menuDrawn = 1;
    return quibdrp.menuChoice;
}
