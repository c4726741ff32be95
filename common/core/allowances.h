// The amounts that follow from a report: per diem by country and hours of absence,
// overnight flat allowance, km money, the further expenses and the grand totals,
// each gross with its VAT. Computed from the report's fields each time they are needed.
#pragma once

#include <vector>

#include "core/report.h"

// Working values derived from page 1 (not stored in the record).
struct TripFigures {
    int extraCountries = 0;            // z: "Neues Land" rows in use, 0 to 4
    int startDay[stretchCount] = {};   // day numbers of the stretch starts
    int returnDay = 0;
    double departureHours = 0.0;
    double returnHours = 0.0;
    int expenseLineCount = 0;          // expense rows in use
};
extern TripFigures trip;

struct Amounts {
    double perDiem[stretchCount] = {};
    double perDiemVat[stretchCount] = {};
    double vatRate[stretchCount] = {};
    double overnight[stretchCount] = {};
    double overnightVat[stretchCount] = {};
    double perDiemTotal = 0.0, perDiemVatTotal = 0.0;
    double overnightTotal = 0.0, overnightVatTotal = 0.0;
    double kmGross = 0.0, kmVat = 0.0, kmVatRate = 0.0;
    double expenseGross[expenseRowCount] = {};
    double expenseVatRate[expenseRowCount] = {};
    double expenseVat[expenseRowCount] = {};
    double expenseGrossSum = 0.0, expenseVatSum = 0.0;
};
extern Amounts amounts;

// Day numbers, hours, z and the expense line count from the stored texts of the
// report (dates and times read without checks).
void deriveTripFigures();
// The share of the full-day rate for a partial day of `hours` (quib.fkt, read into
// a 32-bit float, opened at every lookup).
double factorLookup(double hours);
// Per diem, overnight allowance and km money into `amounts` (also zeroes the
// expense results).
void computeAllowances();
// The expense results and report.totalGross / report.totalVat.
void computeTotals();
// Sets the per diem of every stretch and its totals to zero (answer "s").
void zeroPerDiem();
// Every figure of the report as its printout shows them, worked out from the stored
// fields as on the totals screen: allowances, the per diem zeroed when the report
// says so, the expense results and the grand totals.
void computeReportFigures();

// The factors of quib.fkt in memory, for a run over many reports. Once loaded,
// factorLookup takes them from here with the same values as reading the file at
// every lookup.
struct FactorTable {
    bool loaded = false;
    std::vector<float> factors;  // the numbers of quib.fkt up to the first non-number
};
extern FactorTable factorTable;
// False when quib.fkt cannot be opened; a damaged one is a file failure, as at a
// lookup.
bool loadFactorTable();
void resetAllowancesState();
