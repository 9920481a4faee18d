#include "game/progress/AscensionManager.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/InvariantCounts.h"
#include "game/core/Registries.h"
#include "game/core/SceneLoadManager.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/crops/ModStore.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/PurchaseGate.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/sound/AudioManager.h"
#include "game/stats/StatisticsRun.h"

using engine::BigInteger;

namespace {

// The weight of each basic currency's earnings in the Sun reward, in ten-thousandths.
struct SunWeight {
    CoinType type;
    int weight;
};
constexpr std::array<SunWeight, 5> sunWeights{{
    {CoinType::Green, 4},
    {CoinType::Yellow, 9},
    {CoinType::Red, 1},
    {CoinType::Purple, 16},
    {CoinType::White, 25},
}};

std::optional<int> SunWeightOf(CoinType type) {
    for (const SunWeight& entry : sunWeights) {
        if (entry.type == type) return entry.weight;
    }
    return std::nullopt;
}

bool NoPurchaseUnderWay() {
    return PurchaseGate::Current().purchasesUnderWay == 0;
}

// The curtain pictures: one per ascension.
constexpr std::int32_t sunCurtain = 0;
constexpr std::int32_t earthCurtain = 1;

}  // namespace

AscensionManager* AscensionManager::instance() {
    return InstanceSlot<AscensionManager>();
}

void AscensionManager::Awake() {
    if (!TakeInstance(InstanceSlot<AscensionManager>(), *this)) return;
    ModTakers& takers = ModTakers::Current();
    takers.sun = [this](ModStore& mod) { AddSunMod(mod); };
    takers.earth = [this](ModStore& mod) { AddEarthMod(mod); };
}

// The run ends with this scene: the next one may ascend again.
void AscensionManager::OnDestroy() {
    if (instance() == this) {
        PurchaseGate::Current().ascending = false;
        ModTakers& takers = ModTakers::Current();
        takers.sun = nullptr;
        takers.earth = nullptr;
    }
    ReleaseInstance(InstanceSlot<AscensionManager>(), *this);
}

void AscensionManager::AddSunMod(ModStore& mod) {
    sunMods.push_back(&mod);
}

void AscensionManager::AddEarthMod(ModStore& mod) {
    earthMods.push_back(&mod);
}

BigInteger AscensionManager::FoldModifiers(BigInteger start, const std::vector<ModStore*>& mods) {
    float factor = 1;
    for (CalculateType kind : {CalculateType::Add, CalculateType::AddRatio, CalculateType::Multi}) {
        for (const ModStore* mod : mods) {
            if (mod->Calculate() != kind) continue;
            const std::int32_t level = mod->Level();
            const float value = mod->def.valuePerLevel;
            if (kind == CalculateType::Add) {
                start += BigInteger::FromFloat(value * static_cast<float>(level));
            } else if (kind == CalculateType::AddRatio) {
                factor += value * static_cast<float>(level);
            } else if (level >= 1) {
                factor *= std::pow(value, static_cast<float>(level));
            }
        }
    }
    return start * BigInteger::FromFloat(factor * 100) / 100;
}

// Each currency's total since the last ascension, weighted and divided on its own, so that a small total
// adds nothing.
BigInteger AscensionManager::CalculateSunReward() const {
    BigInteger total;
    for (const Coin* coin : Registries::Current().sceneCoins) {
        const auto weight = SunWeightOf(coin->Type());
        if (!weight) continue;
        total +=
            PlayerData::GetFlagScore(coin->TotalAmountFlagID(), AscensionType::Default) * *weight / 10000;
    }
    return FoldModifiers(std::move(total), sunMods);
}

BigInteger AscensionManager::CalculateEarthReward() const {
    return FoldModifiers(1, earthMods);
}

void AscensionManager::AscensionPopupSun() {
    sunReward = CalculateSunReward();
    OpenPopup(sun, CoinType::Sun, sunReward);
}

void AscensionManager::AscensionPopupEarth() {
    earthReward = CalculateEarthReward();
    OpenPopup(earth, CoinType::Earth, earthReward);
}

void AscensionManager::OpenPopup(const engine::Template& popup, CoinType rewardCoin,
                                 const BigInteger& reward) {
    std::string text = Screens::Current().EarnLabel();
    text += ": <sprite=" + std::to_string(static_cast<int>(rewardCoin)) + ">" +
            Extensions::IdleExtension::Display(reward, true);
    Screens::Current().OpenPopup(popup, text);
}

void AscensionManager::StartAscension() {
    Ascend(AscensionType::Sun, CoinType::Sun, sunReward);
}

void AscensionManager::StartAscensionEarth() {
    Ascend(AscensionType::Earth, CoinType::Earth, earthReward);
}

bool AscensionManager::IsAscending() {
    return PurchaseGate::Current().ascending;
}

bool AscensionManager::IsOffered(const std::string& unlockFlagID) {
    const Flag* unlocker = PlayerData::GetFlag(unlockFlagID);
    return unlocker && unlocker->Score() > 0 && !IsAscending();
}

// Confirmed once, an ascension is the state of the run until the scene reloads: a second confirm, or a
// popup opened again meanwhile, finds it under way and is refused. A purchase of many levels still running
// would raise its store after the reset, so the resets wait for those to end (none starts meanwhile). The
// reward's addition ends on a later update step, after the resets: so the currency's total-amount flag,
// cleared with the others, holds the reward as its value. The save waits for it, so that a kill right after
// an ascension keeps the reward.
void AscensionManager::Ascend(AscensionType layer, CoinType rewardCoin, const BigInteger& reward) {
    if (IsAscending()) {
        AudioManager::Play(AudioManager::refusalSound);
        return;
    }
    PurchaseGate::Current().ascending = true;
    started.push_back({layer, rewardCoin, reward});
    GameContext::Current().Get<InvariantCounts>().AscensionStarted();
    StartRoutine([layer, rewardCoin, reward](engine::CancellationToken token) -> engine::Routine {
        if (!NoPurchaseUnderWay()) co_await engine::WaitUntil(NoPurchaseUnderWay, token);
        std::optional<engine::Task<bool>> payment;
        if (Coin* coin = Registries::Current().FindCoin(rewardCoin))
            payment.emplace(coin->AddAmountTask(reward));
        GameContext::Current().Get<InvariantCounts>().AscensionRewardPaid();
        Reset(layer);
        StatisticsRun::Current().CountAscension(layer, reward);
        PlayerData::AddFlagScore(layer == AscensionType::Sun ? "SunAscension" : "EarthAscension", 1);
        if (payment) co_await *payment;
        GameEvents::Current().save.Invoke();
        co_await engine::NextFrame(token);
        if (SceneLoadManager* loader = SceneLoadManager::instance())
            loader->StartLoadScene(layer == AscensionType::Sun ? sunCurtain : earthCurtain);
    });
}

// A Sun ascension clears the stores and coins of the lowest layer; an Earth one those of the Sun layer too.
// Every flag's value goes to 0 either way.
void AscensionManager::Reset(AscensionType layer) {
    for (Store* store : Registries::Current().stores) store->Ascension(layer);
    for (Coin* coin : Registries::Current().sceneCoins) coin->Ascension(layer);
    FlagList& flags = PlayerData::Current().flags;
    for (std::size_t index = 0; index < flags.size(); ++index) flags.at(index).Ascension(layer);
}
