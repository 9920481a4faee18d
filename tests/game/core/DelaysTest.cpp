#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/core/Delays.h"

namespace {

using Extensions::Extension;

class DelaysTest : public ::testing::Test {
protected:
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform};
    engine::Component& owner = engine.scene().CreateObject("GameManager").AddComponent<engine::Component>();
};

TEST_F(DelaysTest, DelayFrameRunsAtOnceForZeroAndAfterTheCountedFrames) {
    engine.RunFrame();
    std::map<int, std::int64_t> ranAt;
    for (int delay : {-1, 0, 1, 2}) {
        Extension::DelayFrame(owner, delay, [&, delay] { ranAt[delay] = engine::Time::frameCount(); });
    }
    EXPECT_EQ(ranAt, (std::map<int, std::int64_t>{{-1, 1}, {0, 1}}));
    engine.Run(3);
    EXPECT_EQ(ranAt, (std::map<int, std::int64_t>{{-1, 1}, {0, 1}, {1, 2}, {2, 3}}));
}

TEST_F(DelaysTest, DelaySecondFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        int frames;  // at 60 frames per second, after which one second of game time has passed
    };
    for (Case c : {Case{1, 60}, Case{2, 30}}) {
        engine.RunFrame();
        engine::Time::SetTimeScale(c.timeScale);
        bool ran = false;
        Extension::DelaySecond(owner, 1.0f, [&] { ran = true; });
        engine.Run(c.frames - 1);
        EXPECT_FALSE(ran) << c.timeScale;
        engine.RunFrame();
        EXPECT_TRUE(ran) << c.timeScale;
    }
}

TEST_F(DelaysTest, DelaySecondWaitsWhileTimeStandsStill) {
    bool ran = false;
    Extension::DelaySecond(owner, 0.5f, [&] { ran = true; });
    engine::Time::SetTimeScale(0);
    engine.Run(600);
    EXPECT_FALSE(ran);
    engine::Time::SetTimeScale(1);
    engine.Run(31);
    EXPECT_TRUE(ran);
}

TEST_F(DelaysTest, ADelayEndsWithItsComponentWithoutRunning) {
    bool ran = false;
    Extension::DelayFrame(owner, 2, [&] { ran = true; });
    Extension::DelaySecond(owner, 0.1f, [&] { ran = true; });
    engine::Destroy(owner);
    engine.Run(20);
    EXPECT_FALSE(ran);
}

TEST_F(DelaysTest, GetRandomDrawsEveryElementAndCopesWithAnEmptyList) {
    engine::Random::Shared().Seed(7);
    const std::vector<std::string> sprites{"carrot1", "carrot2", "carrot3"};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[Extension::GetRandom(sprites)];
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [sprite, count] : drawn) EXPECT_GT(count, 800) << sprite;
    EXPECT_EQ(Extension::GetRandom(std::vector<std::string>{}), "");
}

}  // namespace
