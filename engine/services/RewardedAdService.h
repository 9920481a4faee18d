#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The settings of a load request; the game only ever sends the default one.
struct AdRequest {};

// What watching an ad pays, as the ad service's console sets it for the unit: a type text and an amount.
struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedAd;

// The events of a rewarded ad. Each names the ad that raised it; all come on the main loop, from the
// service's DispatchEvents.
class RewardedAdEvents {
public:
    virtual ~RewardedAdEvents() = default;
    virtual void HandleAdLoaded(RewardedAd& ad) = 0;
    virtual void HandleAdFailedToLoad(RewardedAd& ad) = 0;
    virtual void HandleAdOpening(RewardedAd& ad) = 0;
    virtual void HandleAdClosed(RewardedAd& ad) = 0;
    // Raised before the closing, and only for an ad watched long enough.
    virtual void HandleUserEarnedReward(RewardedAd& ad, const AdReward& reward) = 0;
};

// One rewarded ad of one unit. Every load request is answered later by exactly one event, loaded or failed;
// showing a loaded ad raises the opening and, when it ends, the closing; once shown it is not loaded until it
// loads again. An ad raises nothing once it is destroyed.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool IsLoaded() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Shows the loaded ad; an ad that is not loaded shows nothing.
    virtual void Show() = 0;
    // The reward of the ad's unit once the ad has loaded; nothing before.
    virtual std::optional<AdReward> GetRewardItem() const = 0;
};

// A rewarded-video ad service as the game uses it. A real mobile service or the local simulation stands
// behind it.
class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;
    // Starts the service; `onInitialized` runs when it is ready (the game does not wait for it).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // A rewarded ad of the unit whose events go to `events`, which must outlive it.
    virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId, RewardedAdEvents& events) = 0;
    // Called once a frame on the main loop, `elapsedSeconds` of real time after the last call: raises the
    // events that have come due.
    virtual void DispatchEvents(double elapsedSeconds) = 0;
};

}  // namespace engine
