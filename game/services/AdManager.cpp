#include "game/services/AdManager.h"
#include "game/progress/AutomationManager.h"

#include <fmt/core.h>
#include <algorithm>

#include <utility>

#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Network.h"
#include "engine/tasks/Waits.h"
#include "game/core/Delays.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/InvariantCounts.h"
#include "game/core/Registries.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/economy/Coin.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRun.h"
#include "game/services/AdSettings.h"
#include "game/services/EventObject.h"
#include "game/services/ReviewManager.h"
#include "game/services/ServiceStatistics.h"

using Extensions::Extension;

namespace {

constexpr double dailyDiamonds = 30;
constexpr float dailyReviewDelaySeconds = 5;
constexpr float secondSaveSeconds = 3;
constexpr float secondsPerBoostHour = 3600;
constexpr double secondsBetweenLoads = 1;

ServiceStatistics::AdCounts& CountsOf(AdType kind) {
    return GameContext::Current().Get<ServiceStatistics>().ads[kind];
}

// 30 is written "30", 2.5 "2.5": the shortest text that reads back as the amount.
std::string AmountText(double amount) {
    return fmt::format("{}", amount);
}

}  // namespace

AdManager* AdManager::instance() {
    return InstanceSlot<AdManager>();
}

void AdManager::Awake() {
    TakeInstance(InstanceSlot<AdManager>(), *this);
}

void AdManager::OnDestroy() {
    ReleaseInstance(InstanceSlot<AdManager>(), *this);
}

void AdManager::Start() {
    if (!service) {
        engine::Log::Warning("No ad service: no ad can be shown");
        return;
    }
    service->Initialize([] {});
    RequestReward();
}

void AdManager::RequestReward() {
    ChooseUnitIds();
    // Clearing destroys the old ads, so a pointer taken from Find doesn't survive a new request.
    RewardedAds.clear();
    const std::pair<AdType, const std::string*> units[] = {{AdType::IdleReward, &idleRewardAdID},
                                                           {AdType::Daily, &dailyAdID},
                                                           {AdType::Diamond, &diamondAdID},
                                                           {AdType::Price, &priceAdID}};
    for (const auto& [kind, unitId] : units)
        RewardedAds.emplace_back(kind, service->CreateAd(*unitId, *this));
    LoadReady();
}

void AdManager::ChooseUnitIds() {
    // In test mode the four ads share one unit id, so an id can't tell them apart; KindOf compares
    // addresses instead.
    if (onTest) {
        const std::string test(AdSettings::testUnitId);
        dailyAdID = diamondAdID = idleRewardAdID = priceAdID = test;
        return;
    }
    dailyAdID = dailyAndroidID;
    diamondAdID = diamondAndroidID;
    idleRewardAdID = idleRewardAndroidID;
    priceAdID = priceAndroidID;
}

void AdManager::Update() {
    if (!service) return;
    // Events come first, so a load or failure delivered here has already changed the flags when
    // the next two steps read them. Unscaled time keeps ads moving when the game's time scale is
    // 0, while both countdowns stand still.
    service->DispatchEvents(engine::Time::unscaledDeltaTime());
    StartLoadPassWhenDue();
    CountDownWait();
}

void AdManager::StartLoadPassWhenDue() {
    // The countdown runs whether or not a pass is wanted, so a flag raised after it has ended
    // starts a pass without further delay.
    if (loadTime > 0) {
        loadTime -= engine::Time::deltaTime();
        return;
    }
    if (!loadRetry) return;
    loadTime = loadPassSeconds;
    LoadAds();
}

// Without the network the pass asks for nothing and leaves the flag as it is, so the next pass comes when
// the countdown ends. A load asked for during the pass is followed up only if something sets the flag again.
void AdManager::LoadAds() {
    StartRoutine([this](engine::CancellationToken token) -> engine::Routine {
        if (!engine::Network::IsReachable()) co_return;
        if (!adRequest) adRequest.emplace();
        int loaded = 0;
        for (const auto& [kind, ad] : RewardedAds) {
            if (ad->IsLoaded()) {
                ++loaded;
                continue;
            }
            ad->LoadAd(*adRequest);
            engine::Log::Info("LoadAd()");
            co_await engine::WaitSeconds(secondsBetweenLoads, token);
        }
        // Counts just the ads that were loaded when the pass reached them. With two loaded and two
        // missing, it asks for two loads and ends at 2 of 4, leaving the flag for HandleAdLoaded
        // to clear.
        if (loaded >= loadedAdsWanted) loadRetry = false;
    });
}

void AdManager::CountDownWait() {
    if (waitToLoad == AdType::Default) return;
    if (forceCancel > 0) {
        forceCancel -= engine::Time::deltaTime();
        return;
    }
    ForceCancel();
}

void AdManager::ShowReawrd(AdType adType) {
    if (adType == AdType::Daily) GameContext::Current().Get<InvariantCounts>().DailyClaimed();
    engine::RewardedAd* ad = Find(adType);
    if (ad && ad->IsLoaded()) {
        waitToLoad = AdType::Default;
        ad->Show();
        return;
    }
    waitToLoad = adType;
    loadRetry = true;
    if (eventObject) Screens::Current().OpenMessage(eventObject->loadPanel, loadMessage);
    forceCancel = loadPassSeconds;
}

void AdManager::Cancel() {
    waitToLoad = AdType::Default;
}

void AdManager::LoadReady() {
    if (loadTime <= 0) loadRetry = true;
}

std::optional<engine::AdReward> AdManager::GetRewardInfo(AdType adType) const {
    const engine::RewardedAd* ad = Find(adType);
    return ad ? ad->GetRewardItem() : std::nullopt;
}

void AdManager::ForceCancel() {
    waitToLoad = AdType::Default;
    if (eventObject) Screens::Current().OpenMessage(eventObject->messagePanel, errorMessage);
}

void AdManager::HandleAdLoaded(engine::RewardedAd& ad) {
    loadRetry = false;
    const AdType kind = KindOf(ad);
    // KindOf gives Default for an ad it doesn't know, and waitToLoad is Default when nobody waits;
    // without the first test those two would match and open the loading popup.
    if (kind != AdType::Default && kind == waitToLoad) ShowReawrd(kind);
}

void AdManager::HandleAdFailedToLoad(engine::RewardedAd& ad) {
    const AdType kind = KindOf(ad);
    ++CountsOf(kind).failed;
    // Raised a frame later, so a load reported in this same frame, which clears the flag, doesn't
    // cancel the retry.
    Extension::DelayFrame(*this, 1, [this] { loadRetry = true; });
    if (kind != AdType::Default && kind == waitToLoad) ForceCancel();
}

void AdManager::HandleAdOpening(engine::RewardedAd& ad) {
    ++CountsOf(KindOf(ad)).shown;
    Screens::Current().ClosePopup();
    SetAutomationCalculate(false);
}

void AdManager::HandleAdClosed(engine::RewardedAd&) {
    LoadReady();
    waitToLoad = AdType::Default;
    SetAutomationCalculate(true);
}

// The automation holds between two passes while an ad plays.
void AdManager::SetAutomationCalculate(bool calculate) {
    adOpen = !calculate;
    if (AutomationManager* automation = AutomationManager::instance()) automation->isCalculate = calculate;
}

void AdManager::HandleUserEarnedReward(engine::RewardedAd& ad, const engine::AdReward& reward) {
    ++CountsOf(KindOf(ad)).earned;
    // The type string decides the payment, not the ad's kind, so two kinds of ad may share a
    // branch. An unknown type pays nothing but is still counted and saved.
    if (reward.type == "Diamond") {
        PayDiamonds(reward.amount);
    } else if (reward.type == "IdleReward") {
        PayIdleReward();
    } else if (reward.type == "PriceMod") {
        PayPriceBoost(reward.amount);
    }
    SaveNowAndLater();
}

// Exactly 30 diamonds is the daily reward: it is recorded, and the player is asked for a review.
void AdManager::PayDiamonds(double amount) {
    if (Coin* diamond = Registries::Current().FindCoin(CoinType::Diamond))
        diamond->AddAmount(engine::BigInteger::FromDouble(amount));
    if (amount == dailyDiamonds) {
        GameContext::Current().Get<InvariantCounts>().DailyPaid(engine::Clock::Now());
        Extension::DelaySecond(*this, dailyReviewDelaySeconds, [] {
            if (ReviewManager* review = ReviewManager::instance()) review->RequestReview();
        });
        DailyUpdate();
    }
    PopupMessageLater("<sprite=8>" + AmountText(amount) + diamondEarned);
}

// The idle earnings were paid when the player came back; the ad pays them once more.
void AdManager::PayIdleReward() {
    if (OfflineManager* offline = OfflineManager::instance()) {
        offline->GetOfflineReward();
        offline->ResetOfflineReward();
    }
    PopupMessageLater(idleEarned);
}

// "No boost" is kept as a negative time (-1 in a new game): the hours bought count from 0, not from it.
void AdManager::PayPriceBoost(double amount) {
    float& remaining = PlayerData::Current().priceAdRemainingTime;
    // With -1 stored, 2 hours give 0 + 2 * 3600 = 7200 seconds; with 1800 left they give 9000.
    remaining = std::max(remaining, 0.0f) + static_cast<float>(amount) * secondsPerBoostHour;
    PopupMessageLater(AmountText(amount) + priceEarned);
}

void AdManager::DailyUpdate() {
    Extension::DelayFrame(*this, 1, [] {
        PlayerData::Current().SetDailyRewardTime(engine::Clock::Now());
        Screens::Current().CheckDailyButton();
    });
}

void AdManager::PopupMessageLater(std::string text) {
    Extension::DelayFrame(*this, 1, [this, text = std::move(text)] {
        if (eventObject) Screens::Current().OpenMessage(eventObject->messagePanel, text);
    });
}

// The reward's coin addition and the daily time settle a frame or so after the first save, so the save that a
// reward asks for follows within a second.
void AdManager::SaveNowAndLater() {
    GameEvents::Current().save.Invoke();
    SaveRun::SaveSoon();
    Extension::DelaySecond(*this, secondSaveSeconds, [] { GameEvents::Current().save.Invoke(); });
}

engine::RewardedAd* AdManager::Find(AdType adType) const {
    for (const auto& [kind, ad] : RewardedAds) {
        if (kind == adType) return ad.get();
    }
    return nullptr;
}

AdType AdManager::KindOf(const engine::RewardedAd& ad) const {
    for (const auto& [kind, owned] : RewardedAds) {
        if (owned.get() == &ad) return kind;
    }
    return AdType::Default;
}
