// The checks of typed day-and-month texts (dd.mm. or mm-dd) and times (hh.mm) with
// their messages, and the day numbers and hours of stored ones. The reading itself
// is core/parse.h's; the results go where the screens take them: the normalised
// text into lineEdit.inputBuffer, the day number or hours into `dates`.
#pragma once

#include "core/calendar.h"

// A typed text is checked and normalised; of a stored text only dayOfYear or
// timeInHours is computed.
enum class TextSource { typed, stored };
// Whether the normalised date is written back over the field being edited.
enum class Redisplay { none, inField };
// 0 when the text was taken, 1 after the message that says why not.
int readDayMonth(char* text, TextSource source, Redisplay redisplay = Redisplay::none);
int dayOfYearToDayMonth(int dayNumber, Redisplay redisplay);
int readTime(char* text, TextSource source);
int validateMonth(const char* text);
