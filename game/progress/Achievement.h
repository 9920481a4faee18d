#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ActionCall.h"

// One tier of an achievement: a threshold on the followed flag's lifetime total and what claiming it gives.
struct Achieve {
    std::string achieveScore;  // decimal text
    ActionList reward;
};

// Follows one flag and pays a reward each time its lifetime total passes the next tier. The designer record;
// claiming and the badge come with the achievement screen.
class Achievement {
public:
    std::string title;
    std::string icon;
    std::string flagID;
    std::vector<Achieve> achieve;
    std::int32_t defaultAchieveScore = 0;  // first threshold, for the tier generator
    std::int32_t achieveFrequency = 0;     // ratio between thresholds, for the tier generator
    std::int32_t achieveTimes = 0;         // number of tiers, for the tier generator
    ActionList defaultReward;
    std::int32_t rewardAmount = 5;
};
