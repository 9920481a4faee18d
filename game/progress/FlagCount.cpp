/*
 * Compares one flag's chosen value with a threshold kept as text, on demand through IsAchieved or
 * by subscription. Setup parses the threshold, adds the listener and hooks CallBack to the flag;
 * on a notification CallBack runs IsAchieved again and, on success, unhooks itself and invokes
 * Achieved. `score` is parsed anew each time, so a changed text counts from the next test.
 */
#include "game/progress/FlagCount.h"

#include "engine/services/Log.h"
#include "game/progress/Flag.h"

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

// The handle follows `id`, which designers set after the count is made.
std::shared_ptr<Flag> FlagCount::ResolvedFlag() {
    if (flag.ID() != id) flag = FlagHandle(id);
    return flag.Get();
}

bool FlagCount::IsAchieved() {
    const std::shared_ptr<Flag> resolved = ResolvedFlag();
    const auto threshold = BigInteger::Parse(score);
    if (!threshold) {
        engine::Log::Error(kUnparsableThreshold);
        return false;
    }
    // Stored before the flag is looked at, so `integer` is fresh even when the id is empty.
    integer = *threshold;
    if (!resolved) return false;
    return integer <= ChosenValue(*resolved, type);
}

void FlagCount::Setup(const engine::Callback<>& action) {
    const auto threshold = BigInteger::Parse(score);
    if (!threshold) {
        engine::Log::Error(kUnparsableThreshold);
        return;
    }
    integer = *threshold;
    // Reached once the text has parsed; with a bad threshold neither the listener nor the
    // subscription is added.
    Achieved.Add(action);
    if (auto resolved = ResolvedFlag()) resolved->AddCallBack(Flag::Handler(this, &FlagCount::CallBack));
}

void FlagCount::CallBack(const BigInteger& /*ignored*/) {
    if (!IsAchieved()) return;
    // Unsubscribed before telling, so a listener that moves the flag again cannot report twice.
    if (auto resolved = flag.Get()) resolved->RemoveCallBack(Flag::Handler(this, &FlagCount::CallBack));
    Achieved.Invoke();
}
