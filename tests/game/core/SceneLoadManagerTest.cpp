#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/Image.h"
#include "game/core/GameContext.h"
#include "game/core/SceneLoadManager.h"

namespace {

constexpr int halfSecond = 30;  // frames of 1/60 s

// A scene "Game" with nothing but the scene loader and its curtain, inactive as designers leave it. Each
// build is counted, so the test sees the reload.
class SceneLoadManagerTest : public ::testing::Test {
protected:
    SceneLoadManagerTest() {
        engine.RegisterScene("Game", [this](engine::Scene& scene) {
            ++builds;
            engine::GameObject& curtain = scene.CreateObject("Curtain");
            curtain.SetActive(false);
            auto& loader = scene.CreateObject("SceneLoadManager").AddComponent<SceneLoadManager>();
            loader.image = &curtain.AddComponent<engine::Image>();
            loader.loadImages = {"curtain_sun", "curtain_earth"};
        });
        engine.LoadScene("Game");
        engine.Run(1);
    }

    static SceneLoadManager& Loader() { return *SceneLoadManager::instance(); }
    static engine::GameObject& Curtain() { return Loader().image->gameObject(); }
    static float Scale() { return Curtain().transform().localScale().x; }

    GameContext context;
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, {.scheduler = {.deterministic = true}}};
    int builds = 0;
};

// Closing then has nothing to lower either.
TEST_F(SceneLoadManagerTest, TheFirstStartShowsNoCurtain) {
    engine.Run(halfSecond * 2);
    Loader().Close();
    engine.Run(halfSecond + 1);
    EXPECT_FALSE(SceneLoadManager::changed());
    EXPECT_FALSE(Curtain().activeSelf());
    EXPECT_EQ(Scale(), 1);
}

// Hidden, growing over the old scene, full in the new one, shrinking, hidden; with the picture chosen before
// the load all the way.
TEST_F(SceneLoadManagerTest, TheCurtainGrowsOverTheReloadAndShrinksAwayInTheNewScene) {
    Loader().StartLoadScene(1);
    EXPECT_TRUE(SceneLoadManager::changed());
    EXPECT_TRUE(Curtain().activeSelf());
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Loader().image->spriteName, "curtain_earth");

    engine.Run(halfSecond / 2);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), 1);
    EXPECT_EQ(builds, 1);

    engine.Run(halfSecond / 2 + 1);
    ASSERT_EQ(builds, 2);
    engine.Run(1);
    EXPECT_TRUE(SceneLoadManager::changed());
    EXPECT_TRUE(Curtain().activeSelf());
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Loader().image->spriteName, "curtain_earth");

    engine.Run(halfSecond + 1);
    EXPECT_FALSE(SceneLoadManager::changed());
    EXPECT_TRUE(Curtain().activeSelf());
    EXPECT_LT(Scale(), 1);

    engine.Run(halfSecond + 1);
    EXPECT_FALSE(Curtain().activeSelf());
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(builds, 2);
}

}  // namespace
