// The entry of one report from the empty form (or the handed-over report) to saving
// and printing.
#pragma once

// A new report, or the report of quib.ueb handed over by quibdrp: its flow ends by
// starting quibdrp again.
enum class EntryMode { newReport, handedOver };
void enterReport(EntryMode mode);
