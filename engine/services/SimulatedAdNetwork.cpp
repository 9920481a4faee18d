/*
 * Simulates rewarded ads by counting their times down at each dispatch. Creating an ad registers
 * it in a list and destroying it takes it out; loading and showing only set state on the ad and
 * raise nothing themselves. A dispatch advances the shown ad first, then the loads of each listed
 * ad, and afterwards raises the collected events in that order.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/services/Log.h"
#include "engine/services/Network.h"

namespace engine {

class SimulatedAdNetwork::Ad : public RewardedAd {
public:
    Ad(SimulatedAdNetwork& network, std::string unitId, const Unit* unit, RewardedAdEvents& events)
        : network(network), unitId(std::move(unitId)), unit(unit), events(events) {}
    ~Ad() override { network.Forget(*this); }

    bool IsLoaded() const override { return loaded; }
    // A load asked for while one is under way is answered with it.
    void LoadAd(const AdRequest&) override {
        // Only the first request starts the clock: a second one made halfway through a 4 second
        // load is answered after the remaining 2. An unknown unit gets 0 and fails at the next
        // dispatch.
        if (loadsAsked == 0) loadSecondsLeft = unit ? unit->loadSeconds : 0;
        ++loadsAsked;
    }
    void Show() override {
        if (!loaded || network.shown) {
            Log::Warning(loaded ? "An ad is on screen already" : "An ad that is not loaded cannot be shown");
            return;
        }
        loaded = false;
        network.shown = this;
        opened = false;
        closing = false;
        watchSecondsLeft = unit->watchSeconds;
    }
    std::optional<AdReward> GetRewardItem() const override {
        // Stays set after a show, so the reward can still be read then. It also implies a known
        // unit, since no other load succeeds.
        if (!everLoaded) return std::nullopt;
        return AdReward{unit->rewardType, unit->amount};
    }

    SimulatedAdNetwork& network;
    std::string unitId;
    const Unit* unit;  // none: a unit the network does not know
    RewardedAdEvents& events;
    bool loaded = false;
    bool everLoaded = false;
    int loadsAsked = 0;
    double loadSecondsLeft = 0;
    bool opened = false;
    bool closing = false;  // closed early
    double watchSecondsLeft = 0;
};

SimulatedAdNetwork::SimulatedAdNetwork(std::map<std::string, Unit, std::less<>> units, std::uint32_t seed)
    : units(std::move(units)), random(seed) {}

void SimulatedAdNetwork::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) onInitialized();
}

std::unique_ptr<RewardedAd> SimulatedAdNetwork::CreateAd(const std::string& unitId,
                                                         RewardedAdEvents& events) {
    auto found = units.find(unitId);
    // Ads may keep this address: map entries do not move, and none is added or removed after
    // construction.
    const Unit* unit = found == units.end() ? nullptr : &found->second;
    if (!unit) Log::Warning("The ad network has no unit " + unitId + ": its ads never load");
    auto ad = std::make_unique<Ad>(*this, unitId, unit, events);
    ads.push_back(ad.get());
    return ad;
}

void SimulatedAdNetwork::Forget(const Ad& ad) {
    std::erase(ads, &ad);
    // An ad destroyed while on screen frees the screen for another, with no closing raised.
    if (shown == &ad) shown = nullptr;
}

bool SimulatedAdNetwork::Exists(const Ad* ad) const {
    return std::find(ads.begin(), ads.end(), ad) != ads.end();
}

// Events are gathered first and raised after: a handler may load or show ads, which must not change the
// walk under way.
void SimulatedAdNetwork::DispatchEvents(double elapsedSeconds) {
    std::vector<Due> due;
    AdvanceShown(elapsedSeconds, due);
    for (Ad* ad : ads) AdvanceLoads(*ad, elapsedSeconds, due);
    for (const Due& event : due) Raise(event);
}

void SimulatedAdNetwork::AdvanceLoads(Ad& ad, double elapsedSeconds, std::vector<Due>& due) {
    if (ad.loadsAsked == 0) return;
    ad.loadSecondsLeft -= elapsedSeconds;
    if (ad.loadSecondsLeft > 0) return;
    // One outcome, from at most one random draw, answers all requests waiting on this load.
    const bool succeeds = LoadSucceeds(ad.unit);
    for (; ad.loadsAsked > 0; --ad.loadsAsked)
        due.push_back({&ad, succeeds ? Due::Event::Loaded : Due::Event::FailedToLoad});
    if (!succeeds) return;
    ad.loaded = true;
    ad.everLoaded = true;
}

// The opening comes at the first dispatch after the show; the ad plays from the next one on.
void SimulatedAdNetwork::AdvanceShown(double elapsedSeconds, std::vector<Due>& due) {
    Ad* ad = shown;
    if (!ad) return;
    if (!ad->opened) {
        ad->opened = true;
        due.push_back({ad, Due::Event::Opening});
        return;
    }
    if (!ad->closing) {
        // With 5 watch seconds and dispatches 2 seconds apart, the first only opens the ad, the
        // next two leave 3 and 1, and the fourth pays and closes.
        ad->watchSecondsLeft -= elapsedSeconds;
        if (ad->watchSecondsLeft > 0) return;
        due.push_back({ad, Due::Event::EarnedReward});
    }
    due.push_back({ad, Due::Event::Closed});
    // Cleared before the events are raised, so a reward or closing handler can already show
    // another loaded ad.
    shown = nullptr;
}

bool SimulatedAdNetwork::LoadSucceeds(const Unit* unit) {
    if (!unit || !Network::IsReachable()) return false;
    if (unit->failureRate <= 0) return true;
    // The draw lies from 0 up to but not including 1: at a rate of 0.25, 0.1 fails and 0.25
    // succeeds; at 1 every load fails.
    return std::uniform_real_distribution<double>(0, 1)(random) >= unit->failureRate;
}

void SimulatedAdNetwork::Raise(const Due& due) {
    // A handler run earlier in this dispatch may have destroyed the ad, so the pointer is looked
    // up before it is followed.
    if (!Exists(due.ad)) return;
    RewardedAdEvents& events = due.ad->events;
    switch (due.event) {
        case Due::Event::Loaded:
            events.HandleAdLoaded(*due.ad);
            break;
        case Due::Event::FailedToLoad:
            events.HandleAdFailedToLoad(*due.ad);
            break;
        case Due::Event::Opening:
            events.HandleAdOpening(*due.ad);
            break;
        case Due::Event::EarnedReward:
            events.HandleUserEarnedReward(*due.ad, {due.ad->unit->rewardType, due.ad->unit->amount});
            break;
        case Due::Event::Closed:
            events.HandleAdClosed(*due.ad);
            break;
    }
}

void SimulatedAdNetwork::SetFailureRate(double rate) {
    // Ads point at these entries, so loads already under way are judged by the new rate too.
    for (auto& [id, unit] : units) unit.failureRate = rate;
}

std::optional<double> SimulatedAdNetwork::ShownSecondsLeft() const {
    if (!shown) return std::nullopt;
    return std::max(shown->watchSecondsLeft, 0.0);
}

std::string SimulatedAdNetwork::ShownUnitId() const {
    return shown ? shown->unitId : std::string();
}

void SimulatedAdNetwork::CloseShownAd() {
    if (shown) shown->closing = true;
}

}  // namespace engine
