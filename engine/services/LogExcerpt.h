#pragma once

#include <string>
#include <string_view>

namespace engine {

// A value as a log line may show it: as it is when it is short, else its first characters, "…" and its
// length ("12345678901234567890… (5000 digits)"). A save may hold numbers of many thousand digits, and a
// line that repeats them whole buries what it says.
std::string LogExcerpt(std::string_view text);

}  // namespace engine
