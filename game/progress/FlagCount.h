#pragma once

#include <memory>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/math/BigInteger.h"
#include "game/progress/AscensionType.h"
#include "game/progress/FlagHandle.h"

// A designer-set threshold on one flag: reached when the chosen value of the flag (type Default: the current
// value, Sun / Earth: those snapshots, Achieved: the lifetime total) is at least `score`.
class FlagCount {
public:
    std::string id;              // the flag to test
    std::string score;           // the threshold, decimal text
    engine::BigInteger integer;  // `score` parsed, refreshed on each test
    AscensionType type = AscensionType::Default;
    engine::CallbackList<> Achieved;  // told once when the threshold is reached (after Setup)
    FlagHandle flag;                  // the flag with `id`, resolved on first use

    // False, logging "This string cant parse to BigInteger", when `score` does not parse; false for an empty
    // id.
    bool IsAchieved();
    void Setup(const engine::Callback<>& action);
    void CallBack(const engine::BigInteger& ignored);

private:
    std::shared_ptr<Flag> ResolvedFlag();
};
