#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "game/scene/PacingRecord.h"

namespace {

using Json = nlohmann::ordered_json;

class PacingRecorderTest : public game::testing::GameSceneTest {
protected:
    PacingRecorderTest() { assets.pacing = &record; }

    Store& FindStore(const std::string& id) {
        for (Store* store : Manager().Stores()) {
            if (store->def.id == id) return *store;
        }
        throw std::runtime_error("no store " + id);
    }

    // Buys one level at the start of the next frame, as the autoplay would, and lets the frame run.
    void BuyInNextFrame(const std::string& id) {
        ASSERT_TRUE(FindStore(id).IsAbleToLevelUp(true)) << id;
        Frames(1);
    }

    PacingRecord record;
};

// One second in, a first purchase; a second level of it is nothing new; four seconds later the Green unlock
// is new and unlocks Green. The stretch still open at the end is the longest once it is longer.
TEST_F(PacingRecorderTest, FollowsFirstPurchasesUnlocksAndTheLongestWait) {
    Start();
    Frames(59);
    BuyInNextFrame("CarrotAmount");
    Frames(119);
    BuyInNextFrame("CarrotAmount");
    Frames(119);
    BuyInNextFrame("GreenCoinUnlock");
    Frames(1);

    Json at6 = record.ToJson(6);
    EXPECT_EQ(at6["firstPurchase"], 1.0);
    EXPECT_EQ(at6["coinUnlocked"], (Json{{"Red", 0.0}, {"Diamond", 0.0}, {"Green", 5.0}}));
    EXPECT_EQ(at6["sunUnlocker"], nullptr);
    EXPECT_EQ(at6["longestWait"], 4.0);
    EXPECT_EQ(at6["longestWaitEndsAt"], 5.0);
    Json at20 = record.ToJson(20);
    EXPECT_EQ(at20["longestWait"], 15.0);
    EXPECT_EQ(at20["longestWaitEndsAt"], 20.0);
}

// The pacing ends with the Sun unlocker: later stretches, and the one open at the end, do not count.
TEST(PacingRecordTest, WaitsAfterTheSunUnlockerDoNotCount) {
    PacingRecord record;
    record.RecordFirstPurchase("CarrotAmount", 2);
    record.RecordFirstPurchase(PacingRecord::sunUnlockerID, 30);
    record.RecordFirstPurchase("CarrotChance", 100);
    record.RecordFirstPurchase("CarrotAmount", 200);
    Json pacing = record.ToJson(1000);
    EXPECT_EQ(pacing["firstPurchase"], 2.0);
    EXPECT_EQ(pacing["sunUnlocker"], 30.0);
    EXPECT_EQ(pacing["longestWait"], 28.0);
    EXPECT_EQ(pacing["longestWaitEndsAt"], 30.0);
}

}  // namespace
