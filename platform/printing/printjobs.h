// Where the printouts of a printer port go. Each of LPT1 to LPT3 has a route: as of
// old (the parallel port device when present, else the file lpt1.prn ... lpt3.prn),
// a named device, a spool file the printouts are appended to, a folder in which each
// printout becomes a PDF file of its own, or a queue of the system's printing service
// that receives each printout as a PDF job.
#pragma once

#include <cstdio>
#include <string>

#include "printing/pdfrender.h"

namespace platform {

inline constexpr int maxPrinterPorts = 3;  // LPT1 to LPT3

enum class PrinterRouteKind { standard, device, spoolFile, pdfFolder, printQueue };

struct PrinterRoute {
    PrinterRouteKind kind = PrinterRouteKind::standard;
    std::string target;  // device or file path, folder, or queue name (UTF-8)
};

// What a printout holds: it names the PDF file and the print queue's job.
enum class PrintJobKind { report, reportBatch, yearList, monthList, explanations };

// Sets the route of port 0-2 (LPT1-LPT3), its target in code page 437; until then
// every port is standard.
void setPrinterRoute(int port, const PrinterRoute& route);
// Every port back to standard.
void resetPrinterRoutes();
const PrinterRoute& printerRoute(int port);

// Opens a printout on port 0-2 as a stream in DOS text mode. A PDF is rendered as
// the bytes arrive, with the control sequences and character set of `rendering`;
// fclose completes it: the PDF file appears in its folder under a name of the date,
// time and kind, or the job goes to the queue. fclose fails when the printout could
// not be completed, and then leaves no partial PDF file. nullptr when the route
// cannot take a printout now.
std::FILE* openPrinterPort(int port, PrintJobKind kind, const PrintRendering& rendering);

// The name a printout of `kind` gets in a PDF folder, before a number that keeps
// it apart from an earlier one of the same second: "2026-12-24_15-30-12_Abrechnung".
std::string pdfFileStem(PrintJobKind kind);

}  // namespace platform
