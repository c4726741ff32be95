// quib.reg and what follows from it for a trip's year.
#include "core/rulechoice.h"

#include <cctype>
#include <string_view>

#include "core/datafiles.h"
#include "core/fieldtext.h"
#include "files/dosfile.h"

namespace {

constexpr long firstYearOfTodaysRules = lastYearWithoutRules + 1;
constexpr std::string_view euro = "EUR";

// The first line without the blanks around it, in capitals.
std::string firstLineOf(std::FILE* file) {
    std::string line;
    for (int c = std::fgetc(file); c != EOF && c != '\n' && c != '\r'; c = std::fgetc(file))
        line += char(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

RuleChoice readRuleChoice() {
    std::FILE* file = platform::openDosFile("quib.reg", "r");
    if (file == nullptr) return RuleChoice::dm;
    const std::string choice = firstLineOf(file);
    std::fclose(file);
    if (choice == "DM") return RuleChoice::dm;
    if (choice == euro) return RuleChoice::eur;
    reportFileFailure("quib.reg");
}

YearRules rulesOfYear(RuleChoice choice, long year) {
    if (choice == RuleChoice::dm || year < firstYearWithoutRules) return YearRules::dm1996;
    return year < firstYearOfTodaysRules ? YearRules::none : YearRules::today;
}

double convertAmount(double amount, bool fromEuro, bool toEuro) {
    if (fromEuro == toEuro) return amount;
    return toEuro ? amount / dmPerEuro : amount * dmPerEuro;
}
