#include "game/progress/OfflineManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Delays.h"
#include "game/core/DurationText.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/GameManager.h"
#include "game/core/InvariantCounts.h"
#include "game/core/Registries.h"
#include "game/core/SceneLoadManager.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/economy/PurchaseGate.h"
#include "game/progress/Absence.h"
#include "game/progress/AutomationManager.h"
#include "game/save/PlayerData.h"
#include "game/stats/StatisticsRun.h"

using Extensions::Extension;

OfflineManager* OfflineManager::instance() {
    return InstanceSlot<OfflineManager>();
}

void OfflineManager::Awake() {
    TakeInstance(InstanceSlot<OfflineManager>(), *this);
}

void OfflineManager::OnDestroy() {
    ReleaseInstance(InstanceSlot<OfflineManager>(), *this);
}

// Focus comes back a frame before the game pays, as on the phones the game was made for.
void OfflineManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        UnFocused();
        return;
    }
    Extension::DelayFrame(*this, 1, [this] { Focused(); });
}

void OfflineManager::OnApplicationPause(bool paused) {
    if (paused) UnFocused();
}

void OfflineManager::OnApplicationQuit() {
    UnFocused();
}

// A second loss before the payment (a pause after the focus went, a quit from the background, a return
// under the curtain and a new loss) keeps the moment the absence began.
void OfflineManager::UnFocused() {
    GameContext::Current().Get<InvariantCounts>().AbsenceBegins();
    Absence& absence = Absence::Current();
    if (!absence.unfocused) PlayerData::Current().SetSavedTime(engine::Clock::Now());
    absence.unfocused = true;
    absence.returned.reset();
    GameEvents::Current().save.Invoke();
    engine::Time::SetTimeScale(0);
    SetAutomation(false);
}

void OfflineManager::Focused() {
    if (!enable) return;
    enable = false;
    Extension::DelayFrame(*this, 2, [this] { enable = true; });
    engine::Time::SetTimeScale(1);
    SetAutomation(true);
    const engine::Clock::TimePoint now = engine::Clock::Now();
    // An ascension has reset this run's coins and the next scene takes over: that scene pays the absence.
    if (SceneEnding()) {
        KeepReturn(now);
        return;
    }
    const auto returned = EndAbsence(now);
    if (!returned) return;
    const auto saved = PlayerData::Current().SavedTime();
    PlayerData::Current().SetSavedTime(now);
    // No moment to count from, or one in the future (the clock was set back): nothing is paid or lost.
    if (!saved || *saved > *returned) {
        enable = true;
        return;
    }
    AskForReviewAfterADay(now);
    PayAbsence(*returned - *saved);
}

void OfflineManager::PayAbsence(engine::Clock::TimePoint::duration lasted) {
    // Halves to even, as the default rounding mode does.
    const double away = std::nearbyint(std::chrono::duration<double>(lasted).count());
    if (away < shortestPaidSeconds) return;
    const auto time = static_cast<std::int32_t>(std::min<double>(away, longestPaidSeconds));
    CalculateAbsenceReward(time, UsePriceBoost(time));
    GetOfflineReward();
    GameContext::Current().Get<InvariantCounts>().AbsencePaid();
    secondsAway = static_cast<std::int32_t>(std::min<double>(away, std::numeric_limits<std::int32_t>::max()));
    RecordPaid(away);
    StatisticsRun::Current().CountAbsencePaid(time);
    Extension::DelayFrame(*this, 1,
                          [this] { Screens::Current().OpenWhenFree(this, [this] { OpenRewardPopup(); }); });
}

bool OfflineManager::SceneEnding() {
    if (PurchaseGate::Current().ascending) return true;
    const SceneLoadManager* loader = SceneLoadManager::instance();
    return loader && loader->Leaving();
}

void OfflineManager::KeepReturn(engine::Clock::TimePoint now) {
    Absence& absence = Absence::Current();
    if (absence.unfocused && !absence.returned) absence.returned = now;
}

// The start routine's return counts the time since the last save, which a killed program left; any later
// return counts only an absence that a focus loss began, so focus gained twice pays once. The absence ends
// at the return a reload kept, or now.
std::optional<engine::Clock::TimePoint> OfflineManager::EndAbsence(engine::Clock::TimePoint now) {
    Absence& absence = Absence::Current();
    const bool open = absence.unfocused || !returnedOnce;
    const engine::Clock::TimePoint end = absence.returned.value_or(now);
    absence = {};
    returnedOnce = true;
    if (!open) return std::nullopt;
    return end;
}

// The automation holds between two passes while the player is away.
void OfflineManager::SetAutomation(bool running) {
    if (AutomationManager* automation = AutomationManager::instance()) automation->isCalculate = running;
}

void OfflineManager::AskForReviewAfterADay(engine::Clock::TimePoint now) {
    const auto asked = PlayerData::Current().ReviewRequestTime();
    if (!asked || *asked >= now) return;
    if (std::chrono::floor<std::chrono::hours>(now - *asked).count() < reviewAgainHours) return;
    if (GameManager* manager = GameManager::instance()) manager->ReadyToReview();
}

// The seconds of the absence under the price boost, which are used up. "No boost" is kept as a negative
// remaining time, which counts as none here and stays as it is.
std::int32_t OfflineManager::UsePriceBoost(std::int32_t time) {
    float& remaining = PlayerData::Current().priceAdRemainingTime;
    const auto away = static_cast<float>(time);
    if (remaining >= away) {
        remaining -= away;
        return time;
    }
    const float boost = std::max(remaining, 0.0f);
    remaining = std::min(remaining, 0.0f);
    return static_cast<std::int32_t>(std::lround(boost));
}

void OfflineManager::CalculateOfflineReward(std::int32_t time, float factor) {
    const std::int32_t effective = static_cast<std::int32_t>(factor) * time / 100;
    ResetOfflineReward();
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return;
    for (DropData* crop : registries.crops) crop->CalculateOfflineEarning(effective);
}

std::map<CoinType, engine::BigInteger> OfflineManager::PreviewOfflineReward(std::int32_t time, float factor) {
    const auto& coins = Registries::Current().coins;
    std::map<CoinType, engine::BigInteger> kept;
    for (const auto& [type, coin] : coins) kept[type] = coin->temporaryAmount;
    CalculateOfflineReward(time, factor);
    std::map<CoinType, engine::BigInteger> preview;
    for (const auto& [type, coin] : coins) {
        preview[type] = coin->temporaryAmount;
        coin->temporaryAmount = kept[type];
    }
    return preview;
}

// The prices of the present include the boost while it runs, so each part is priced with the boost's level
// of its own.
void OfflineManager::CalculateAbsenceReward(std::int32_t time, std::int32_t boosted) {
    secondsCounted = time;
    secondsBoosted = boosted;
    ResetOfflineReward();
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return;
    const Store* boost = GameManager::instance()->allAdMod;
    for (DropData* crop : registries.crops) {
        if (boost) {
            crop->CalculateOfflineEarning(boosted, time - boosted, *boost);
        } else {
            crop->CalculateOfflineEarning(time);
        }
    }
}

void OfflineManager::RecordPaid(double away) {
    PaidAbsence& absence = paidAbsences.emplace_back();
    absence.seconds = secondsAway;
    absence.capped = away > longestPaidSeconds;
    absence.boosted = secondsBoosted;
    absence.effective = secondsCounted;
    for (auto& [type, coin] : Registries::Current().coins)
        absence.paid.emplace_back(type, coin->temporaryAmount);
}

void OfflineManager::GetOfflineReward() {
    for (auto& [type, coin] : Registries::Current().coins) coin->AddAmount(coin->temporaryAmount);
}

void OfflineManager::ResetOfflineReward() {
    for (auto& [type, coin] : Registries::Current().coins) coin->temporaryAmount = engine::BigInteger();
}

// The reward text lists what was paid; the times go in a child of their own, one line each, so that the
// time paid for never reads as part of the time away.
void OfflineManager::OpenRewardPopup() {
    engine::GameObject* popup = Screens::Current().OpenPopup(rewardPopup);
    if (!popup) return;
    engine::GameObject* child = popup->FindChild("TimeText");
    engine::Text* times = child ? child->GetComponent<engine::Text>() : nullptr;
    if (!times) return;
    times->text = TimeLines();
}

std::string OfflineManager::TimeLines() const {
    std::string lines = awayLabel + " " + LongDurationText(secondsAway) + "\n" + countedLabel + " " +
                        DurationText(secondsCounted);
    if (secondsBoosted > 0) lines += "\n" + boostedLabel + " " + DurationText(secondsBoosted);
    return lines;
}
