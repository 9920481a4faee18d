#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/math/BigInteger.h"
#include "game/core/RunRecords.h"

// The game's invariants, checked after every frame of a storm run. Each rule looks at the run's coins
// and stores and at the counts the game keeps of what it granted and paid (InvariantCounts):
//   levelAboveMax    no store above its maximum level (a switch may stand at On, above it)
//   coinBelowZero    no balance below zero
//   ledger           every balance equal to its coin's ledger (loads and resets, plus credits, less debits)
//   diamondPrice     the diamonds debited equal the prices of the purchases that took them, each within
//                    diamondLagFrames of the other (a debit settles a frame or so after its grant)
//   ascensionReward  at most one ascension started and one reward paid in one scene
//   absencePayout    at most one payout per absence
//   dailyReward      one daily payout per claim, and none within a day of the one before
// A rule broken for one subject (a store, a coin) counts once until it holds again; the counted rules (the
// last three) count each repeat. The first listedPerRule violations of each rule are kept, and the number of
// all of them by rule.
class InvariantCheck {
public:
    struct Violation {
        double second = 0;
        std::string rule;
        std::string detail;
    };
    static constexpr int listedPerRule = 8;
    static constexpr std::size_t diamondLagFrames = 30;

    explicit InvariantCheck(const RunRecords& records) : records(records) {}

    void CountTap() { ++taps; }
    // Checks every rule; `second` is the game time the frame ended at.
    void AfterFrame(double second);

    std::int64_t Frames() const { return frames; }
    std::int64_t Taps() const { return taps; }
    std::int64_t ViolationCount() const { return violationCount; }
    const std::vector<Violation>& Listed() const { return listed; }
    // {frames, taps, violationCount, violationsByRule: {rule: count}, violations: [{second, rule, detail}]}
    nlohmann::ordered_json ToJson() const;

private:
    struct Finding {
        std::string rule;
        std::string subject;  // what is broken; a finding seen at the last check is not counted again
        std::string detail;
    };
    struct DiamondTotals {
        engine::BigInteger priced;
        engine::BigInteger debited;
    };

    void CheckLevels(std::vector<Finding>& findings) const;
    void CheckCoins(std::vector<Finding>& findings) const;
    void CheckDiamondPrices(std::vector<Finding>& findings);
    static void CheckCounts(std::vector<Finding>& findings);
    void Count(double second, const std::vector<Finding>& findings);

    const RunRecords& records;
    std::int64_t frames = 0;
    std::int64_t taps = 0;
    std::int64_t violationCount = 0;
    std::vector<Violation> listed;
    std::map<std::string, int> violationsByRule;
    std::set<std::string> brokenAtLastCheck;   // rule and subject of each finding of the last check
    std::deque<DiamondTotals> diamondHistory;  // the last diamondLagFrames checks, oldest first
};
