#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The numbers of a save file's text, read from their JSON text exactly, without going through a double, and
// written the one way the save format has.
namespace save_numbers {

// The integer, when the text is one (digits with an optional minus: no fraction, no exponent) that fits in 32
// signed bits.
std::optional<std::int32_t> Int32FromText(std::string_view text);

// The float nearest to the JSON number, or nothing when the text is not one. Beyond the float range it is the
// largest float of its sign: JSON has no infinities, and a boost that long is as long as a float can say.
std::optional<float> FloatFromText(std::string_view text);

// The shortest text that reads back as the finite `number`, as std::to_chars writes it: fixed or scientific
// notation, whichever is shorter (fixed on a tie), with a signed exponent of at least two digits ("1e+10",
// "0.5", "1e-05"). Written with fmt, since the browser build's library has no floating-point to_chars.
std::string FloatToText(float number);

// The text with the exponent digits of every zero written with an exponent set to 0 ("0e400" becomes
// "0e000"): RapidJSON refuses an exponent past 308 even on a zero, which is a valid JSON number. Every value
// reads the same afterwards and every offset stays where it was.
std::string WithZeroExponentsCleared(std::string_view text);

}  // namespace save_numbers
