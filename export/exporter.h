// One export run: the data files of the current directory read, every record of
// the annual file checked, computed and written in the chosen form; damaged records
// named and skipped.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

#include "export/options.h"

// Writes the export to `out` and the messages (German, UTF-8, one a line) to
// `messages`. `now` is the time of the export (the booking batch records it).
// Returns the exit code.
int exportAnnualFile(const ExportOptions& options, std::FILE* out, std::string& messages, const std::tm& now);
