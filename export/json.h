// The JSON form: an array of the reports with their stored fields and derived
// amounts (or of the further expenses), numbers as numbers, amounts in cents
// precision, UTF-8.
#pragma once

#include <string>

#include "export/reportrow.h"

// The text of one array element (without separator), indented for reading.
std::string jsonReport(const ReportRow& row);
std::string jsonExpenses(const ReportRow& row);  // the expenses, one element each, joined by ",\n"
