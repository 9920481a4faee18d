#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameTypes.h"

// How one run was paced, in game seconds: the first purchase, when each currency was unlocked, when the Sun
// unlocker was bought, and the longest stretch without anything new to buy before it ("new": a store's first
// purchase in the run; the stretch before the first one counts from 0). The pacing recorder fills it; the
// headless report prints it.
struct PacingRecord {
    std::optional<double> firstPurchase;
    std::vector<std::pair<CoinType, double>> coinUnlocked;  // in the order of their unlock
    std::optional<double> sunUnlocker;
    double lastNew = 0;  // the latest first purchase, or the run's start
    double longestWait = 0;
    double longestWaitEndsAt = 0;
    std::set<std::string> bought;  // the stores bought in this run

    static constexpr const char* sunUnlockerID = "SunCoinUnlocker";

    // A store's first purchase in the run; a later call for the same store changes nothing.
    void RecordFirstPurchase(const std::string& storeId, double at);
    // A currency found unlocked; only its first unlock is kept.
    void RecordUnlock(CoinType type, double at);
    // The longest wait, counting the stretch still open at `end` unless the Sun unlocker was bought.
    std::pair<double, double> LongestWaitUntil(double end) const;
    // The report's "pacing" object for a run that ended at `end`, in seconds rounded to 0.1.
    nlohmann::ordered_json ToJson(double end) const;

private:
    void CloseWait(double at);
};
