// The record test of quibdrp: the next record of the open annual file, read into
// the report buffer and tested against the selection.
#pragma once

enum class MatchResult { endOfFile, noMatch, match };

// Reads the next record of the annual file in slot 0 into `report` (blank fields
// padded) and tests it against listSelection for the menu choice in use. count 1
// adds the record to quibdrp.recordPosition. A record in the other date form ends
// the program with the "Datumsformat ist falsch eingestellt!" dialog.
MatchResult readNextMatch(int count);
