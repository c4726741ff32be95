// The line editor works on the screen itself: the field's cells are its text, and
// only Enter copies them into the input buffer.
#include "ui/lineedit.h"

#include <cstring>

#include "console/cp437.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"

namespace {

// The three characters that end or stand for something in the data files.
bool isForbidden(char character) {
    return character == '^' || character == '_' || character == "¡"_cp[0];
}

void putFieldChar(int row, int column, int character) {
    const char text = char(character);
    putText(row, column, std::string_view(&text, 1), colours.menu);
}

// Each cell from `from` to the one before `last` takes its right neighbour; the
// last cell becomes a blank.
void shiftLeft(int row, int from, int last) {
    for (int column = from; column < last; ++column) putFieldChar(row, column, readScreenChar(row, column + 1));
    putFieldChar(row, last, ' ');
}

// Room for a character at `from`: the cells up to the one before `last` move one
// place right and the last character is lost.
void shiftRight(int row, int from, int last) {
    for (int column = last; column > from; --column) putFieldChar(row, column, readScreenChar(row, column - 1));
}

// The column after the last non-blank of the field's first width - 1 cells.
int endColumn(int row, int first, int last) {
    for (int column = last - 1; column >= first; --column)
        if (readScreenChar(row, column) != ' ') return column + 1;
    return first;
}

void copyFieldToBuffer(int row, int first, int width) {
    for (int i = 0; i < width; ++i) lineEdit.inputBuffer[i] = char(readScreenChar(row, first + i));
    lineEdit.inputBuffer[width] = '\0';
}

struct Cursor {
    int column;
    bool insert;
};

// An extended key; returns the field result for the keys that end the edit, else 0.
int handleExtendedKey(int scanCode, int row, int first, int last, Cursor& cursor) {
    switch (scanCode) {
    case scan::f1: return fieldKey::f1;
    case scan::f3: return fieldKey::f3;
    case scan::f4: return fieldKey::f4;
    case scan::up: return fieldKey::up;
    case scan::f2:
        for (int column = first; column <= last; ++column) putFieldChar(row, column, ' ');
        cursor.column = first;
        break;
    case scan::home: cursor.column = first; break;
    case scan::end: cursor.column = endColumn(row, first, last); break;
    case scan::left: if (cursor.column > first) --cursor.column; break;
    case scan::right: if (cursor.column < last) ++cursor.column; break;
    case scan::insert: cursor.insert = !cursor.insert; break;
    case scan::del: shiftLeft(row, cursor.column, last); break;
    default: break;
    }
    return 0;
}

void typeCharacter(int character, int row, int last, Cursor& cursor) {
    if (cursor.insert) shiftRight(row, cursor.column, last);
    putFieldChar(row, cursor.column, character);
    if (cursor.column < last) ++cursor.column;
}

bool bufferHasForbidden(int width) {
    for (int i = 0; i < width; ++i)
        if (isForbidden(lineEdit.inputBuffer[i])) return true;
    return false;
}

void showForbiddenBox() {
    drawNotice({.row = 19, .column = 10, .width = 52, .colour = colours.message,
                .saveBuffer = 2, .tone = shortErrorTone},
               {{20, 12, "\"^\", \"_\" und \"¡\" dürfen nicht eingegeben werden"_cp}});
    messageState.forbiddenBoxShown = 1;
}

void removeLeadingBlanks(int width) {
    char* text = lineEdit.inputBuffer;
    for (int shifts = 0; shifts < width - 1 && text[0] == ' '; ++shifts) {
        std::memmove(text, text + 1, std::size_t(width - 1));
        text[width - 1] = ' ';
    }
}

int clampWidth(int width) { return width < 1 ? 1 : width > inputBufferSize - 2 ? inputBufferSize - 2 : width; }

char lowerCase(int character) { return char(character >= 'A' && character <= 'Z' ? character + 32 : character); }

}  // namespace

int editField(int row, int firstColumn, int width) {
    width = clampWidth(width);
    const int last = firstColumn + width - 1;
    paintAttribute(row, firstColumn, width, colours.menu);
    lineEdit.inputBuffer[0] = '\0';
    lineEdit.fieldRow = row;
    lineEdit.fieldColumn = firstColumn;
    lineEdit.fieldWidth = width;
    Cursor cursor{firstColumn, false};
    for (;;) {
        setCursor(row, cursor.column);
        setCursorForm(cursor.insert ? CursorForm::insert : CursorForm::normal);
        const int pressed = readKey(colours.box);
        setCursorForm(CursorForm::hidden);
        switch (isExtendedKey(pressed) ? 0 : pressed) {
        case key::escape: case key::tab: return pressed;
        case key::enter: copyFieldToBuffer(row, firstColumn, width); return key::enter;
        case key::backspace:
            if (cursor.column > firstColumn) shiftLeft(row, --cursor.column, last);
            break;
        case 0:
            if (const int result = handleExtendedKey(scanCodeOf(pressed), row, firstColumn, last, cursor)) return result;
            break;
        default: typeCharacter(pressed, row, last, cursor); break;
        }
    }
}

int inputField(int row, int firstColumn, int width) {
    width = clampWidth(width);
    for (;;) {
        const int result = editField(row, firstColumn, width);
        clearMessage();
        const bool refusedBefore = messageState.forbiddenBoxShown != 0;
        if (refusedBefore) {
            restoreArea(2);
            messageState.forbiddenBoxShown = 0;
        }
        // Only an Enter with a clean text leaves a field whose text was refused: the
        // other keys deliver no text, so the refusal stands.
        const bool refused = bufferHasForbidden(width) || (refusedBefore && result != fieldKey::enter);
        if (refused) showForbiddenBox();
        removeLeadingBlanks(width);
        lineEdit.inputBuffer[width] = '\0';
        if (!refused) {
            putText(row, firstColumn, lineEdit.inputBuffer, colours.menu);
            return result;
        }
    }
}

int askYesNo(int row, int column, YesNoPrompt prompt) {
    const char third = lowerCase(prompt.thirdLetter);
    int position = prompt.startOn == StartOn::j ? column - 2 : column;
    for (;;) {
        setCursor(row, position);
        setCursorForm(CursorForm::normal);
        getKey();
        setCursorForm(CursorForm::hidden);
        char typed = lowerCase(keyState.lastKey);
        if (typed == key::escape) {
            if (prompt.onEscape == nullptr) return answer::escape;
            prompt.onEscape();
            continue;
        }
        if (typed == 0) {
            const bool onJ = position == column - 2, onN = position == column;
            if (keyState.lastScanCode == scan::left && (onN || (third && position == column + 2))) position -= 2;
            if (keyState.lastScanCode == scan::right && (onJ || (third && onN))) position += 2;
            continue;
        }
        if (typed == key::enter) typed = lowerCase(readScreenChar(row, position));
        if (typed == 'j') return answer::yes;
        if (typed == 'n') return answer::no;
        if (third && typed == third) return answer::third;
    }
}

void resetLineEditState() { lineEdit = {}; }
