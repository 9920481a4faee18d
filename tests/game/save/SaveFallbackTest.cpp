#include <gtest/gtest.h>

#include <fstream>

#include "GameSceneTest.h"
#include "engine/services/DataDirectory.h"
#include "game/economy/Coin.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"

namespace {

// A data folder that cannot be written (its parent is a regular file): the game plays on from the last save
// in memory, and a reload of the scene (an ascension's) must go on from there too, not from a new game.
class SaveFallbackScene : public game::testing::GameSceneTest {
protected:
    SaveFallbackScene() {
        std::ofstream(folder / "file") << "x";
        engine::DataDirectory::Set(folder / "file" / "saves");
        Start();
        Frames(2);
    }
};

TEST_F(SaveFallbackScene, AReloadWhileSavesFailKeepsTheGameOfTheLastSave) {
    GameManager::FindCoin(CoinType::Red)->AddAmount(4000);
    PlayerData::AddFlagScore("Carrot", 77);
    Frames(2);
    GameManager::Save().Invoke();
    ASSERT_GT(SaveManager::instance()->ConsecutiveSaveFailures(), 0);

    engine.LoadScene(gameSceneName);
    Frames(2);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Red)->Amount(), 5000);
    EXPECT_EQ(PlayerData::GetFlagScore("Carrot", AscensionType::Default), 77);
    EXPECT_EQ(SaveManager::totalSavesWritten(), 0);
}

}  // namespace
