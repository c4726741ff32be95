// The screens of one report that the entry flow (flow.cpp) drives. The report's
// figures are worked out from it when page 1 and page 2 are accepted and handed to
// the screens that show them; nothing keeps them beside the report.
#pragma once

#include "core/figures.h"
#include "core/report.h"

// Page 1 (page1.cpp): traveller, route, dates and times, meals.
void drawPage1();
void showStoredPage1();
// The first field of page 1 under the settings: 1 with report numbers, else 2 with
// several travellers, else 4.
int firstPage1Field();
// Edits the current field (entry.fieldCounter) once and acts on the ending key.
void page1Step();

// The summary under page 1 (summary.cpp). Page 1 accepted: the figures of the
// report, with the per diem as computed also when an earlier answer set it to zero,
// since the summary asks anew.
ReportFigures figuresOfPage1(const TravelReport& report);
// Shows the allowances of `figures` and asks "Eingaben richtig? (j/n/s)"; sets
// entry.page to 2 or restarts the counter. "s" zeroes the per diem of the report and
// of its figures alike, which page 2 then takes.
void showSummary(ReportFigures& figures);

// Page 2 (page2.cpp): further expenses, with the figures of the report as the
// summary or the totals left it (its trip decides whether overnight costs may be
// claimed).
void drawPage2();
void computeForeignTrip();
void showStoredExpenses();
void page2Step(const ReportFigures& figures);

// The totals screen (totals.cpp). Page 2 accepted: the figures of the whole report,
// whose grand total goes into the report, and, where the meals are marked per day,
// the table year its amounts were taken up to.
ReportFigures figuresOfPage2(TravelReport& report);
// The line results and the grand total of `figures` and "Eingaben richtig? (j/n)";
// "j" sets entry.page to 0.
void showTotals(const ReportFigures& figures);
