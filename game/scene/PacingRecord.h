#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"

// How one run was paced, in game seconds: the first purchase, when each currency was unlocked, when the Sun
// unlocker was bought, and the longest stretch without anything new to buy before it ("new": a store's first
// purchase in the run; the stretch before the first one counts from 0); also the absences paid, the
// ascensions, and the milestones (each currency unlocked, unlocker bought and ascension, in order). The
// pacing recorder fills it; the headless report prints it.
struct PacingRecord {
    struct Absence {
        double at = 0;
        std::int32_t seconds = 0;
        bool capped = false;
        std::int32_t boosted = 0;  // seconds of it under the price boost
        std::int32_t effective = 0;
        std::vector<std::pair<CoinType, engine::BigInteger>> paid;
    };
    struct Milestone {
        enum class Event { Unlock, Unlocker, Ascension };
        double second = 0;
        Event event = Event::Unlock;
        CoinType coin = CoinType::Green;
        engine::BigInteger reward;  // ascensions only
    };
    std::vector<Absence> absences;
    std::vector<Milestone> milestones;

    std::optional<double> firstPurchase;
    std::vector<std::pair<CoinType, double>> coinUnlocked;  // in the order of their unlock
    std::optional<double> sunUnlocker;
    double lastNew = 0;  // the latest first purchase, or the run's start
    double longestWait = 0;
    double longestWaitEndsAt = 0;
    std::set<std::string> bought;                                // the stores bought in this run
    std::vector<std::pair<std::string, double>> firstPurchases;  // in the order they were bought

    static constexpr const char* sunUnlockerID = "SunCoinUnlocker";

    // A store's first purchase in the run; a later call for the same store changes nothing.
    void RecordFirstPurchase(const std::string& storeId, double at);
    // A currency found unlocked; only its first unlock is kept.
    void RecordUnlock(CoinType type, double at);
    // The longest wait, counting the stretch still open at `end` unless the Sun unlocker was bought.
    std::pair<double, double> LongestWaitUntil(double end) const;
    // The report's "pacing" object for a run that ended at `end`, in seconds rounded to 0.1.
    nlohmann::ordered_json ToJson(double end) const;
    // The report's "offline", "ascensions" and "milestones".
    nlohmann::ordered_json AbsencesJson() const;
    nlohmann::ordered_json AscensionsJson() const;
    nlohmann::ordered_json MilestonesJson() const;

private:
    void CloseWait(double at);
};
