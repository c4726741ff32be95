// The program-wide state of quibmnp's report entry: which page and field is
// current, and what the pages derive while the user types. The report's figures are
// no part of it: the flow (flow.cpp) works them out from the report when a page is
// accepted and hands them to the screens and the printout.
#pragma once

#include "core/allowances.h"

struct EntryState {
    int menuPosition = 1;       // highlighted main-menu item 1-8 (8 = "0 = Ende")
    int page = 1;               // 1 trip page, 2 further expenses, 0 confirmed
    int fieldCounter = 1;       // 1-34 page 1, 35 summary, 35-94 page 2, 95 totals
    int showStored = 0;         // draw the pages with the report's stored values
    int domestic = 0;           // a stretch's country is exactly "Inland"
    int overnightPossible = 1;  // field 24 may be answered
    int foreignTrip = 0;        // some stretch lies outside "Inland"
    int lastEnterFailed = 0;    // the previous Enter on page 2 was refused
    // The year whose list the route is looked up in (the year field's, or the
    // current year while it is empty).
    long routeYear = 0;
    // The day (days since 1 Jan 1970) the report's meal marks start at: the meal
    // window takes them over by their dates when the route has changed since.
    long mealMarksFrom = 0;
    // A report handed over for editing: the table year it was stored with, for the
    // note when the tables now in force give another.
    char storedTableYear[5] = {};
    // Page 2's exchange rate in force and the last one other than 1 typed in this
    // report; neither is part of the stored record.
    char exchangeRate[9] = "1";
    char lastExchangeRate[9] = "1";
    // The trip as far as page 1 has taken it: the countries in use and the day
    // numbers and hours of the route's fields, each set as its field is accepted, so
    // that the next field is checked against them.
    TripFigures trip;
};
extern EntryState entry;

void resetEntryState();
