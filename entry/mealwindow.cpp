// The meal window of page 1: one line a day of the route, three marks a line, the
// marks kept in the report's mealMarks (one digit a day from the departure day).
#include "entry/meals.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/rules.h"
#include "core/todaysrules.h"
#include "entry/state.h"
#include "ui/abort.h"
#include "ui/help.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace {

constexpr int boxRow = 8, boxColumn = 3, boxWidth = 73, boxHeight = 14;
constexpr int saveBuffer = 3;  // 1 is the help page's and the messages', 2 the abort dialog's
constexpr int titleRow = 9, headRow = 10, firstDayRow = 11, shownDays = 10;
constexpr int dayColumn = 5, countryColumn = 19;
constexpr int mealsPerDay = 3;
constexpr int markColumns[mealsPerDay] = {46, 58, 69};
constexpr int markBits[mealsPerDay] = {breakfastMark, lunchMark, dinnerMark};
constexpr int helpNumber = 425;
constexpr int summaryRow = 14, summaryColumn = 19;
constexpr const char* weekdayShort[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

struct MealWindow {
    std::vector<TripDay> days;
    int top = 0;  // the first day shown
};

std::vector<TripDay> daysOfRoute() {
    return daysOfTrip(textToInteger(currentReport.year), entry.trip, germanDateForm());
}

// The marks of the days, taken over by date from the days they were set for.
void alignMarks(const std::vector<TripDay>& days) {
    std::string marks(days.size(), '0');
    for (std::size_t i = 0; i < days.size(); ++i)
        marks[i] = char('0' + mealMarkOf(currentReport, int(days[i].civilDay - entry.mealMarksFrom)));
    storeText(currentReport.mealMarks, marks);
    entry.mealMarksFrom = days.empty() ? 0 : days.front().civilDay;
}

bool hasMeal(int day, int meal) { return (mealMarkOf(currentReport, day) & markBits[meal]) != 0; }

void setMeal(int day, int meal, bool given) {
    const int mark = mealMarkOf(currentReport, day);
    currentReport.mealMarks[day] = char('0' + (given ? mark | markBits[meal] : mark & ~markBits[meal]));
}

// "Mo 04.01.27": the weekday and the date with the digits of its own year.
std::string dateOfDay(const TripDay& day) {
    const char digits[3] = {char('0' + day.year % 100 / 10), char('0' + day.year % 10), '\0'};
    const std::string dayMonth = day.dayMonth;
    return std::string(weekdayShort[day.weekday]) + " " +
           (germanDateForm() ? dayMonth + digits : std::string(digits) + "-" + dayMonth);
}

void showDayLine(const MealWindow& window, int day) {
    const int row = firstDayRow + day - window.top;
    blankCells(row, boxColumn + 1, boxWidth - 1, colours.box);
    if (day >= int(window.days.size())) return;
    const TripDay& shown = window.days[std::size_t(day)];
    putText(row, dayColumn, dateOfDay(shown), colours.box);
    putText(row, countryColumn, fieldText(currentReport.stretches[shown.stretch].country), colours.box);
    for (int meal = 0; meal < mealsPerDay; ++meal)
        putText(row, markColumns[meal], hasMeal(day, meal) ? "j" : "n", colours.input);
}

// The place of the days shown among all on the lower frame: " Tag   3 bis  12 von  20 ".
void showPlace(const MealWindow& window) {
    const int count = int(window.days.size());
    if (count <= shownDays) return;
    char place[64];
    std::snprintf(place, sizeof place, " Tag %3d bis %3d von %3d ", window.top + 1, window.top + shownDays, count);
    putText(boxRow + boxHeight - 1, boxColumn + boxWidth - 2 - int(std::strlen(place)), place, colours.box);
}

void showDays(const MealWindow& window) {
    for (int day = window.top; day < window.top + shownDays; ++day) showDayLine(window, day);
    showPlace(window);
}

void drawWindow(MealWindow& window) {
    drawBox(boxRow, boxColumn, boxWidth, boxHeight, saveBuffer, colours.box);
    putText(titleRow, dayColumn, "Vom Arbeitgeber gestellte Mahlzeiten (j/n)", colours.box);
    putText(headRow, dayColumn, "Tag", colours.box);
    putText(headRow, countryColumn, "Land", colours.box);
    putText(headRow, markColumns[0] - 4, "Frühstück"_cp, colours.box);
    putText(headRow, markColumns[1] - 5, "Mittagessen", colours.box);
    putText(headRow, markColumns[2] - 4, "Abendessen", colours.box);
    showDays(window);
    clearPromptLine();
    putText(23, 2, "j = gestellt, n = nicht     CURSOR AUF zurück     F3 wie die letzte Reise"_cp,
            colours.prompt);
}

// The day in sight: the list scrolls when it is above or below the lines shown.
void scrollTo(MealWindow& window, int day) {
    const int top = std::clamp(window.top, day - shownDays + 1, day);
    if (top == window.top) return;
    window.top = top;
    showDays(window);
}

// F3: the mark of the same meal on the same date in the last saved report.
void recallMark(const MealWindow& window, int day, int meal, int row) {
    const std::vector<TripDay> lastDays =
        daysFrom(textToInteger(lastInputs.year), lastInputs.stretches[0].startDate,
                 int(strnlen(lastInputs.mealMarks, sizeof lastInputs.mealMarks)), germanDateForm());
    for (std::size_t last = 0; last < lastDays.size(); ++last) {
        if (lastDays[last].civilDay != window.days[std::size_t(day)].civilDay) continue;
        const bool given = (mealMarkOf(lastInputs, int(last)) & markBits[meal]) != 0;
        putText(row, markColumns[meal], given ? "j" : "n", colours.menu);
    }
}

// Enter on a mark: "j" or "n", a blank meaning "n". False after the message.
bool acceptMark(int day, int meal, int row) {
    const char typed = char(std::tolower(static_cast<unsigned char>(lineEdit.inputBuffer[0])));
    const char answer = typed == ' ' || typed == '\0' ? 'n' : typed;
    if (answer != 'j' && answer != 'n') {
        showMessage("Nur \"j\" oder \"n\" möglich"_cp, MessagePlace::top);
        return false;
    }
    setMeal(day, meal, answer == 'j');
    putText(row, markColumns[meal], answer == 'j' ? "j" : "n", colours.input);
    return true;
}

// Goes from mark to mark; true past the last one, false back before the first.
bool answerMarks(MealWindow& window) {
    const int marks = int(window.days.size()) * mealsPerDay;
    for (int field = 0; field < marks;) {
        const int day = field / mealsPerDay, meal = field % mealsPerDay;
        scrollTo(window, day);
        const int row = firstDayRow + day - window.top;
        switch (inputField(row, markColumns[meal], 1)) {
        case fieldKey::escape: offerAbort(); break;
        case fieldKey::f1: showHelpPage(helpNumber, rulesOf(currentReport).helpMark); break;
        case fieldKey::f3: recallMark(window, day, meal, row); break;
        case fieldKey::up:
            putText(row, markColumns[meal], hasMeal(day, meal) ? "j" : "n", colours.input);
            if (field == 0) return false;
            --field;
            break;
        case fieldKey::enter:
            if (acceptMark(day, meal, row)) ++field;
            break;
        default: break;
        }
    }
    return true;
}

}  // namespace

bool runMealWindow() {
    MealWindow window{daysOfRoute()};
    alignMarks(window.days);
    drawWindow(window);
    const bool complete = answerMarks(window);
    restoreArea(saveBuffer);
    clearPromptLine();
    showMealMarksSummary();
    return complete;
}

void showMealMarksSummary() {
    int counts[mealsPerDay] = {};
    const int days = int(strnlen(currentReport.mealMarks, sizeof currentReport.mealMarks));
    for (int day = 0; day < days; ++day)
        for (int meal = 0; meal < mealsPerDay; ++meal) counts[meal] += hasMeal(day, meal);
    blankCells(summaryRow, 0, 80, colours.text);
    putText(summaryRow, 1, "Abzug Mahlzeiten:", colours.text);
    putFormatted(summaryRow, summaryColumn, colours.input,
                 "%d x Frühstück, %d x Mittagessen, %d x Abendessen"_cp.data(), counts[0], counts[1], counts[2]);
}

void takeStoredMealMarks(const ReportFigures& figures) {
    if (!holdsMealMarks(currentReport)) {
        storeText(currentReport.mealMarks, countedMealsAsMarks(currentReport, figures));
        for (Stretch& stretch : currentReport.stretches) stretch.breakfasts[0] = stretch.mainMeals[0] = '\0';
    }
    const std::vector<TripDay> days = daysOfTrip(textToInteger(currentReport.year), figures.trip, germanDateForm());
    entry.mealMarksFrom = days.empty() ? 0 : days.front().civilDay;
}
