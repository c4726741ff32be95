// The printer-ready test before a printout: the message box until the port of the
// settings can take a printout or the user gives up.
#pragma once

// 0 when the printer is ready, 1 when the user gave up with Esc. A print queue that
// takes no job is named under the message with its state.
int waitPrinterReady();
