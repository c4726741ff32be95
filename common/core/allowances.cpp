// Per diem, overnight flat allowance, km money and the grand totals of a report.
// The formulas keep their order of operations and the 32-bit factors of quib.fkt,
// so every amount comes out to the cent as it always has: only the partial days are
// rounded down to whole DM, full days and meal deductions are not rounded at all.
#include "core/allowances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/parse.h"
#include "core/settings.h"

TripFigures trip;
Amounts amounts;
FactorTable factorTable;

namespace {

constexpr double hoursPerDay = 24.0;
constexpr double breakfastShare = 0.15;  // of the full-day rate, per breakfast
constexpr double mainMealShare = 0.3;    // of the full-day rate, per lunch or dinner
constexpr double vatBase = 100.0;
constexpr int factorFileSlot = 2;        // slot 0 may hold the annual file being read

// The rates and meal counts of a stretch as numbers (a text that is not one gives 0).
struct StretchFigures {
    double rate = 0, overnightRate = 0, vatRate = 0, breakfasts = 0, mainMeals = 0;
};

// Those of the stretches in use, each field read once for the whole computation.
using TripStretches = std::array<StretchFigures, stretchCount>;

TripStretches readStretchFigures() {
    TripStretches figures{};
    for (int i = 0; i <= trip.extraCountries; ++i) {
        const Stretch& stretch = report.stretches[i];
        figures[std::size_t(i)] = {textToDouble(stretch.perDiemRate), textToDouble(stretch.overnightRate),
                                   textToDouble(stretch.countryVatRate), textToDouble(stretch.breakfasts),
                                   textToDouble(stretch.mainMeals)};
    }
    return figures;
}

double vatContained(double gross, double rate) { return rate * gross / (vatBase + rate); }

// The numbers of quib.fkt, each read into a 32-bit float, up to the first text that
// is not a number. A file without any number, or with a share outside 0 to 1, is
// damaged: it would make the per diem vanish or turn the totals into "inf" and "nan".
std::vector<float> readFactorFile() {
    openDataFile("fkt", "r", OnFailure::reportIt, factorFileSlot);
    std::FILE* file = openFiles.slot[factorFileSlot];
    std::vector<float> factors;
    bool inRange = true;
    for (float factor = 0.0f; std::fscanf(file, "%f", &factor) == 1;) {
        inRange = inRange && factor >= 0.0f && factor <= 1.0f;
        factors.push_back(factor);
    }
    closeDataFile(factorFileSlot);
    if (factors.empty() || !inRange) reportFileFailure("quib.fkt"_cp);
    return factors;
}

// A partial day: its share of the rate, in whole DM rounded down.
double partialDay(double hours, double rate) { return std::floor(factorLookup(hours) * rate); }

// Meal deductions of a stretch in the several-countries case.
double lessMeals(double perDiem, const StretchFigures& s) {
    return perDiem - breakfastShare * s.rate * s.breakfasts - mainMealShare * s.rate * s.mainMeals;
}

int dayNumberOf(const char* dayMonth) {
    return storedDayOfYear(dayMonth, dateFormInUse());
}

double hoursOf(const char* time) { return storedTimeInHours(time); }

int countExpenseLines() {
    int count = 0;
    while (count < expenseRowCount && !isBlankText(report.expenses[count].expenseText)) ++count;
    return count;
}

// One-day, same-day and single-country trips: everything is earned in stretch 0.
void setPerDiemOfDepartureCountry(double perDiem, const StretchFigures& s) {
    perDiem += s.rate * s.breakfasts * -breakfastShare + s.rate * s.mainMeals * -mainMealShare;
    amounts.perDiem[0] = amounts.perDiemTotal = perDiem;
    amounts.vatRate[0] = s.vatRate;
    amounts.perDiemVat[0] = amounts.perDiemVatTotal = vatContained(perDiem, s.vatRate);
}

// Several countries: a new country starts at 00.00 of its first day, so only the
// departure and the return day are partial days.
void setPerDiemOfEachCountry(const TripStretches& figures) {
    const int z = trip.extraCountries;
    for (int i = 0; i <= z; ++i) {
        const StretchFigures& s = figures[std::size_t(i)];
        double perDiem = 0;
        if (i == 0)
            perDiem = partialDay(hoursPerDay - trip.departureHours, s.rate) +
                      (trip.startDay[1] - trip.startDay[0] - 1) * s.rate;
        else if (i < z)
            perDiem = (trip.startDay[i + 1] - trip.startDay[i]) * s.rate;
        else
            perDiem = (trip.returnDay - trip.startDay[z]) * s.rate + partialDay(trip.returnHours, s.rate);
        amounts.perDiem[i] = lessMeals(perDiem, s);
        amounts.vatRate[i] = s.vatRate;
        amounts.perDiemVat[i] = vatContained(amounts.perDiem[i], s.vatRate);
        amounts.perDiemTotal += amounts.perDiem[i];
        amounts.perDiemVatTotal += amounts.perDiemVat[i];
    }
}

void computePerDiem(const TripStretches& figures) {
    const StretchFigures& first = figures[0];
    const double rate = first.rate;
    if (report.oneDayTrip[0] == 'j')
        setPerDiemOfDepartureCountry(partialDay(hoursPerDay - trip.departureHours + trip.returnHours, rate), first);
    else if (trip.returnDay == trip.startDay[0])
        setPerDiemOfDepartureCountry(partialDay(trip.returnHours - trip.departureHours, rate), first);
    else if (trip.extraCountries == 0)
        setPerDiemOfDepartureCountry(partialDay(hoursPerDay - trip.departureHours, rate) +
                                         (trip.returnDay - trip.startDay[0] - 1) * rate +
                                         partialDay(trip.returnHours, rate),
                                     first);
    else
        setPerDiemOfEachCountry(figures);
}

// The nights of each stretch up to the start of the next one (or the return), at
// the VAT rate the per diem left for the stretch.
void computeOvernightAllowance(const TripStretches& figures) {
    if (report.overnightAllowance[0] != 'j') return;
    const int z = trip.extraCountries;
    for (int i = 0; i <= z; ++i) {
        const int nights = (i < z ? trip.startDay[i + 1] : trip.returnDay) - trip.startDay[i];
        amounts.overnight[i] = nights * figures[std::size_t(i)].overnightRate;
        amounts.overnightVat[i] = vatContained(amounts.overnight[i], amounts.vatRate[i]);
        amounts.overnightTotal += amounts.overnight[i];
        amounts.overnightVatTotal += amounts.overnightVat[i];
    }
}

void computeKmMoney() {
    if (!settings.routeAndMileage) return;
    amounts.kmVatRate = textToDouble(report.kmVatRate);
    amounts.kmGross = textToDouble(report.kmRate) * (textToDouble(report.kmAtReturn) - textToDouble(report.kmAtDeparture));
    amounts.kmVat = vatContained(amounts.kmGross, amounts.kmVatRate);
}

}  // namespace

void deriveTripFigures() {
    trip = TripFigures{};
    while (trip.extraCountries < stretchCount - 1 && !isBlankText(report.stretches[trip.extraCountries + 1].country))
        ++trip.extraCountries;
    for (int i = 0; i <= trip.extraCountries; ++i) trip.startDay[i] = dayNumberOf(report.stretches[i].startDate);
    trip.returnDay = dayNumberOf(report.returnDate);
    trip.departureHours = hoursOf(report.departureTime);
    trip.returnHours = hoursOf(report.returnTime);
    trip.expenseLineCount = countExpenseLines();
}

double factorLookup(double hours) {
    // Hours outside any trip (only damaged texts give them) are kept in int range.
    const int k = int(std::ceil(std::fmax(-1.0, std::fmin(hours, 1000.0))));
    std::vector<float> read;
    const std::vector<float>& factors = factorTable.loaded ? factorTable.factors : (read = readFactorFile());
    // Fewer numbers than hours repeat the last one.
    if (k < 0) return 0.0;
    return factors[std::min(std::size_t(k), factors.size() - 1)];
}

void computeAllowances() {
    amounts = Amounts{};
    deriveTripFigures();
    const TripStretches figures = readStretchFigures();
    computePerDiem(figures);
    computeOvernightAllowance(figures);
    computeKmMoney();
}

void computeTotals() {
    trip.expenseLineCount = countExpenseLines();
    amounts.expenseGrossSum = amounts.expenseVatSum = 0.0;
    for (int i = 0; i < expenseRowCount; ++i) {
        const bool inUse = i < trip.expenseLineCount;
        amounts.expenseGross[i] = inUse ? textToDouble(report.expenses[i].grossAmount) : 0.0;
        amounts.expenseVatRate[i] = inUse ? textToDouble(report.expenses[i].expenseVatRate) : 0.0;
        amounts.expenseVat[i] = inUse ? vatContained(amounts.expenseGross[i], amounts.expenseVatRate[i]) : 0.0;
        amounts.expenseGrossSum += amounts.expenseGross[i];
        amounts.expenseVatSum += amounts.expenseVat[i];
    }
    report.totalGross = amounts.expenseGrossSum + amounts.kmGross + amounts.overnightTotal + amounts.perDiemTotal;
    report.totalVat = amounts.expenseVatSum + amounts.kmVat + amounts.overnightVatTotal + amounts.perDiemVatTotal;
}

bool loadFactorTable() {
    factorTable = FactorTable{};
    if (openDataFile("fkt", "r", OnFailure::returnIt, factorFileSlot) != 0) return false;
    closeDataFile(factorFileSlot);
    factorTable.factors = readFactorFile();
    factorTable.loaded = true;
    return true;
}

void resetAllowancesState() {
    trip = TripFigures{};
    amounts = Amounts{};
    factorTable = FactorTable{};
}

void zeroPerDiem() {
    for (int i = 0; i < stretchCount; ++i) {
        amounts.perDiem[i] = amounts.perDiemVat[i] = 0.0;
        report.stretches[i].breakfasts[0] = report.stretches[i].mainMeals[0] = '\0';
    }
    amounts.perDiemTotal = amounts.perDiemVatTotal = 0.0;
}

void computeReportFigures() {
    computeAllowances();
    if (report.perDiemZeroed[0] == 'j') zeroPerDiem();
    computeTotals();
}
