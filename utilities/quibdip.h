// quibdip's start: the common start-up, one job chosen by the argument, then back
// to quibmnp with the same argument.
#pragma once

// The jobs by their argument; every other value runs none.
namespace job {
inline constexpr int settings = 3, addressHeader = 4, explanations = 5, countryList = 6, backup = 7;
}

// The job an argument names: its whole number, as the integer conversion reads it.
int jobOf(const char* argument);
[[noreturn]] void runQuibdip(const char* argument);
