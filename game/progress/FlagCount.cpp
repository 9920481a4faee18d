#include "game/progress/FlagCount.h"

#include "engine/services/Log.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {

constexpr const char* kUnparsableThreshold = "This string cant parse to BigInteger";

BigInteger ChosenValue(const Flag& flag, AscensionType type) {
    switch (type) {
        case AscensionType::Default:
            return flag.Score();
        case AscensionType::Sun:
            return flag.SunScore();
        case AscensionType::Earth:
            return flag.EarthScore();
        case AscensionType::Achieved:
            return flag.AchievedScore();
    }
    return BigInteger();
}

}  // namespace

bool FlagCount::IsAchieved() {
    if (!flag) flag = PlayerData::GetFlag(id);
    const auto threshold = BigInteger::Parse(score);
    if (!threshold) {
        engine::Log::Error(kUnparsableThreshold);
        return false;
    }
    integer = *threshold;
    if (!flag) return false;
    return integer <= ChosenValue(*flag, type);
}

void FlagCount::Setup(const engine::Callback<>& action) {
    const auto threshold = BigInteger::Parse(score);
    if (!threshold) {
        engine::Log::Error(kUnparsableThreshold);
        return;
    }
    integer = *threshold;
    Achieved.Add(action);
    if (!flag) flag = PlayerData::GetFlag(id);
    if (!flag) return;
    flag->AddCallBack(Flag::Handler(this, &FlagCount::CallBack));
}

void FlagCount::CallBack(const BigInteger& /*ignored*/) {
    if (!IsAchieved()) return;
    // Unsubscribed before telling, so a listener that moves the flag again cannot report twice.
    if (flag) flag->RemoveCallBack(Flag::Handler(this, &FlagCount::CallBack));
    Achieved.Invoke();
}
