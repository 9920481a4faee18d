#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;

using UIManagerTest = game::testing::GameSceneTest;

// Unlike the other managers, a second UI manager leaves without a word; the first keeps the slot.
TEST_F(UIManagerTest, ASecondInstanceRemovesItselfWithoutLogging) {
    Start();
    Frames(1);
    auto& first = engine.scene().CreateObject("UIManager").AddComponent<UIManager>();
    engine::LogCapture log;
    GameObject& second = engine.scene().CreateObject("UIManager");
    second.AddComponent<UIManager>();
    Frames(1);
    EXPECT_EQ(UIManager::instance(), &first);
    for (const engine::LogCapture::Line& line : log.Lines())
        EXPECT_EQ(line.level, engine::Log::Level::Info) << line.message;
    EXPECT_EQ(second.GetComponent<UIManager>(), nullptr) << "the second object stays, without its manager";
    engine::Destroy(first.gameObject());
    Frames(1);
    EXPECT_EQ(UIManager::instance(), nullptr);
}

}  // namespace
