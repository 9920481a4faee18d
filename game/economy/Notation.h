#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// How amounts are written for the player: the Japanese myriad units of the display form, or one of the
// notations players of other games read. The player's setting picks one for the whole run.
enum class Notation : std::int32_t { Myriad, Short, Scientific, Engineering };

inline constexpr std::array<std::string_view, 4> notationNames{"myriad", "short", "scientific",
                                                               "engineering"};

std::string_view NotationName(Notation notation);
// The exact, case-sensitive name ("short").
std::optional<Notation> ParseNotation(std::string_view name);

// The notation amounts are shown in during this run; myriad until the settings say otherwise. Safe from any
// thread.
Notation DisplayNotation();
void SetDisplayNotation(Notation notation);
