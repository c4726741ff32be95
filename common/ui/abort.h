// The abort dialog "Programm wirklich abbrechen? (j/n/v)", the temporary exit to
// the command interpreter that its "v" opens, and the Esc of the screens that
// offers it.
#pragma once

// 1 when the user confirms the abort with "j" (a report handed over for editing is
// then put back), 0 otherwise (screen as before).
int abortDialog();
// The abort dialog after an Esc: "j" ends in the "Programm abgebrochen" notice (no
// return), otherwise the screen is as before.
void offerAbort();
void dosShell();
