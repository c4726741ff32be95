// The JSON form: an array of the reports with their stored fields and derived
// amounts (or of the further expenses), numbers as numbers, amounts in cents
// precision, UTF-8.
#pragma once

#include <string>

#include "export/reportrow.h"

// The report (or each of its expenses) appended to `out` as the next element of the
// array, indented for reading, after ",\n" (or "\n" for the first element); `elements`
// counts the elements written.
void appendJsonReport(std::string& out, const ReportRow& row, int& elements);
void appendJsonExpenses(std::string& out, const ReportRow& row, int& elements);
