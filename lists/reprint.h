// The printout of a stored report again, as quibmnp printed it after its entry:
// the single reprint (item 3) and the batch printout (items 4 and 5).
#pragma once

#include "core/report.h"

// Works out the report's figures from its stored fields and prints it (the caller
// ran the printer-ready test). When the printer cannot be opened or written, the
// user is told. True when the report was printed.
bool printStoredReport(const TravelReport& stored);

// Items 4 and 5: every report of the selection in file order, the printer-ready
// test before each; Esc there ends the batch.
void printAllReports();
