// The question that ends the dialogs of quibdip: "Eingaben richtig? (j/n)" on a row
// from column 3, and the clearing of that place while the fields are edited.
#pragma once

// 23 blanks in the text colour from column 3 of the row: the question's place.
void clearQuestion(int row);
// Asks the question on the row, the cursor first on "n"; Esc opens the abort
// dialog. True for "j".
bool inputsConfirmed(int row);
