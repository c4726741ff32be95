// Everything of common/printouts that lives as long as the program, in one place.
// The layer shares no record with the layers above; what one of its units keeps to
// itself is defined in that unit and named here, with why it is program-wide and
// what sets it back to its state at program start. Constants are not listed.
//
// printer.cpp: printer
//     The stream of the printout in progress, and whether a job of several
//     printouts (all reports of a year or month) holds it open: the printouts write
//     their lines into it one call at a time, and inside a job each of them finds it
//     open. Closed by endPrintJob (printer.h), which resetRuntimeState calls.
