// The printer code dialog and the margin dialog of the settings editor. Both cover
// part of the list (save buffer 3) and put it back when confirmed.
#include "utilities/printer_dialogs.h"

#include <cstring>

#include "console/cp437.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "ui/abort.h"
#include "ui/help.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/validate.h"
#include "utilities/confirm.h"

namespace {

constexpr int codeCount = 4, codeColumn = 34, codeWidth = 40;
constexpr int codeHelp = 108, marginHelp = 109;
constexpr int marginRow = 7, marginColumn = 26, marginWidth = 2;
constexpr int lowestMargin = 1, highestMargin = 15;
constexpr std::string_view codeBlanks = "                                        ";
static_assert(codeBlanks.size() == codeWidth);

char* codeText(int field) {
    char* const texts[codeCount] = {settings.boldOnCodes, settings.boldOffCodes, settings.condensedOnCodes,
                                    settings.condensedOffCodes};
    return texts[field];
}

void drawCodeDialog() {
    drawBox(6, 1, 73, 7, 3, colours.text);
    const std::string_view labels[codeCount] = {
        "ASCII-Zahlen Hervorhebung ein:"_cp, "ASCII-Zahlen Hervorhebung aus:"_cp,
        "ASCII-Zahlen Engschrift   ein:"_cp, "ASCII-Zahlen Engschrift   aus:"_cp};
    for (int field = 0; field < codeCount; ++field) {
        putText(7 + field, 3, labels[field], colours.text);
        putText(7 + field, codeColumn, codeText(field), colours.input);
    }
}

// The normalised text goes back into the field and into its setting.
void storeCode(int field) {
    char* text = lineEdit.inputBuffer;
    normaliseText(text, normalise::removeTrailingBlanks | normalise::foldBlankRuns);
    putText(7 + field, codeColumn, codeBlanks, colours.input);
    putText(7 + field, codeColumn, text, colours.input);
    std::strcpy(codeText(field), text);
}

// One pass over the four fields, up to the accepted Enter on the fourth.
void editCodeFields() {
    int field = 0;
    while (field < codeCount) {
        clearQuestion(11);
        const int row = 7 + field;
        const int key = inputField(row, codeColumn, codeWidth);
        if (key == fieldKey::escape) {
            offerAbort();
        } else if (key == fieldKey::f1) {
            showHelpPage(codeHelp);
        } else if (key == fieldKey::up) {
            paintAttribute(row, codeColumn, codeWidth, colours.input);
            if (field > 0) --field;
        } else if (key == fieldKey::enter && checkPrinterCodes(lineEdit.inputBuffer) == 0) {
            storeCode(field);
            ++field;
        }
    }
}

// The margin typed into the field, checked; 0 when it is a whole number 1 to 15.
int checkMargin(char* text) {
    if (validatePositiveInteger(text, EmptyInput::readsAsZero) != 0) return 1;
    const long margin = textToInteger(text);
    if (margin >= lowestMargin && margin <= highestMargin) return 0;
    showMessage("Rand nur zwischen 1 und 15 möglich"_cp, MessagePlace::bottom);
    return 1;
}

// Edits the margin field until Enter gives a valid margin, which is stored.
void editMarginField() {
    for (;;) {
        clearQuestion(8);
        const int key = inputField(marginRow, marginColumn, marginWidth);
        if (key == fieldKey::escape) {
            offerAbort();
        } else if (key == fieldKey::f1) {
            showHelpPage(marginHelp);
        } else if (key == fieldKey::enter && checkMargin(lineEdit.inputBuffer) == 0) {
            paintAttribute(marginRow, marginColumn, marginWidth, colours.input);
            std::strcpy(settings.leftMargin, lineEdit.inputBuffer);
            return;
        }
    }
}

}  // namespace

int checkPrinterCodes(const char* text) {
    int run = 0;
    for (int i = 0; i < codeWidth && text[i] != '\0'; ++i) {
        const char c = text[i];
        run = c == ' ' ? 0 : run + 1;
        if ((c != ' ' && (c < '0' || c > '9')) || run > 3) {
            showMessage("Nur bis zu 3-stellige Zahlen, getrennt durch \" \", möglich"_cp, MessagePlace::bottom);
            return 1;
        }
    }
    return 0;
}

void editPrinterCodes() {
    drawCodeDialog();
    do editCodeFields();
    while (!inputsConfirmed(11));
    restoreArea(3);
}

void editLeftMargin() {
    drawBox(6, 1, 28, 4, 3, colours.text);
    putText(marginRow, 3, "Linker Rand bei Druck:"_cp, colours.text);
    putText(marginRow, marginColumn, settings.leftMargin, colours.input);
    do editMarginField();
    while (!inputsConfirmed(8));
    restoreArea(3);
}
