#include "game/progress/OfflineManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/DurationText.h"
#include "game/core/Extension.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/SingleInstance.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/progress/AutomationManager.h"
#include "game/save/PlayerData.h"
#include "game/ui/PopupWindow.h"

using Extensions::Extension;

OfflineManager* OfflineManager::instance() {
    return GameContext::Current().offlineManager;
}

void OfflineManager::Awake() {
    TakeInstance(GameContext::Current().offlineManager, *this);
}

void OfflineManager::OnDestroy() {
    ReleaseInstance(GameContext::Current().offlineManager, *this);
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

void OfflineManager::UnFocused() {
    GameContext::Current().invariantCounts.AbsenceBegins();
    PlayerData::Current().SetSavedTime(engine::Clock::Now());
    GameManager::Save().Invoke();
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
    const auto saved = PlayerData::Current().SavedTime();
    // No moment to count from, or one in the future (the clock was set back): nothing is paid or lost.
    if (!saved || *saved > now) {
        enable = true;
        return;
    }
    AskForReviewAfterADay(now);
    // Halves to even, as the default rounding mode does.
    const double away = std::nearbyint(std::chrono::duration<double>(now - *saved).count());
    if (away < shortestPaidSeconds) return;
    const auto time = static_cast<std::int32_t>(std::min<double>(away, longestPaidSeconds));
    const float factor = UsePriceBoost(time);
    CalculateOfflineReward(time, factor);
    GetOfflineReward();
    GameContext::Current().invariantCounts.AbsencePaid();
    secondsAway = time;
    RecordPaid(away, factor);
    Extension::DelayFrame(*this, 1, [this] { OpenRewardPopup(); });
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

// The part of the absence under the price boost counts twice, and that boost time is used up. "No boost" is
// kept as a negative remaining time, which counts as none here, not as less than none, and stays as it is.
float OfflineManager::UsePriceBoost(std::int32_t time) {
    float& remaining = PlayerData::Current().priceAdRemainingTime;
    const float boost = std::max(remaining, 0.0f);
    const auto away = static_cast<float>(time);
    if (boost >= away) {
        remaining = boost - away;
        return 100;
    }
    remaining = std::min(remaining, 0.0f);
    return (2 * boost + away) * 100 / (boost + away);
}

void OfflineManager::CalculateOfflineReward(std::int32_t time, float factor) {
    const std::int32_t effective = static_cast<std::int32_t>(factor) * time / 100;
    secondsCounted = effective;
    ResetOfflineReward();
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    for (auto& crop : manager->gameData->dropDatas) crop->CalculateOfflineEarning(effective);
}

void OfflineManager::RecordPaid(double away, float factor) {
    PaidAbsence& absence = paidAbsences.emplace_back();
    absence.seconds =
        static_cast<std::int32_t>(std::min<double>(away, std::numeric_limits<std::int32_t>::max()));
    absence.capped = away > longestPaidSeconds;
    absence.factor = factor;
    absence.effective = secondsCounted;
    for (auto& [type, coin] : GameManager::Coin()) absence.paid.emplace_back(type, coin->temporaryAmount);
}

void OfflineManager::GetOfflineReward() {
    for (auto& [type, coin] : GameManager::Coin()) coin->AddAmount(coin->temporaryAmount);
}

void OfflineManager::ResetOfflineReward() {
    for (auto& [type, coin] : GameManager::Coin()) coin->temporaryAmount = engine::BigInteger();
}

// The reward text of the popup keeps its fixed lines; the times go in a child of their own.
void OfflineManager::OpenRewardPopup() {
    PopupWindow* popup = PopupWindow::Create(rewardPopup);
    if (!popup) return;
    engine::GameObject* child = popup->gameObject().FindChild("TimeText");
    engine::Text* times = child ? child->GetComponent<engine::Text>() : nullptr;
    if (!times) return;
    times->text = awayLabel + " " + DurationText(secondsAway) + "\n" + countedLabel + " " +
                  DurationText(secondsCounted);
}
