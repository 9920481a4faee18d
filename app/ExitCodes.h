#pragma once

// How a run of the game ends, for the scripts that start it (the README's table). The designer commands say
// their own (`validate`: 1 when the catalogue has problems).
namespace exit_code {

inline constexpr int ok = 0;
inline constexpr int reportNotWritten = 1;
inline constexpr int usageOrDataError = 2;  // a wrong argument, a catalogue with problems, no shipped data
inline constexpr int progressNotSaved = 3;  // wins over reportNotWritten
// A headless run ended at its --kill-at second, as a killed process would: no save, no report, no final dump.
inline constexpr int killed = 4;
// A storm run found a broken invariant (listed in its report and on stderr); wins over reportNotWritten,
// and progressNotSaved wins over it.
inline constexpr int invariantViolated = 5;

}  // namespace exit_code
