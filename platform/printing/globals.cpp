// Everything of platform/printing that lives as long as the program, in one place.
// The layer shares no record with the layers above: they reach its state through its
// headers. What each unit keeps to itself is defined in that unit and named here,
// with why it is program-wide and what sets it back. Constants are not listed.
//
// printjobs.cpp: routes, labels
//     Where each printer port's printouts go, as quib.prt names it, read once for the
//     run: every printout and printer-ready test of a port asks. resetPrinterRoutes
//     (printjobs.h), which resetRuntimeState calls, so that quib.prt is read afresh.
// printjobs.cpp: completedPdfName
//     The name the last printout into a PDF folder got, for the message that names
//     it once the printout is complete (takeCompletedPdfName). resetPrinterRoutes.
// printjobs.cpp: openFolderFile()'s count
//     What is added to the process number in the hidden name of a PDF file being
//     written, where the system makes no file without a name, so that a name taken
//     already is passed by.
// printmodules.cpp: openedPdf, openedQueue
//     The PDF and queue modules once opened, or why they could not be: a module is
//     opened on the first printout that needs it and stays open for the rest of the
//     run (its fonts live as long as the program); until it opens, every printer-ready
//     test tries again, so that a library installed meanwhile is found.
// printers.cpp: printerStatus()'s reads
//     In a headless run, the status reads of the printer so far, for a test that
//     gives the first reads statuses of their own.
// module/pdffont.cpp: pdfFonts()'s fonts
//     The regular and bold faces fontconfig found, looked up for the first PDF of the
//     run and kept as long as the module is open.
//
// Empty at their first use and never changed, so without a reset: printerRoute()'s
// standard and printerRouteLabel()'s none, what a port out of range is answered with.
