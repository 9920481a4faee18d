/*
 * Drives SimulatedAdNetwork by hand and checks the events that its ads raise. Time passes only
 * through DispatchEvents, so a test starts a load or a show, dispatches a number of steps and
 * compares what the Recorder wrote down. Reachability belongs to the whole process, so the fixture
 * restores it when a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/Network.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace {

using engine::AdReward;
using engine::RewardedAd;
using engine::SimulatedAdNetwork;

// Writes down every event, by name, with the reward's type for an earned one.
class Recorder : public engine::RewardedAdEvents {
public:
    std::vector<std::string> events;

    void HandleAdLoaded(RewardedAd&) override { events.push_back("loaded"); }
    void HandleAdFailedToLoad(RewardedAd&) override { events.push_back("failed"); }
    void HandleAdOpening(RewardedAd&) override { events.push_back("opening"); }
    void HandleAdClosed(RewardedAd&) override { events.push_back("closed"); }
    void HandleUserEarnedReward(RewardedAd&, const AdReward& reward) override {
        events.push_back("earned " + reward.type);
    }
};

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    ~SimulatedAdNetworkTest() override { engine::Network::SetReachable(true); }

    // A step is half a second by default, so Dispatch(4) passes 2 seconds.
    void Dispatch(int times, double seconds = 0.5) {
        for (int i = 0; i < times; ++i) network.DispatchEvents(seconds);
    }

    // "unit" pays 10 Diamond, loads in 2 seconds, has failure rate 0 and plays for 3 seconds.
    // "failing" loads in 1 second with failure rate 1.
    SimulatedAdNetwork network{{{"unit", {"Diamond", 10, 2, 0, 3}}, {"failing", {"Diamond", 10, 1, 1, 3}}},
                               7};
    // The ad is created from the network and the recorder, so both are declared before it and
    // outlive it.
    Recorder recorder;
    std::unique_ptr<RewardedAd> ad = network.CreateAd("unit", recorder);
};

TEST_F(SimulatedAdNetworkTest, EveryLoadIsAnsweredOnceWhenItsSecondsHavePassed) {
    ad->LoadAd({});
    ad->LoadAd({});  // asked again while the first is under way
    // Three steps are 1.5 of the 2 seconds, so nothing is answered yet; the fourth completes both
    // loads.
    Dispatch(3);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(ad->GetRewardItem());
    Dispatch(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"loaded", "loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
    ASSERT_TRUE(ad->GetRewardItem());
    EXPECT_EQ(ad->GetRewardItem()->amount, 10);
    Dispatch(10);
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(SimulatedAdNetworkTest, LoadsFailWithoutTheNetworkAtTheirEndAtTheFailureRateAndForUnknownUnits) {
    auto failing = network.CreateAd("failing", recorder);
    auto unknown = network.CreateAd("nobody", recorder);
    failing->LoadAd({});
    unknown->LoadAd({});
    // One second is enough for the failing unit, and the unknown one must have failed by then too.
    Dispatch(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"failed", "failed"}));
    recorder.events.clear();
    ad->LoadAd({});
    Dispatch(3);
    // The network goes away after 1.5 of 2 seconds: its state at the end of the load decides, not
    // at the start.
    engine::Network::SetReachable(false);
    Dispatch(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SimulatedAdNetworkTest, AShownAdOpensPlaysPaysAndClosesAndIsNoLongerLoaded) {
    ad->LoadAd({});
    Dispatch(4);
    recorder.events.clear();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
    // This step opens the ad without using up play time, so all 3 seconds remain.
    Dispatch(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening"}));
    EXPECT_EQ(network.ShownSecondsLeft(), 3);
    // Five steps play 2.5 seconds; the sixth reaches 3, and the reward comes before the closing.
    Dispatch(5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening"}));
    Dispatch(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening", "earned Diamond", "closed"}));
    EXPECT_FALSE(network.ShownSecondsLeft());
    ad->Show();  // not loaded again: nothing
    Dispatch(10);
    EXPECT_EQ(recorder.events.size(), 3u);
}

TEST_F(SimulatedAdNetworkTest, AnAdClosedBeforeItsEndPaysNothing) {
    ad->LoadAd({});
    Dispatch(4);
    recorder.events.clear();
    ad->Show();
    // The first step opens the ad and the second plays half a second of 3, so no reward is due.
    Dispatch(2);
    network.CloseShownAd();
    Dispatch(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, AnAdThatIsGoneRaisesNothing) {
    ad->LoadAd({});
    // Destroyed with its load still pending; later steps must not report to the recorder for it.
    ad.reset();
    Dispatch(10);
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
