#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/BigInteger.h"
#include "game/progress/AscensionType.h"

// What the player's statistics hold that the save has no field for. Every value may be unknown (nothing):
// the statistics of a save that was made before they were kept, or that was imported, cannot be known.
struct Statistics {
    // A count for the run since the last ascension and for every run.
    template <typename T>
    struct RunAndAll {
        std::optional<T> run;
        std::optional<T> all;

        bool operator==(const RunAndAll&) const = default;
    };

    struct Ascension {
        AscensionType layer = AscensionType::Sun;  // Sun or Earth
        std::string reward;                        // decimal text of the coins it paid
        std::optional<double> seconds;             // the run's time played, unknown for a run not counted

        bool operator==(const Ascension&) const = default;
    };

    static constexpr std::size_t keptAscensions = 100;

    RunAndAll<double> playedSeconds;  // game time while the game scene ran
    RunAndAll<std::int64_t> giantsSold;
    std::optional<double> longestAbsenceSeconds;  // the longest time an absence payment covered
    std::deque<Ascension> ascensions;             // the last ones, oldest first

    // A new game's: every count known and 0.
    static Statistics Zero();

    void AddPlayed(double seconds);
    void CountGiantSold();
    void CountAbsencePaid(double seconds);
    // Keeps the ascension with the run's length, then the run's counts start again at 0, known from now on.
    void CountAscension(AscensionType layer, const engine::BigInteger& reward);

    // The keys of stats.json and of the report, null for what is unknown: "playedSeconds", "giantsSold",
    // "longestAbsenceSeconds", "ascensions".
    nlohmann::ordered_json ToJson() const;

    bool operator==(const Statistics&) const = default;
};
