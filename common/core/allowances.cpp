// Per diem, overnight flat allowance and km money of a report under the 1996 rules.
// The formulas keep their order of operations and the 32-bit factors of quib.fkt,
// so every amount comes out to the cent as it always has: only the partial days are
// rounded down to whole DM, full days and meal deductions are not rounded at all.
#include "core/allowances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "console/cp437.h"
#include "core/datafiles.h"
#include "core/numbers.h"
#include "core/settings.h"

namespace {

constexpr double hoursPerDay = 24.0;
constexpr double breakfastShare = 0.15;  // of the full-day rate, per breakfast
constexpr double mainMealShare = 0.3;    // of the full-day rate, per lunch or dinner
constexpr int factorFileSlot = 2;        // slot 0 may hold the annual file being read

// The rates and meal counts of a stretch as numbers (a text that is not one gives 0).
struct StretchFigures {
    double rate = 0, overnightRate = 0, vatRate = 0, breakfasts = 0, mainMeals = 0;
};

// Those of the stretches in use, each field read once for the whole computation.
using TripStretches = std::array<StretchFigures, stretchCount>;

// One report's computation: what it is worked out from and where the amounts go.
struct Computation {
    const TravelReport& report;
    const TripFigures& trip;
    const FactorTable& factors;
    Amounts& amounts;
};

TripStretches readStretchFigures(const Computation& c) {
    TripStretches figures{};
    for (int i = 0; i <= c.trip.extraCountries; ++i) {
        const Stretch& stretch = c.report.stretches[i];
        figures[std::size_t(i)] = {textToDouble(stretch.perDiemRate), textToDouble(stretch.overnightRate),
                                   textToDouble(stretch.countryVatRate), textToDouble(stretch.breakfasts),
                                   textToDouble(stretch.mainMeals)};
    }
    return figures;
}

// A partial day: its share of the rate, in whole DM rounded down.
double partialDay(const Computation& c, double hours, double rate) {
    return std::floor(factorLookup(c.factors, hours) * rate);
}

// Meal deductions of a stretch in the several-countries case.
double lessMeals(double perDiem, const StretchFigures& s) {
    return perDiem - breakfastShare * s.rate * s.breakfasts - mainMealShare * s.rate * s.mainMeals;
}

// One-day, same-day and single-country trips: everything is earned in stretch 0.
void setPerDiemOfDepartureCountry(Computation& c, double perDiem, const StretchFigures& s) {
    Amounts& amounts = c.amounts;
    perDiem += s.rate * s.breakfasts * -breakfastShare + s.rate * s.mainMeals * -mainMealShare;
    amounts.perDiem[0] = amounts.perDiemTotal = perDiem;
    amounts.vatRate[0] = s.vatRate;
    amounts.perDiemVat[0] = amounts.perDiemVatTotal = vatContained(perDiem, s.vatRate);
}

// Several countries: a new country starts at 00.00 of its first day, so only the
// departure and the return day are partial days.
void setPerDiemOfEachCountry(Computation& c, const TripStretches& figures) {
    const TripFigures& trip = c.trip;
    Amounts& amounts = c.amounts;
    const int z = trip.extraCountries;
    for (int i = 0; i <= z; ++i) {
        const StretchFigures& s = figures[std::size_t(i)];
        double perDiem = 0;
        if (i == 0)
            perDiem = partialDay(c, hoursPerDay - trip.departureHours, s.rate) +
                      (trip.startDay[1] - trip.startDay[0] - 1) * s.rate;
        else if (i < z)
            perDiem = (trip.startDay[i + 1] - trip.startDay[i]) * s.rate;
        else
            perDiem = (trip.returnDay - trip.startDay[z]) * s.rate + partialDay(c, trip.returnHours, s.rate);
        amounts.perDiem[i] = lessMeals(perDiem, s);
        amounts.vatRate[i] = s.vatRate;
        amounts.perDiemVat[i] = vatContained(amounts.perDiem[i], s.vatRate);
        amounts.perDiemTotal += amounts.perDiem[i];
        amounts.perDiemVatTotal += amounts.perDiemVat[i];
    }
}

void computePerDiem(Computation& c, const TripStretches& figures) {
    const TripFigures& trip = c.trip;
    const StretchFigures& first = figures[0];
    const double rate = first.rate;
    if (c.report.oneDayTrip[0] == 'j')
        setPerDiemOfDepartureCountry(c, partialDay(c, hoursPerDay - trip.departureHours + trip.returnHours, rate),
                                     first);
    else if (trip.returnDay == trip.startDay[0])
        setPerDiemOfDepartureCountry(c, partialDay(c, trip.returnHours - trip.departureHours, rate), first);
    else if (trip.extraCountries == 0)
        setPerDiemOfDepartureCountry(c,
                                     partialDay(c, hoursPerDay - trip.departureHours, rate) +
                                         (trip.returnDay - trip.startDay[0] - 1) * rate +
                                         partialDay(c, trip.returnHours, rate),
                                     first);
    else
        setPerDiemOfEachCountry(c, figures);
}

// The nights of each stretch up to the start of the next one (or the return), at
// the VAT rate the per diem left for the stretch.
void computeOvernightAllowance(Computation& c, const TripStretches& figures) {
    if (c.report.overnightAllowance[0] != 'j') return;
    const TripFigures& trip = c.trip;
    Amounts& amounts = c.amounts;
    const int z = trip.extraCountries;
    for (int i = 0; i <= z; ++i) {
        const int nights = (i < z ? trip.startDay[i + 1] : trip.returnDay) - trip.startDay[i];
        amounts.overnight[i] = nights * figures[std::size_t(i)].overnightRate;
        amounts.overnightVat[i] = vatContained(amounts.overnight[i], amounts.vatRate[i]);
        amounts.overnightTotal += amounts.overnight[i];
        amounts.overnightVatTotal += amounts.overnightVat[i];
    }
}

void computeKmMoney(Computation& c, const Settings& configured) {
    if (!configured.routeAndMileage) return;
    const TravelReport& r = c.report;
    Amounts& amounts = c.amounts;
    amounts.kmVatRate = textToDouble(r.kmVatRate);
    amounts.kmGross = textToDouble(r.kmRate) * (textToDouble(r.kmAtReturn) - textToDouble(r.kmAtDeparture));
    amounts.kmVat = vatContained(amounts.kmGross, amounts.kmVatRate);
}

}  // namespace

FactorTable readFactorTable() {
    openDataFile("fkt", "r", OnFailure::reportIt, factorFileSlot);
    std::FILE* file = openFiles.slot[factorFileSlot];
    FactorTable table;
    bool inRange = true;
    for (float factor = 0.0f; std::fscanf(file, "%f", &factor) == 1;) {
        inRange = inRange && factor >= 0.0f && factor <= 1.0f;
        table.factors.push_back(factor);
    }
    closeDataFile(factorFileSlot);
    if (table.factors.empty() || !inRange) reportFileFailure("quib.fkt"_cp);
    return table;
}

double factorLookup(const FactorTable& table, double hours) {
    // Hours outside any trip (only damaged texts give them) are kept in int range.
    const int k = int(std::ceil(std::fmax(-1.0, std::fmin(hours, 1000.0))));
    if (k < 0 || table.factors.empty()) return 0.0;
    return table.factors[std::min(std::size_t(k), table.factors.size() - 1)];
}

Amounts computeAllowances(const TravelReport& report, const TripFigures& trip, const Settings& configured,
                          const FactorTable& factors) {
    Amounts amounts;
    Computation c{report, trip, factors, amounts};
    const TripStretches figures = readStretchFigures(c);
    computePerDiem(c, figures);
    computeOvernightAllowance(c, figures);
    computeKmMoney(c, configured);
    return amounts;
}

void zeroPerDiem(Amounts& amounts) {
    for (int i = 0; i < stretchCount; ++i) amounts.perDiem[i] = amounts.perDiemVat[i] = 0.0;
    amounts.perDiemTotal = amounts.perDiemVatTotal = 0.0;
}
