#pragma once

#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "TestCatalogue.h"
#include "game/core/GameManager.h"

namespace game::testing {

// The real game scene, headless and deterministic, with a fresh data folder of its own. Tests may change the
// catalogue or the player data before calling Start().
class GameSceneTest : public ::testing::Test, protected HeadlessGame {
protected:
    GameSceneTest()
        : HeadlessGame(MakeTestCatalogue(), 1.0f / 60.0f, {.scheduler = {.deterministic = true}}) {}

    void Frames(int count) { engine.Run(count); }
    GameManager& Manager() { return *GameManager::instance(); }
};

}  // namespace game::testing
