// The settings and address header files.
#include "core/settings.h"

#include <cstdlib>
#include <cstring>

namespace {

// The fifteen numbers of quib.cfg in file order. A number that is missing or not a
// number leaves its setting as it was.
void readSettingNumbers(std::FILE* file, Settings& into) {
    std::int16_t* numbers[] = {
        &into.multipleTravellers, &into.domesticOvernightAllowance, &into.reportNumbers,
        &into.routeAndMileage,    &into.receiptNumbers,             &into.dottedDateFormat,
        &into.colourSet,          &into.printerCodesOn,             &into.leftMarginOn,
        &into.sevenBitCharset,    &into.boxLinesOnPrint,            &into.errorSignalMode,
        &into.immediatePrint,     &into.vatSplit,                   &into.printReturnDate};
    for (std::int16_t* number : numbers) {
        int value = 0;
        if (std::fscanf(file, "%i", &value) == 1) *number = std::int16_t(value);
    }
}

}  // namespace

void readSettingsFile() { readSettingsFile(settings); }

void readSettingsFile(Settings& into) {
    openDataFile("cfg", "r", OnFailure::reportIt, 0);
    readSettingNumbers(openFiles.slot[0], into);
    char separator[82];
    readField(separator);  // the blank after the last number and the first "^"
    readField(into.boldOnCodes);
    readField(into.boldOffCodes);
    readField(into.condensedOnCodes);
    readField(into.condensedOffCodes);
    readField(into.leftMargin);
    readField(into.printerPort);
    readField(into.defaultVatRate);
    closeDataFile(0);
}

void readHeaderFile() {
    openDataFile("knd", "r", OnFailure::reportIt, 0);
    readField(headerLines.line1);
    readField(headerLines.line2);
    closeDataFile(0);
}

void buildMarginText() {
    int blanks = settings.leftMarginOn == 1 ? std::atoi(settings.leftMargin) + 1 : 0;
    const int room = int(sizeof settings.marginText) - 1;
    blanks = blanks < 0 ? 0 : blanks > room ? room : blanks;
    std::memset(settings.marginText, ' ', std::size_t(blanks));
    settings.marginText[blanks] = '\0';
}

void translateChars(char* text, std::string_view fromSet, std::string_view toSet) {
    for (; *text != '\0'; ++text) {
        const std::size_t position = fromSet.find(*text);
        if (position != std::string_view::npos) *text = position < toSet.size() ? toSet[position] : ' ';
    }
}

void toPrinterCharset(char* text) {
    if (settings.sevenBitCharset == 1) translateChars(text, screenUmlauts, printerUmlauts);
}

void fromPrinterCharset(char* text) {
    if (settings.sevenBitCharset == 1) translateChars(text, printerUmlauts, screenUmlauts);
}

void resetSettingsState() {
    settings = {};
    headerLines = {};
    machine = {};
}
