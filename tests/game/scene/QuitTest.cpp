#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/RunRecords.h"
#include "game/crops/Collector.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/economy/Coin.h"

namespace {

using engine::BigInteger;

// The game quitting the way an application quits: it lets the work under way end, then saves.
class QuitTest : public game::testing::GameSceneTest {
protected:
    // The crop drops every `dropTime` seconds: by default never, so that each test makes its plants itself.
    explicit QuitTest(float dropTime = 1e9f) {
        catalogue->gameData.dropDatas[0].dropTime = dropTime;
        Start();
        Frames(2);
        engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    }

    DropData& Crop() { return *RunRecords::Current().dropDatas[0]; }
    Coin& Red() { return *RunRecords::Current().coins[0]; }

    // Asks for the quit in the next frame and runs until it has ended.
    void Quit(std::int64_t frame) {
        platform.RequestQuit(frame);
        Frames(static_cast<int>(frame - engine::Time::frameCount()) + engine::Engine::maxQuitFrames + 1);
        ASSERT_FALSE(engine.IsRunning());
    }

    BigInteger SavedRed() {
        std::ifstream in(folder / "data.json");
        const auto save = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const auto& coin : save.at("coinDatas")) {
            if (coin.at("type") == static_cast<int>(CoinType::Red))
                return *BigInteger::Parse(coin.at("amount").get<std::string>());
        }
        return -1;
    }
};

// The touch sells the plant in the quit's own frame; its credit is still on the way when that frame ends.
TEST_F(QuitTest, TheQuitSaveHoldsTheCreditOfASaleStartedInItsLastFrame) {
    Plant::Create(Crop(), 1, 0);
    engine::GameObject& drops = *engine.scene().Find("Drops");
    drops.GetChild(drops.childCount() - 1).GetComponent<Plant>()->rigidbody->SetPosition({0, 0});
    Frames(10);  // the plant grows and takes its shape
    ASSERT_EQ(Red().Type(), CoinType::Red);
    const BigInteger before = Red().Amount();
    const std::int64_t last = engine::Time::frameCount() + 1;
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
    platform.HoldTouch({screen.x, screen.y}, last, last);

    Quit(last);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 1);
    EXPECT_GT(Red().Amount(), before);
    EXPECT_EQ(SavedRed(), Red().Amount());
}

class QuitWhileDropping : public QuitTest {
protected:
    QuitWhileDropping() : QuitTest(0.001f) {}  // a drop every frame
};

TEST_F(QuitWhileDropping, AQuittingGameDropsNoMoreCrops) {
    Frames(1);
    const std::int64_t created = FieldStatistics::Current().plantsCreated;
    ASSERT_GT(created, 0);
    Quit(engine::Time::frameCount() + 1);
    EXPECT_EQ(FieldStatistics::Current().plantsCreated, created);
}

}  // namespace
