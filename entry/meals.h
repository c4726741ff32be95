// The meals of page 1 under a rule set that takes them day by day: a window over
// page 1 lists the days of the route, one line a day with its date and the country
// of its amount, and three marks (breakfast, lunch, dinner) the user answers "j" or
// "n" with the keys of every field: Enter on to the next mark, cursor up back, F1
// help, F3 the marks of the same day of the last report, Esc the abort dialog. The
// list scrolls to keep the mark being answered in sight.
#pragma once

#include "core/allowances.h"

// Runs the window over the days the route's fields give; the report's marks are
// kept by their dates when the route changed since they were set. True when its
// last mark was taken (page 1 is complete), false after cursor up on its first.
bool runMealWindow();

// Row 14 of page 1 under such rules: the label and the meals the marks add up to.
void showMealMarksSummary();

// The report's marks as those of the days from its departure date on (a report
// handed over for editing, with the figures worked out from it as it was handed
// over); a report of the form that counted its meals per stretch gets the marks its
// counts stood for.
void takeStoredMealMarks(const ReportFigures& figures);
