// The confirming question of quibdip's dialogs.
#include "utilities/confirm.h"

#include "ui/abort.h"
#include "ui/lineedit.h"
#include "ui/screen.h"

namespace {

constexpr int questionColumn = 3;
constexpr int answerColumn = 24;  // the "n" of "(j/n)"
constexpr std::string_view question = "Eingaben richtig? (j/n)";

}  // namespace

void clearQuestion(int row) { blankCells(row, questionColumn, int(question.size()), colours.text); }

bool inputsConfirmed(int row) {
    // The "n" is at offset 21 of the text, so its column is 3 + 21 = 24; a reworded question needs
    // answerColumn worked out again.
    static_assert(question.size() == 23);
    putText(row, questionColumn, question, colours.text);
    // Every reply but yes gives false, which sends the callers' do-while loops back to editing.
    return askYesNo(row, answerColumn, {0, StartOn::n, offerAbort}) == answer::yes;
}
