// Where the printouts of a printer port go. Each of LPT1 to LPT3 has a route: as of
// old (the parallel port device when present, else the file lpt1.prn ... lpt3.prn),
// a named device, a spool file the printouts are appended to, a folder in which each
// printout becomes a PDF file of its own, or a queue of the system's printing service
// that receives each printout as a PDF job.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "printing/pdfrender.h"

namespace platform {

inline constexpr int maxPrinterPorts = 3;  // LPT1 to LPT3

enum class PrinterRouteKind { standard, device, spoolFile, pdfFolder, printQueue };

struct PrinterRoute {
    PrinterRouteKind kind = PrinterRouteKind::standard;
    std::string target;  // device or file path, folder, or queue name (UTF-8)
};

// What a printout holds, in code page 437 like every text of the programs, as the
// program that prints it says: it names the PDF file and the print queue's job, and
// the PDF says it of itself.
struct PrintJob {
    std::string kind;     // what it is, the PDF file's first word: "Abrechnung", "Jahresliste"
    std::string title;    // "Jahresliste 1996", "Abrechnung 12 Köln 1996"; the job's name
    std::string author;   // the traveller, where one is known
    std::string creator;  // the program and its version
    // What the PDF file's name tells after the kind: for one report its year,
    // number and destination.
    std::vector<std::string> nameDetails;
};

// Sets the route of port 0-2 (LPT1-LPT3), its target in code page 437; until then
// every port is standard.
void setPrinterRoute(int port, const PrinterRoute& route);
// Every port back to standard.
void resetPrinterRoutes();
const PrinterRoute& printerRoute(int port);
// The target of the port's route as it was set (code page 437), for the screen.
const std::string& printerRouteLabel(int port);

// True for the routes that draw the printout on pages (PDF folder, print queue);
// the others send the printer's bytes as they are.
bool routeRendersPages(const PrinterRoute& route);

// Opens a printout on port 0-2 as a stream in DOS text mode. A PDF is rendered as
// the bytes arrive, with the control sequences and character set of `rendering`;
// fclose completes it: the PDF file appears in its folder under a name of the date,
// time, kind and details of the job (printing/printnames.h), or the job goes to the
// queue. fclose fails when the printout could not be completed, and then leaves no
// partial PDF file. A device route opens only an existing character device. nullptr
// when the route cannot take a printout now.
std::FILE* openPrinterPort(int port, const PrintJob& job, const PrintRendering& rendering);

// The name (without its folder) of the PDF file the last completed printout became,
// and forgets it: "" when no printout has gone into a PDF folder since.
std::string takeCompletedPdfName();

}  // namespace platform
