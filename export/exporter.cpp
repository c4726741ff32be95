// The run reads quib.cfg (the date form and whether km money is counted), quib.fkt
// (the per diem factors, once) and, for the booking batch, quib.ktn; then the annual
// file record by record. Output is written in large pieces as it is made, and the
// messages that came with a piece are handed on with it.
#include "export/exporter.h"

#include <algorithm>
#include <string_view>

#include "core/figures.h"
#include "core/ratetables.h"
#include "core/recordform.h"
#include "core/recordtext.h"
#include "core/rules.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "export/annualfile.h"
#include "export/csv.h"
#include "export/datev.h"
#include "export/json.h"
#include "export/numbertext.h"
#include "export/recordcheck.h"

namespace {

constexpr std::size_t flushSize = 1 << 16;

struct Run {
    const ExportOptions& options;
    std::FILE* out;
    const ExportMessages& tell;
    std::string pending{};   // output not yet written
    std::string messages{};  // messages not yet handed on
    bool writeFailed = false;
    int exported = 0, damaged = 0, totalsAmiss = 0, jsonElements = 0;
    CsvForm csv{};
    BookingAccounts accounts{};
    DatevBatch batch{};
    // What the reports' figures are computed with: the run's own, read once.
    Settings configured{};
    FactorTable factors{};
};

void handOnMessages(Run& run) {
    if (run.messages.empty()) return;
    run.tell(run.messages);
    run.messages.clear();
}

// A message about a record; they go on in pieces as the output does, and by
// themselves when many come without output (a file of damaged records).
void tellAboutRecord(Run& run, const std::string& line) {
    run.messages += line;
    if (run.messages.size() >= flushSize) handOnMessages(run);
}

// Writes the pending output once there is a good piece of it, or all of it, and
// hands on the messages that came meanwhile.
enum class Flush { whenLarge, all };
void writePending(Run& run, Flush flush) {
    if (run.pending.size() < flushSize && flush == Flush::whenLarge) return;
    if (std::fwrite(run.pending.data(), 1, run.pending.size(), run.out) != run.pending.size()) run.writeFailed = true;
    run.pending.clear();
    handOnMessages(run);
}

std::string annualFileName(const std::string& year) { return "quib." + year.substr(2, 2); }

// Opens the data files the run needs; false with the message when one is missing.
bool prepare(Run& run) {
    for (const char* extension : {"cfg", "fkt"}) {
        if (openDataFile(extension, "r", OnFailure::returnIt, 0) != 0) {
            run.messages += std::string("Datei quib.") + extension + " kann nicht geöffnet werden.\n";
            return false;
        }
        closeDataFile(0);
    }
    readSettingsFile(run.configured);
    run.factors = readFactorTable();
    std::string problem;
    if (run.options.format == ExportFormat::datev) {
        if (!readAccounts(run.accounts, problem)) {
            run.messages += problem + "\n";
            return false;
        }
        for (const std::string& notice : {placeholderNotice(run.accounts), currencyEntryNotice(run.accounts)})
            if (!notice.empty()) run.messages += notice + "\n";
        startDatevBatch(run.batch, run.options.year, run.options.period);
    }
    run.csv = csvForm(run.options.decimalPoint);
    // The yearly tables of today's rules are read afresh for the run, once a report
    // of those rules needs them.
    resetRateTablesState();
    return true;
}

// The line of the file on which field `field` (1 to 113) of the record begins; the
// record begins on `firstLine`.
long lineOfField(const RecordText& record, long firstLine, int field) {
    long line = firstLine;
    // The mark of a rule set after the year (and what follows it) counts with the year.
    const std::string_view yearLine = std::string_view(record.text).substr(0, record.text.find('\n'));
    int ended = -int(std::count(yearLine.begin(), yearLine.end(), '^'));
    for (std::size_t i = 0; i < record.text.size() && ended < field - 1; ++i) {
        const char c = record.text[i];
        if (c == '\n' || c == '\r' || c == '^' || c == recordTerminator) ++ended;
        if (c == '\n') ++line;
    }
    return line;
}

std::string structureProblem(RecordFault fault) {
    switch (fault) {
    case RecordFault::missingFields: return "Felder fehlen ab hier";
    case RecordFault::extraFields: return "mehr Felder als vorgesehen";
    case RecordFault::fieldTooLong: return "Feld länger als vorgesehen";
    case RecordFault::noEndMark: return "Endezeichen der Abrechnung fehlt";
    case RecordFault::none: break;
    }
    return "";
}

void reportDamage(Run& run, const RecordText& record, long firstLine, int field, const std::string& problem) {
    ++run.damaged;
    tellAboutRecord(run, annualFileName(run.options.year) + ": Abrechnung " + std::to_string(record.position) +
                             ", Zeile " + std::to_string(lineOfField(record, firstLine, field)) + ", Feld " +
                             std::to_string(field) + " (" + recordFieldName(field) + "): " + problem +
                             " – nicht exportiert.\n");
}

// A record whose stored totals the computation does not give again: named with both,
// and exported with the computed ones, those of its printout.
void checkStoredTotals(Run& run, const RecordText& record, const TravelReport& stored,
                       const ReportFigures& figures) {
    const std::string problem = storedTotalsProblem(stored.totalGross, stored.totalVat, figures.totalGross,
                                                    figures.totalVat, currencyOf(stored));
    if (problem.empty()) return;
    ++run.totalsAmiss;
    tellAboutRecord(run, annualFileName(run.options.year) + ": Abrechnung " + std::to_string(record.position) + ": " +
                             problem + " – mit den berechneten Beträgen exportiert.\n");
}

void writeBeginning(Run& run, const std::tm& now) {
    if (run.options.format == ExportFormat::datev) appendDatevHeader(run.pending, run.batch, run.accounts, now);
    else if (run.options.format == ExportFormat::json) run.pending += "[";
    else if (run.options.format == ExportFormat::csv && run.options.expenses) appendCsvExpenseHeader(run.pending, run.csv);
    else if (run.options.format == ExportFormat::csv) appendCsvReportHeader(run.pending, run.csv);
}

void writeRow(Run& run, const ReportRow& row) {
    switch (run.options.format) {
    case ExportFormat::csv:
        if (run.options.expenses) appendCsvExpenses(run.pending, row, run.csv);
        else appendCsvReport(run.pending, row, run.csv);
        break;
    case ExportFormat::json:
        if (run.options.expenses) appendJsonExpenses(run.pending, row, run.jsonElements);
        else appendJsonReport(run.pending, row, run.jsonElements);
        break;
    case ExportFormat::datev: appendDatevBookings(run.pending, run.batch, row, run.accounts); break;
    }
    ++run.exported;
    writePending(run, Flush::whenLarge);
}

void writeEnd(Run& run) {
    if (run.options.format == ExportFormat::json) run.pending += run.jsonElements > 0 ? "\n]\n" : "]\n";
    writePending(run, Flush::all);
    for (const double rate : run.batch.ratesWithoutKey)
        run.messages += "Hinweis: quib.ktn nennt keinen BU-Schlüssel für " + rateText(rate, ',') +
                        " %; diese Beträge sind ohne Steuerschlüssel gebucht.\n";
}

void exportRecords(Run& run, AnnualFileReader& reader) {
    RecordText record;
    ReportRow row;
    const bool reportTable = run.options.format == ExportFormat::csv && !run.options.expenses;
    const RowDetail detail = reportTable ? RowDetail::report : RowDetail::everything;
    // Each record is computed as for its printout; the computation is safe on any
    // field texts, so it may come first.
    const FigureInputs inputs{&run.configured, &run.factors, &deliveredRateTables()};
    TravelReport stored;
    long nextLine = 1;
    while (nextRecord(reader, record)) {
        const RecordReading reading = readRecordText(record.text, stored);
        const long firstLine = nextLine;
        nextLine += reading.lineEnds;
        if (reading.fault != RecordFault::none) {
            reportDamage(run, record, firstLine, reading.field, structureProblem(reading.fault));
            continue;
        }
        const ReportFigures figures = computeReportFigures(stored, inputs);
        // A per diem set to zero is exported without meal deductions, as it is printed.
        dropMealsOfZeroedPerDiem(stored);
        const FieldFault fault = checkRecord(stored, figures.trip, run.configured, run.options.year);
        if (fault.field != 0) {
            reportDamage(run, record, firstLine, fault.field, fault.problem);
            continue;
        }
        fillReportRow(stored, figures, record.position, detail, row);
        if (run.options.format == ExportFormat::datev && !inDatevBatch(run.batch, row)) continue;
        checkStoredTotals(run, record, stored, figures);
        writeRow(run, row);
    }
}

// The whole run; its last messages are handed on by the caller.
int exportRun(Run& run, const std::tm& now) {
    if (!prepare(run)) return exitNotExported;
    const std::string& year = run.options.year;
    setReportYear(year);
    // The file as it stands when the export begins, whatever other programs do to
    // it meanwhile.
    switch (openAnnualFileAsItStands()) {
    case AnnualOpening::opened: break;
    case AnnualOpening::missing:
        run.messages += "Jahresdatei " + annualFileName(year) + " nicht vorhanden.\n";
        return exitNotExported;
    case AnnualOpening::givenUp: return exitNotExported;  // a link of another, told as refused
    }
    AnnualFileReader reader;
    startReading(reader, openFiles.slot[0]);
    writeBeginning(run, now);
    exportRecords(run, reader);
    stopReading(reader);
    const std::string leftOut = leftOutAfterCtrlZ(reader, annualFileName(year));
    if (!leftOut.empty()) run.messages += leftOut + "\n";
    closeDataFile(0);
    if (run.options.format == ExportFormat::datev && run.exported == 0 && run.damaged == 0) {
        run.messages += emptyBatchNotice(run.batch) + "\n";
        return exitNotExported;
    }
    writeEnd(run);
    if (run.writeFailed || std::fflush(run.out) != 0 || std::ferror(run.out)) {
        run.messages += "Die Ausgabe konnte nicht vollständig geschrieben werden.\n";
        return exitNotExported;
    }
    if (run.damaged == 0 && run.totalsAmiss == 0 && leftOut.empty()) return exitExported;
    if (run.damaged > 0)
        run.messages += std::to_string(run.damaged) + " von " + std::to_string(run.damaged + run.exported) +
                        " Abrechnungen beschädigt und nicht exportiert.\n";
    return exitDamagedRecords;
}

}  // namespace

int exportAnnualFile(const ExportOptions& options, std::FILE* out, const ExportMessages& messages, const std::tm& now) {
    Run run{.options = options, .out = out, .tell = messages};
    const int code = exportRun(run, now);
    handOnMessages(run);
    return code;
}
