#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Blinks every frame through a routine that writes into the component itself.
class Blinker : public Component {
public:
    int blinks = 0;
    bool* endedQuietly = nullptr;

protected:
    void Start() override {
        StartRoutine([this](CancellationToken token) -> Task<> {
            struct Guard {
                bool* ended;
                ~Guard() {
                    if (ended) *ended = true;
                }
            } guard{endedQuietly};
            while (true) {
                co_await NextFrame(token);
                ++blinks;
            }
        });
    }
};

TEST(Routine, ARoutineEndsWithItsComponentAndNeverTouchesItAfterwards) {
    HeadlessPlatform platform;
    Engine engine(platform);
    bool ended = false;
    GameObject& object = engine.scene().CreateObject("lamp");
    auto& blinker = object.AddComponent<Blinker>();
    blinker.endedQuietly = &ended;
    engine.Run(4);
    EXPECT_EQ(blinker.blinks, 3);
    Destroy(object);
    engine.Run(3);  // the component's memory is gone after the first of these frames
    EXPECT_TRUE(ended);
}

TEST(Routine, ARoutineRunsAtOnceUpToItsFirstWait) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& component = engine.scene().CreateObject("o").AddComponent<Component>();
    std::vector<std::string> trace;
    component.StartRoutine([&](CancellationToken token) -> Task<> {
        trace.push_back("begins");
        co_await WaitFrames(2, token);
        trace.push_back("two frames later");
    });
    EXPECT_EQ(trace, std::vector<std::string>{"begins"});
    engine.Run(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"begins", "two frames later"}));
}

// A lambda routine's captures live in the lambda, outside the coroutine frame: they must last as long as the
// routine and no longer.
TEST(Routine, ItsCapturesLiveUntilTheRoutineEnds) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& component = engine.scene().CreateObject("o").AddComponent<Component>();
    auto captured = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> watch = captured;
    std::string seen;
    component.StartRoutine([captured = std::move(captured), &seen](CancellationToken token) -> Task<> {
        co_await WaitFrames(2, token);
        seen = *captured;
    });
    engine.Run(1);
    EXPECT_FALSE(watch.expired());
    engine.Run(1);
    EXPECT_EQ(seen, "kept");
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
