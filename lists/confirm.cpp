// The confirmation that items 4 to 9 of the menu ask before they work through the
// whole annual file: the question, the printer for the printing items, and the box
// that stays while the work runs.
#include "ui/lineedit.h"
#include "console/console.h"
#include "console/cp437.h"
#include "lists/listwork.h"
#include "printouts/printerready.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

constexpr int sortChoice = 9;

struct WorkTexts {
    const char* question;
    const char* running;
    int runningColumn;
};

WorkTexts textsOf(int choice) {
    switch (choice) {
    case 4: return {"Alle Abrechnungen Jahr drucken?", "Alle Abrechnungen Jahr werden gedruckt", 7};
    case 5: return {"Alle Abrechnungen Monat drucken?", "Alle Abrechnungen Monat werden gedruckt", 7};
    case 6: return {"Jahresliste drucken?", "Jahresliste wird gedruckt", 14};
    case 7: return {"Monatsliste drucken?", "Monatsliste wird gedruckt", 14};
    default: return {"Jahresdatei sortieren?", "Jahresdatei wird sortiert", 14};
    }
}

bool askForWork(int choice, const WorkTexts& texts) {
    drawNotice({.row = 4, .column = 18, .width = 41, .colour = colours.box},
               {{5, 53, "(j/n)"}, {5, 20, texts.question}});
    if (choice == sortChoice)
        drawNotice({.row = 6, .column = 27, .width = 36, .colour = colours.menu},
                   {{7, 29, "Vorheriges Sichern wird empfohlen"}});
    return askYesNo(5, 56) == answer::yes;
}

}  // namespace

bool confirmListWork(int choice) {
    const WorkTexts texts = textsOf(choice);
    if (!askForWork(choice, texts)) return false;
    if (choice <= 7 && waitPrinterReady() != 0) return false;
    drawNotice({.row = 3, .column = 5, .width = 42, .colour = colours.box},
               {{4, texts.runningColumn, texts.running}, {5, 18, "Bitte warten"}});
    // Seen while the work runs, which reads no key for a while.
    platform::presentScreen();
    return true;
}
