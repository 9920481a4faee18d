#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/services/RewardedAdService.h"

namespace engine {

// The ad service of this build: an ad network simulated on this machine, with what a real service's console
// would set per unit (the reward, how long a load takes, how often it fails, how long an ad plays). A load
// fails when the network is not reachable as it ends (engine/services/Network.h), or by chance at the unit's
// failure rate, drawn from a random source of its own so that the game's own draws stay as they are; a unit
// it does not know never loads. One ad is on screen at a time: it opens at the next dispatch and plays its
// seconds, after which it pays and closes; closed early, it pays nothing. Time passes only through
// DispatchEvents. It must outlive the ads it makes. Main loop only.
class SimulatedAdNetwork : public RewardedAdService {
public:
    struct Unit {
        std::string rewardType;
        double amount = 0;
        double loadSeconds = 0;
        double failureRate = 0;  // from 0 to 1: the share of loads that fail
        double watchSeconds = 0;
    };

    SimulatedAdNetwork(std::map<std::string, Unit, std::less<>> units, std::uint32_t seed);
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId, RewardedAdEvents& events) override;
    void DispatchEvents(double elapsedSeconds) override;

    // Every unit fails this share of its loads from now on.
    void SetFailureRate(double rate);
    // Seconds left of the ad on screen; nothing while none is.
    std::optional<double> ShownSecondsLeft() const;
    // The unit id of the ad on screen; empty while none is.
    std::string ShownUnitId() const;
    // The player closes the ad on screen before its end: it closes at the next dispatch and pays nothing.
    void CloseShownAd();

private:
    class Ad;
    friend class Ad;

    struct Due {
        Ad* ad;
        enum class Event { Loaded, FailedToLoad, Opening, EarnedReward, Closed } event;
    };

    void Forget(const Ad& ad);
    void AdvanceLoads(Ad& ad, double elapsedSeconds, std::vector<Due>& due);
    void AdvanceShown(double elapsedSeconds, std::vector<Due>& due);
    bool LoadSucceeds(const Unit* unit);
    void Raise(const Due& due);
    bool Exists(const Ad* ad) const;

    std::map<std::string, Unit, std::less<>> units;
    std::mt19937 random;
    std::vector<Ad*> ads;  // in creation order, which is the order their events come in
    Ad* shown = nullptr;
};

}  // namespace engine
