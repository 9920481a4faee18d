#pragma once

#include <string>

// A span of time as hours, minutes and seconds, "HH:MM:SS", each part at least two digits; the hours are
// not capped ("100:00:00"). The fraction of a second is dropped; a negative span shows as "00:00:00".
std::string DurationText(double seconds);
