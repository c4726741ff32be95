// quib.prt: where the printouts of each printer port go. One line a port, the port's
// name, a word for the kind of route and its target:
//
//   LPT1 pdf Ausdrucke          each printout a PDF file in the folder "Ausdrucke"
//   LPT2 cups Buero             each printout a PDF job in the print queue "Buero"
//   LPT3 datei ausgabe.prn      printouts appended to a spool file
//   LPT1 geraet /dev/usb/lp0    printouts sent to a device
//   LPT2 standard               the parallel port device, else lpt2.prn
//
// A port without a line, a line of another form, and a missing file keep the
// standard route.
#pragma once

// Reads quib.prt from the current directory and sets the routes of the three ports.
void loadPrinterRoutes();

// The number of printer ports the machine offers (0 to 3): the parallel port devices,
// and at least every port up to the highest one quib.prt routes, so that each routed
// port can be chosen. Reads quib.prt.
int countPrinterPorts();
