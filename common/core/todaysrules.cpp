// Today's rules worked out in cents, day by day: each day of the trip gets its
// country's amount, then the meals of its stretch cut it, then the days are summed
// per stretch. Nothing is rounded to whole euros.
#include "core/todaysrules.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/ratetables.h"

namespace {

constexpr int minutesPerDay = 24 * 60;
constexpr int longestUnpaidDay = 8 * 60;  // a day of 8 hours or less earns nothing
constexpr long breakfastPercent = 20, mainMealPercent = 40;
constexpr int mainMealsPerDay = 2;

// Days since 1 Jan 1970 of a date of the proleptic Gregorian calendar.
long daysFromCivil(long year, int month, int day) {
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int twoDigits(const char* text) {
    const bool digits = text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
    return digits ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
}

// The day number of a stored date (dd.mm. or mm-dd) counted from 1 January of
// `year`, 1 for that day; 0 for a text that is no date.
int dayNumberIn(long year, const char* date) {
    if (std::strlen(date) < 5 || (date[2] != '.' && date[2] != '-')) return 0;
    const bool german = date[2] == '.';
    const int first = twoDigits(date), second = twoDigits(date + 3);
    const int day = german ? first : second, month = german ? second : first;
    if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
    return int(daysFromCivil(year, month, day) - daysFromCivil(year, 1, 1) + 1);
}

// The date's day number on from `previous`: in the departure year, or, when that
// lies before the day of the date before it, in the next year.
int dayNumberAfter(long year, const char* date, int previous) {
    const int inYear = dayNumberIn(year, date);
    return inYear >= previous || inYear == 0 ? inYear : daysInYear(year) + dayNumberIn(year + 1, date);
}

int minutesOf(const char* time) { return twoDigits(time) * 60 + (time[2] != '\0' ? twoDigits(time + 3) : 0); }

void deriveTodaysTripFigures(const TravelReport& r, long year, TripFigures& trip) {
    trip = TripFigures{};
    while (trip.extraCountries < stretchCount - 1 && !isBlankText(r.stretches[trip.extraCountries + 1].country))
        ++trip.extraCountries;
    int previous = trip.startDay[0] = dayNumberIn(year, r.stretches[0].startDate);
    for (int i = 1; i <= trip.extraCountries; ++i)
        previous = trip.startDay[i] = dayNumberAfter(year, r.stretches[i].startDate, previous);
    trip.returnDay = dayNumberAfter(year, r.returnDate, previous);
    trip.departureHours = minutesOf(r.departureTime) / 60.0;
    trip.returnHours = minutesOf(r.returnTime) / 60.0;
    while (trip.expenseLineCount < expenseRowCount && !isBlankText(r.expenses[trip.expenseLineCount].expenseText))
        ++trip.expenseLineCount;
}

int stretchOfDay(const TripFigures& trip, int day) {
    int stretch = 0;
    while (stretch < trip.extraCountries && trip.startDay[stretch + 1] <= day) ++stretch;
    return stretch;
}

// What the computation reads besides the trip figures.
struct TodaysTrip {
    const TravelReport& r;
    const FigureInputs& inputs;
    const TripFigures& trip;
    long year;
};

// The amounts of the day's country from the table of the day's year; nullptr for a
// day abroad in a year without a table.
const CountryRates* ratesOfDay(const TodaysTrip& t, int day) {
    const std::string_view country = fieldText(t.r.stretches[stretchOfDay(t.trip, day)].country);
    if (isHomeCountry(country)) return &domesticRates();
    if (t.inputs.todaysRates == nullptr) return nullptr;
    const RateTable* table = tableOfYear(*t.inputs.todaysRates, yearOfTripDay(t.year, day));
    return table != nullptr ? ratesOfCountry(*table, country) : nullptr;
}

// One day that earns a per diem, and the meals that fall on it.
struct PaidDay {
    int day = 0;
    long amount = 0;   // cents before the meals
    long fullDay = 0;  // cents: the 24-hour amount the meals are shares of
    int breakfasts = 0, mainMeals = 0;
};

PaidDay paidDay(const TodaysTrip& t, int day, bool partial) {
    const CountryRates* rates = ratesOfDay(t, day);
    if (rates == nullptr) return {day};
    return {day, partial ? rates->partialDay : rates->fullDay, rates->fullDay};
}

// The days that earn a per diem: every day of a trip with a night away; of a trip
// without one, the day with the larger share of its hours, when there are more than
// 8 of them.
std::vector<PaidDay> paidDays(const TodaysTrip& t) {
    const TripFigures& trip = t.trip;
    const int departureMinutes = minutesOf(t.r.departureTime), returnMinutes = minutesOf(t.r.returnTime);
    if (t.r.oneDayTrip[0] == 'j' || trip.returnDay == trip.startDay[0]) {
        const bool sameDay = trip.returnDay == trip.startDay[0];
        const int firstDayMinutes = sameDay ? returnMinutes - departureMinutes : minutesPerDay - departureMinutes;
        const int lastDayMinutes = sameDay ? 0 : returnMinutes;
        if (firstDayMinutes + lastDayMinutes <= longestUnpaidDay) return {};
        return {paidDay(t, firstDayMinutes >= lastDayMinutes ? trip.startDay[0] : trip.returnDay, true)};
    }
    std::vector<PaidDay> days;
    for (int day = trip.startDay[0]; day <= trip.returnDay; ++day)
        days.push_back(paidDay(t, day, day == trip.startDay[0] || day == trip.returnDay));
    return days;
}

// Puts `count` meals on the days, one a day in the order given, round after round,
// no day above `perDay`.
void placeMeals(const std::vector<PaidDay*>& order, long count, int perDay, int PaidDay::*meals) {
    for (int round = 0; round < perDay; ++round)
        for (PaidDay* day : order) {
            if (count == 0) return;
            --count;
            ++(day->*meals);
        }
}

// The meals of each stretch on its days: breakfasts from the first morning after a
// night away (the departure day last), lunches and dinners from the stretch's first day.
void placeStretchMeals(const TodaysTrip& t, std::vector<PaidDay>& days) {
    for (int stretch = 0; stretch <= t.trip.extraCountries; ++stretch) {
        std::vector<PaidDay*> ofStretch;
        for (PaidDay& day : days)
            if (stretchOfDay(t.trip, day.day) == stretch) ofStretch.push_back(&day);
        std::vector<PaidDay*> mornings = ofStretch;
        std::stable_partition(mornings.begin(), mornings.end(),
                              [&](const PaidDay* day) { return day->day != t.trip.startDay[0]; });
        placeMeals(mornings, textToInteger(t.r.stretches[stretch].breakfasts), 1, &PaidDay::breakfasts);
        placeMeals(ofStretch, textToInteger(t.r.stretches[stretch].mainMeals), mainMealsPerDay, &PaidDay::mainMeals);
    }
}

long afterMeals(const PaidDay& day) {
    const long percent = breakfastPercent * day.breakfasts + mainMealPercent * day.mainMeals;
    return std::max(0L, day.amount - (day.fullDay * percent + 50) / 100);
}

void computePerDiem(const TodaysTrip& t, Amounts& amounts) {
    std::vector<PaidDay> days = paidDays(t);
    placeStretchMeals(t, days);
    for (const PaidDay& day : days) {
        const double paid = afterMeals(day) / 100.0;
        amounts.perDiem[stretchOfDay(t.trip, day.day)] += paid;
        amounts.perDiemTotal += paid;
    }
}

// Each night in the country of the day before it.
void computeOvernight(const TodaysTrip& t, Amounts& amounts) {
    if (t.r.overnightAllowance[0] != 'j' || t.r.oneDayTrip[0] == 'j') return;
    const bool domesticPaid = t.inputs.settings != nullptr && t.inputs.settings->domesticOvernightAllowance;
    for (int day = t.trip.startDay[0]; day < t.trip.returnDay; ++day) {
        const CountryRates* rates = ratesOfDay(t, day);
        if (rates == nullptr || (rates == &domesticRates() && !domesticPaid)) continue;
        amounts.overnight[stretchOfDay(t.trip, day)] += rates->overnight / 100.0;
        amounts.overnightTotal += rates->overnight / 100.0;
    }
}

void computeKmMoney(const TodaysTrip& t, Amounts& amounts) {
    if (t.inputs.settings == nullptr || !t.inputs.settings->routeAndMileage) return;
    amounts.kmGross = textToDouble(t.r.kmRate) * (textToDouble(t.r.kmAtReturn) - textToDouble(t.r.kmAtDeparture));
}

}  // namespace

int daysInYear(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365; }

long yearOfTripDay(long departureYear, int dayNumber) {
    return dayNumber > daysInYear(departureYear) ? departureYear + 1 : departureYear;
}

void computeTodaysAllowances(const TravelReport& r, const FigureInputs& inputs, TripFigures& trip,
                             Amounts& amounts) {
    const long year = textToInteger(r.year);
    deriveTodaysTripFigures(r, year, trip);
    amounts = Amounts{};
    const TodaysTrip t{r, inputs, trip, year};
    computePerDiem(t, amounts);
    computeOvernight(t, amounts);
    computeKmMoney(t, amounts);
}

long yearWithoutTable(const TravelReport& r, const RateTables& tables) {
    const long year = textToInteger(r.year);
    TripFigures trip;
    deriveTodaysTripFigures(r, year, trip);
    for (int day = trip.startDay[0]; day <= std::max(trip.returnDay, trip.startDay[0]); ++day) {
        const long dayYear = yearOfTripDay(year, day);
        const Stretch& stretch = r.stretches[stretchOfDay(trip, day)];
        if (!isHomeCountry(fieldText(stretch.country)) && tableOfYear(tables, dayYear) == nullptr) return dayYear;
    }
    return 0;
}
