#include "game/progress/Achievement.h"

#include <algorithm>
#include <utility>

#include "game/core/ActionRegistry.h"
#include "game/progress/Flag.h"
#include "game/save/SaveRun.h"

using engine::BigInteger;

namespace {

constexpr const char* claimFlagSuffix = "Achievement";

BigInteger ParseOrZero(const std::string& text) {
    return BigInteger::Parse(text).value_or(BigInteger());
}

// Stable, so tiers of equal thresholds keep the designer's order.
void SortByThreshold(std::vector<Achieve>& tiers) {
    std::stable_sort(tiers.begin(), tiers.end(), [](const Achieve& a, const Achieve& b) {
        return ParseOrZero(a.achieveScore) < ParseOrZero(b.achieveScore);
    });
}

template <typename Tiers>
auto FirstUnclaimed(Tiers& tiers) -> decltype(&tiers.front()) {
    for (auto& tier : tiers) {
        if (!tier.IsClaimed) return &tier;
    }
    return nullptr;
}

}  // namespace

Achieve::Achieve(const BigInteger& _achieveScore, ActionList _defaultReward)
    : achieveScore(_achieveScore.ToString()), reward(std::move(_defaultReward)) {}

BigInteger Achieve::AchieveScore() {
    if (auto parsed = BigInteger::Parse(achieveScore)) return *parsed;
    achieveScore.clear();
    return BigInteger();
}

// A claim flag only ever holds 0 or 1, so its lifetime total says whether the tier was claimed in any run.
void Achieve::Loaded(const std::string& flagID) {
    achieved = false;
    flag = FlagHandle(flagID + achieveScore + claimFlagSuffix);
    const auto claim = flag.Get();
    IsClaimed = claim && claim->AchievedScore() == 1;
}

bool Achieve::TryClaim() {
    if (!CanClaim()) return false;
    IsClaimed = true;
    if (auto claim = flag.Get()) claim->SetFlag(1);
    ActionRegistry::Run(reward);
    SaveRun::SaveSoon();
    return true;
}

Achievement::Achievement(std::string _title, std::string _icon, std::string _flagID,
                         std::int32_t _defaultAchieveScore, std::int32_t _achieveFrequency,
                         std::int32_t _achieveTimes, ActionList _defaultReward)
    : title(std::move(_title)),
      icon(std::move(_icon)),
      flagID(std::move(_flagID)),
      defaultAchieveScore(_defaultAchieveScore),
      achieveFrequency(_achieveFrequency),
      achieveTimes(_achieveTimes),
      defaultReward(std::move(_defaultReward)) {
    CreateAchieveListOnEditor();
}

Achieve* Achievement::CurrentAchieve() {
    return FirstUnclaimed(achieve);
}

const Achieve* Achievement::CurrentAchieve() const {
    return FirstUnclaimed(achieve);
}

// Thresholds that do not parse are emptied before the sort, so the sort reads every tier as the game will.
void Achievement::Loaded() {
    for (Achieve& tier : achieve) tier.AchieveScore();
    SortByThreshold(achieve);
    Flag = FlagHandle(flagID);
    CheckFlag();
    IsUnlocked = false;
    const auto followed = Flag.Get();
    if (!followed) return;
    followed->AddCallBack({this, &Achievement::OnFlagUpdate});
    followed->CallBack();
}

void Achievement::CheckFlag() {
    const BigInteger total = LifetimeTotal();
    for (Achieve& tier : achieve) {
        tier.Loaded(flagID);
        tier.achieved = tier.AchieveScore() <= total;
    }
}

// Every sale and every income lands here, so the search ends at the first tier out of reach: the tiers are in
// ascending order from the load on. Unlocked before UnlockUpdate is told, so that a list row refreshing on it
// already reads the achievement as unlocked.
void Achievement::OnFlagUpdate(const BigInteger& /*ignored*/) {
    const BigInteger total = LifetimeTotal();
    if (total <= 0) return;
    for (Achieve& tier : achieve) {
        if (tier.achieved) continue;
        if (tier.AchieveScore() > total) break;
        tier.achieved = true;
    }
    if (!IsUnlocked) {
        IsUnlocked = true;
        UnlockUpdate.Invoke();
    }
    if (CurrentAchieveUpdate.IsEmpty()) return;
    CurrentAchieveUpdate.Invoke(IsCurrentAchieveCanClaim());
}

bool Achievement::ClaimFirst() {
    Achieve* current = CurrentAchieve();
    return current && current->TryClaim();
}

bool Achievement::IsCurrentAchieveCanClaim() const {
    const Achieve* current = CurrentAchieve();
    return current && current->CanClaim();
}

void Achievement::CreateAchieveListOnEditor() {
    achieve.clear();
    const BigInteger first(defaultAchieveScore);
    const BigInteger factor(achieveFrequency);
    for (std::int32_t k = 0; k < achieveTimes; ++k) {
        achieve.emplace_back(first * BigInteger::Pow(factor, static_cast<unsigned long>(k)), defaultReward);
    }
    SortByThreshold(achieve);
}

BigInteger Achievement::LifetimeTotal() const {
    const auto followed = Flag.Get();
    return followed ? followed->AchievedScore() : BigInteger();
}
