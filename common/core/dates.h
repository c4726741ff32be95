// Day-and-month texts (dd.mm. or mm-dd) and times (hh.mm): checking, normalising,
// day numbers and hours. The calendar and today's texts are in common/calendar.h.
#pragma once

#include "core/calendar.h"

// A typed text is checked and normalised (the result goes to lineEdit.inputBuffer);
// of a stored text only dayOfYear or timeInHours is computed.
enum class TextSource { typed, stored };
// Whether the normalised date is written back over the field being edited.
enum class Redisplay { none, inField };
int readDayMonth(char* text, TextSource source, Redisplay redisplay = Redisplay::none);
int dayOfYearToDayMonth(int dayNumber, Redisplay redisplay);
int readTime(char* text, TextSource source);
int validateMonth(const char* text);
