#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/math/BigInteger.h"
#include "game/core/ActionCall.h"
#include "game/progress/FlagHandle.h"

// One tier of an achievement: a threshold on the followed flag's lifetime total and what claiming it gives.
// A claim is recorded in a flag of its own, "<flagID><achieveScore>Achievement", whose lifetime total then
// stays 1 for good, so it outlives restarts and both ascensions.
class Achieve {
public:
    Achieve() = default;
    Achieve(const engine::BigInteger& _achieveScore, ActionList _defaultReward);

    std::string achieveScore;  // decimal text; emptied when it does not parse
    ActionList reward;         // what claiming this tier gives
    bool achieved = false;     // the followed flag's lifetime total has reached the threshold
    bool IsClaimed = false;    // rebuilt from the claim flag at every load
    FlagHandle flag;           // the claim flag, resolved at load

    // The threshold. A text that does not parse reads as 0 and is replaced by the empty text, which also
    // changes the id of the claim flag the tier uses from then on.
    engine::BigInteger AchieveScore();
    // Forgets `achieved`, finds the claim flag of this tier of `flagID` and takes the claim from it.
    void Loaded(const std::string& flagID);
    bool CanClaim() const { return !IsClaimed && achieved; }
    // Marks the claim, sets the claim flag to 1 and runs the reward. False, doing nothing, unless CanClaim.
    bool TryClaim();
};

// Follows one flag and pays a reward each time its lifetime total passes the next tier; progress survives
// both ascensions because only the lifetime total counts. A designer asset that outlives the game scene: the
// game manager loads it at every start of the scene, once the save is read.
class Achievement {
public:
    Achievement() = default;
    // As designers build one in the editor: the tiers come from the generator, and each claim shows 5.
    Achievement(std::string _title, std::string _icon, std::string _flagID, std::int32_t _defaultAchieveScore,
                std::int32_t _achieveFrequency, std::int32_t _achieveTimes, ActionList _defaultReward);
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    // Designer fields.
    std::string title;  // shown once the achievement is unlocked
    std::string icon;   // sprite of the list row
    std::string flagID;
    std::vector<Achieve> achieve;          // the tiers; in ascending order once loaded
    std::int32_t defaultAchieveScore = 0;  // first threshold, for the tier generator
    std::int32_t achieveFrequency = 0;     // ratio between thresholds, for the tier generator
    std::int32_t achieveTimes = 0;         // number of tiers, for the tier generator
    ActionList defaultReward;              // the reward of every generated tier
    std::int32_t rewardAmount = 5;         // diamonds the list shows beside a claim; 0 shows 5

    // Run-time fields, rebuilt at every load.
    bool IsUnlocked = false;  // the followed flag's lifetime total has been seen above 0
    engine::CallbackList<> UnlockUpdate;
    engine::CallbackList<bool>
        CurrentAchieveUpdate;  // after each flag update: can the current tier be claimed
    FlagHandle Flag;           // the followed flag

    const std::string& Title() const { return title; }
    const std::string& Icon() const { return icon; }

    // The first unclaimed tier; nullptr once every tier is claimed. Tiers are claimed in list order.
    Achieve* CurrentAchieve();
    const Achieve* CurrentAchieve() const;

    // After the save is read: sorts the tiers by threshold, rebuilds which are achieved and claimed, starts
    // locked, then follows the flag and takes its present value at once.
    void Loaded();
    // Claims the current tier; false when there is none or it cannot be claimed yet.
    bool ClaimFirst();
    bool IsCurrentAchieveCanClaim() const;
    std::int32_t GetRewardAmount() const { return rewardAmount == 0 ? 5 : rewardAmount; }
    // The tier generator: thresholds defaultAchieveScore x achieveFrequency^k for k below achieveTimes, each
    // paying defaultReward, in place of the tiers there were.
    void CreateAchieveListOnEditor();

    // Told by the followed flag; the argument is not used, the lifetime total is read instead.
    void OnFlagUpdate(const engine::BigInteger& ignored);
    void CheckFlag();

private:
    engine::BigInteger LifetimeTotal() const;
};
