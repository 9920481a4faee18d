#pragma once

#include <optional>
#include <string>

#include "game/stats/StatisticsSummary.h"

// The statistics popup's texts, "-" for every value that is unknown. The table has a line per unlocked coin
// and then the plants sold, the giants sold and the time played, in three columns: what it is, this run and
// all runs.
namespace statistics_text {

inline constexpr const char* unknown = "-";

struct Table {
    std::string names;
    std::string run;
    std::string all;
};

Table TableOf(const StatisticsSummary& summary);
// "Longest absence paid 01:00:00".
std::string LongestAbsence(const std::optional<double>& seconds);
// Newest first, a line each: "Sun +1.90億 in 00:30:54"; "-" when there is none.
std::string Ascensions(const Statistics& record);

}  // namespace statistics_text
