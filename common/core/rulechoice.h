// Which law a trip is computed by. The package knows two rule sets: the DM rules of
// 1996 (quib.lnd, quib.fkt, VAT in the flat amounts) and the rules in force from
// 1 Jan 2020 on, in EUR (core/todaysrules.h). The data file quib.reg chooses: absent
// or "DM", every trip takes the 1996 rules; "EUR", a trip departing from 2020 on
// takes today's rules, one before 2002 the 1996 rules, and one of 2002 to 2019 has
// no rules in the package. A report carries the set it was entered under
// (followsTodaysRules of core/report.h), so a saved report is always computed the
// same way, whatever quib.reg says later.
#pragma once

#include "core/report.h"

enum class RuleChoice { dm, eur };
enum class YearRules { dm1996, today, none };

// The first line of quib.reg: absent, "DM" or "EUR" (any case, blanks around it);
// anything else is the file failure naming quib.reg.
RuleChoice readRuleChoice();

// The rules a trip departing in `year` takes under the choice.
YearRules rulesOfYear(RuleChoice choice, long year);

// The first and last year without rules under "EUR".
inline constexpr long firstYearWithoutRules = 2002, lastYearWithoutRules = 2019;

// The fixed rate at which DM turned into EUR.
inline constexpr double dmPerEuro = 1.95583;
// An amount of the currency `from` in the currency of a list or export `to`.
double convertAmount(double amount, bool fromEuro, bool toEuro);
