#pragma once

#include <string>

// A span of time as hours, minutes and seconds, "HH:MM:SS", each part at least two digits; the hours are
// not capped ("100:00:00"). The fraction of a second is dropped; a negative span shows as "00:00:00".
std::string DurationText(double seconds);

// A span that may be long, such as a time away: under two days as DurationText; from two days on, the whole
// days first, "3 days 04:05:06", so that a week away does not read as "172:00:00".
std::string LongDurationText(double seconds);
