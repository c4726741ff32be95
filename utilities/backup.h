// The backup of an annual file ("J a h r e s d a t e i   s i c h e r n") onto the
// removable medium in drive a: or b:.
#pragma once

// Asks for the year and a medium, tests the drives and copies the annual file;
// every end (Esc, a failed test, too little room, success) returns.
void backupAnnualFile();
