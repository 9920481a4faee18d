#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/RewardedAdService.h"
#include "game/services/AdType.h"

class EventObject;

// The game's one gateway to the rewarded-ad service. It keeps one ad per kind of reward loaded, with at most
// one load pass every 10 seconds while a pass is wanted; shows an ad when the player asks for one, waiting up
// to 10 seconds behind a loading popup when it is not ready; and pays what the service reports: diamonds
// (30 of them are the daily reward, which also asks for a store review), the pending idle earnings once
// more, or hours of the price boost. Automation is paused while an ad is open. Countdowns run on scaled game
// time; the service's events come on the main loop.
class AdManager : public engine::Component, private engine::RewardedAdEvents {
public:
    using AdType = ::AdType;

    static constexpr float loadPassSeconds = 10;  // between two load passes, and the wait for an ad
    static constexpr int loadedAdsWanted = 4;     // a pass that finds this many loaded wants no more

    // The live ad manager; none between scenes.
    static AdManager* instance();

    // Designer fields.
    engine::RewardedAdService* service = nullptr;  // none: no ads at all
    bool onTest = false;                           // every kind uses the service's published test unit
    std::string dailyAndroidID, diamondAndroidID, idleRewardAndroidID, priceAndroidID;
    EventObject* eventObject = nullptr;  // its loading and message popups
    std::string errorMessage = "The ad could not be loaded. Please try again later.";
    std::string loadMessage = "Loading the ad...";
    std::string diamondEarned = " diamonds earned!";
    std::string priceEarned = " hours of the price boost earned!";
    std::string idleEarned = "The idle earnings were paid once more!";

    // Run-time fields.
    std::optional<engine::AdRequest> adRequest;  // built by the first pass that finds the network
    std::string dailyAdID, diamondAdID, idleRewardAdID, priceAdID;  // the units in use
    // One ad per kind, in the order IdleReward, Daily, Diamond, Price, which the load passes walk.
    std::vector<std::pair<AdType, std::unique_ptr<engine::RewardedAd>>> RewardedAds;
    float loadTime = 0;                   // until the next load pass may start
    bool loadRetry = true;                // a load pass is wanted
    AdType waitToLoad = AdType::Default;  // asked for and not loaded yet
    float forceCancel = 0;                // until the wait for waitToLoad gives up
    bool adOpen = false;                  // an ad is on screen: from its opening to its closing

    // Shows the ad of that kind, or waits for it behind the loading popup.
    void ShowReawrd(AdType adType);
    void ShowDiamondReward() { ShowReawrd(AdType::Diamond); }
    void ShowDailyReward() { ShowReawrd(AdType::Daily); }
    // Stops waiting for an ad, without a popup.
    void Cancel();
    // Wants a load pass, unless the countdown to the next one runs.
    void LoadReady();
    // The reward the service reports for the kind's ad; nothing before it has loaded.
    std::optional<engine::AdReward> GetRewardInfo(AdType adType) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleAdLoaded(engine::RewardedAd& ad) override;
    void HandleAdFailedToLoad(engine::RewardedAd& ad) override;
    void HandleAdOpening(engine::RewardedAd& ad) override;
    void HandleAdClosed(engine::RewardedAd& ad) override;
    void HandleUserEarnedReward(engine::RewardedAd& ad, const engine::AdReward& reward) override;

    void RequestReward();
    void ChooseUnitIds();
    void StartLoadPassWhenDue();
    void LoadAds();
    void CountDownWait();
    void ForceCancel();
    void PayDiamonds(double amount);
    void PayIdleReward();
    void PayPriceBoost(double amount);
    void DailyUpdate();
    void PopupMessageLater(std::string text);
    void SaveNowAndLater();
    // Where the automation manager's cycle is stopped and restarted around an ad; the game has no
    // automation manager yet, so only adOpen records it.
    void SetAutomationCalculate(bool calculate);
    engine::RewardedAd* Find(AdType adType) const;
    AdType KindOf(const engine::RewardedAd& ad) const;
};
