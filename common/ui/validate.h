// The checks applied to typed fields. Each returns 0 when the text is accepted
// (possibly rewritten in its normalised form) and 1 when it is rejected, after
// showing its own message.
#pragma once

#include "core/parse.h"
#include "ui/messages.h"

// 1 with "Leere Eingabe nicht möglich" at the bottom when the text is empty or only
// blanks (common/fieldtext.h's isBlankText is the check without a message).
int refuseBlank(const char* text);
// A blank integer field is 0 or refused with the check's message (core/parse.h's
// EmptyInput).
int validatePositiveInteger(char* text, EmptyInput emptyInput);
int validateYear(const char* text);
int validateDecimal(char* text, Sign sign, MessagePlace place);
// Opens the annual file of the current report year for reading into slot 0, as it
// stands (core/sharing.h): 0 when opened; 1 when it is missing (after the message)
// or the user gave up waiting for another program.
int openAnnualFileForReading();
// Whether a new report may go into the annual file of the current report year: its
// first record has the date form of the settings, and the file can be written.
int validateAnnualFileForAppending();
