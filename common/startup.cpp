// The start-up wires the layers together: the data-file unit and the key wait
// report to the dialogs of messages.h through the handlers installed here.
#include "common/startup.h"

#include <cstring>

#include "common/allowances.h"
#include "common/calendar.h"
#include "common/datafiles.h"
#include "common/lineedit.h"
#include "common/messages.h"
#include "common/printer.h"
#include "common/report.h"
#include "common/screen.h"
#include "common/settings.h"
#include "platform/console.h"
#include "platform/printjobs.h"
#include "platform/system.h"

void resetRuntimeState() {
    resetDataFileState();
    resetSettingsState();
    resetScreenState();
    resetLineEditState();
    resetMessageState();
    resetReportState();
    resetAllowancesState();
    resetCalendarState();
    resetChainingState();
    // No printout stays open, and the ports' routes are read afresh from quib.prt.
    endPrintJob();
    platform::resetPrinterRoutes();
}

void startRuntime(ProgramKind kind, const char* firstArgument) {
    resetRuntimeState();
    setRunningProgram(kind, firstArgument);
    loadStartup();
}

void loadStartup() {
    platform::startConsole();
    setCursorForm(CursorForm::hidden);
    delayMs(0);
    platform::installCriticalErrorHandler(criticalErrorHandler);
    installFileFailureHandler(fatalFileDialog);
    installKeyWaitHandlers(breakHandler, terminationHandler);
    readSettingsFile();
    machine.printerPorts = platform::printerPortCount();
    if (machine.printerPorts == 1) std::strcpy(settings.printerPort, "LPT1");
    machine.monochrome = platform::isMonochrome();
    if (machine.monochrome) settings.colourSet = 0;
    buildMarginText();
    readHeaderFile();
    drawProgramFrame();
}
