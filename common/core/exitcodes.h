// The exit codes of the programs: a normal end and an abort (break, fatal file
// error, critical error), after which the result is undefined.
#pragma once

inline constexpr int exitNormal = 0;
inline constexpr int exitAborted = 3;
