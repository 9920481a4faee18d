#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "game/core/RunRecords.h"
#include "game/crops/PlayerController.h"
#include "game/economy/Coin.h"
#include "game/progress/Flag.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"

namespace {

using engine::BigInteger;
using engine::Log;
using Journal = std::vector<std::string>;

class GameManagerTest : public game::testing::GameSceneTest {
public:
    // Public because the tests are classes derived from this one, and a derived class may not form
    // a pointer to a protected member through the base's name.
    void OnStoreLevel(std::int64_t) { journal.push_back("store OnLoaded"); }

protected:
    // Writes a line into the journal whenever one of the start routine's lists is raised.
    void Follow(engine::CallbackList<>& list, std::string line) {
        // The list's own address is the key, so this fixture's entries for different lists stay
        // distinct. The line is captured by value because the callback runs after Follow has
        // returned.
        list.Add(engine::Callback<>::Keyed(this, reinterpret_cast<std::uintptr_t>(&list),
                                           [this, line] { journal.push_back(line); }));
    }
    Journal journal;
};

TEST_F(GameManagerTest, TheStartRoutineLoadsThenAnnouncesInOrderAndCompletesAFrameLater) {
    engine::LogCapture log;
    Follow(GameManager::Load(), "Load");
    Follow(GameManager::Loaded(), "Loaded");
    Follow(GameManager::UIUpdate(), "UIUpdate");
    auto* self = static_cast<GameManagerTest*>(this);
    Start();
    RunRecords::Current().shops[0]->OnLevelUpdate.Add({self, &GameManagerTest::OnStoreLevel});
    Frames(1);
    // Without a save the first Load makes a new game and reads it back through Load again; Loaded comes once.
    EXPECT_EQ(journal, (Journal{"Load", "Load", "Loaded", "store OnLoaded", "UIUpdate"}));
    EXPECT_EQ(log.Count(Log::Level::Info, "load complete"), 0);
    Frames(1);
    EXPECT_EQ(log.Count(Log::Level::Info, "load complete"), 1);
}

TEST_F(GameManagerTest, WithASaveTheStartRoutineReadsItOnce) {
    Start();
    Frames(2);
    // The first start has written a save by now, so this one raises Load a single time, where a
    // start without a save raises it twice.
    engine.LoadScene(gameSceneName);
    journal.clear();
    Follow(GameManager::Load(), "Load");
    Follow(GameManager::Loaded(), "Loaded");
    Frames(1);
    EXPECT_EQ(journal, (Journal{"Load", "Loaded"}));
}

// The context outlives the scene: after a reload it may reach the new scene's managers only.
TEST_F(GameManagerTest, AReloadLeavesTheContextWithTheManagersOfTheNewSceneOnly) {
    Start();
    Frames(2);
    engine.LoadScene(gameSceneName);
    Frames(1);
    engine::Scene& scene = engine.scene();
    EXPECT_EQ(GameManager::instance(), scene.Find("GameManager")->GetComponent<GameManager>());
    EXPECT_EQ(SaveManager::instance(), scene.Find("SaveManager")->GetComponent<SaveManager>());
    EXPECT_EQ(PlayerController::instance(), scene.Find("PlayerController")->GetComponent<PlayerController>());
    EXPECT_EQ(AudioManager::instance(), scene.Find("AudioManager")->GetComponent<AudioManager>());
    // A subscription left over from the old scene would make these counts 2.
    EXPECT_EQ(GameManager::Save().Count(), 1);
    EXPECT_EQ(GameManager::Load().Count(), 1);
    // With the scene emptied, the instances must turn null and the lists empty, although the
    // context lives on.
    engine.scene().Clear();
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_EQ(SaveManager::instance(), nullptr);
    EXPECT_EQ(PlayerController::instance(), nullptr);
    EXPECT_EQ(AudioManager::instance(), nullptr);
    EXPECT_TRUE(GameManager::Save().IsEmpty());
    EXPECT_TRUE(GameManager::Load().IsEmpty());
}

TEST_F(GameManagerTest, AFirstStartMakesANewGameWithTheStartingMoney) {
    Start();
    Frames(2);
    EXPECT_EQ(GameManager::Coin()[CoinType::Red]->Amount(), 1000);
    EXPECT_EQ(GameManager::Coin()[CoinType::Green]->Amount(), 0);
    for (Store* store : Manager().Stores()) EXPECT_EQ(store->Level(), 0) << store->def.id;
    EXPECT_FALSE(playerData.savedTime.empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "data.json"));
}

TEST_F(GameManagerTest, DropsRunWhileTheFieldHoldsAtMostMaxDrops) {
    catalogue->gameData.dropDatas[0].dropTime = 1000;  // keep the accumulator from resetting
    Start();
    Frames(2);
    DropData& carrot = *RunRecords::Current().dropDatas[0];
    Manager().DropsCount = Manager().maxDrops;
    float before = carrot.count;
    Frames(1);
    EXPECT_GT(carrot.count, before);
    Manager().DropsCount = Manager().maxDrops + 1;
    before = carrot.count;
    Frames(1);
    EXPECT_EQ(carrot.count, before);
}

TEST_F(GameManagerTest, APriceBoostAtExactlyZeroLastsOneMoreFrame) {
    Start();
    Frames(2);
    // The frame that finds exactly 0 still counts as boosted and then takes the time below zero.
    // The next frame sees a negative value and drops the level to 0.
    playerData.priceAdRemainingTime = 0;
    Frames(1);
    EXPECT_EQ(Manager().allAdMod->Level(), 1);
    Frames(1);
    EXPECT_EQ(Manager().allAdMod->Level(), 0);
    EXPECT_LT(playerData.priceAdRemainingTime, 0);
}

TEST_F(GameManagerTest, HoldingDAddsDiamondsEveryFrameAndKeepsTheOtherKeysFromActing) {
    assets.developerMode = true;
    engine::LogCapture log;
    platform.HoldKey(engine::Key::D, 3, 5);
    // S and Q fall within the hold of D, so neither may act: red stays at the starting 1000 and no
    // second save is logged.
    platform.PressKey(4, engine::Key::S);
    platform.PressKey(4, engine::Key::Q);
    platform.PressKey(7, engine::Key::R);
    Start();
    Frames(9);
    EXPECT_EQ(GameManager::Coin()[CoinType::Diamond]->Amount(), 150);
    EXPECT_EQ(GameManager::Coin()[CoinType::Red]->Amount(), 1000);  // Q never acted
    EXPECT_EQ(GameManager::Coin()[CoinType::Earth]->Amount(), 100000000);
    EXPECT_EQ(log.Count(Log::Level::Info, "Saved"), 1);  // the new game's save only
}

TEST_F(GameManagerTest, DeveloperKeysDoNothingOutsideDeveloperMode) {
    // The hold is like the one above but developerMode is not set, so the diamonds stay at 0.
    platform.HoldKey(engine::Key::D, 2, 5);
    Start();
    Frames(6);
    EXPECT_EQ(GameManager::Coin()[CoinType::Diamond]->Amount(), 0);
}

TEST_F(GameManagerTest, TheSaveComesEverySixtySeconds) {
    engine::LogCapture log;
    Start();
    // 3600 frames are sixty seconds at 60 a second, and the timed save has not come yet. The five
    // frames after them must bring it, which bounds it from both sides.
    Frames(60 * 60);
    EXPECT_EQ(log.Count(Log::Level::Info, "Saved"), 1);  // the new game's
    Frames(5);
    EXPECT_EQ(log.Count(Log::Level::Info, "Saved"), 2);
}

TEST_F(GameManagerTest, ACropKindListedTwiceIsRegisteredOnce) {
    catalogue->gameData.dropDatas.push_back(game::testing::MakeCrop("Carrot"));
    Start();
    Frames(1);
    EXPECT_EQ(GameManager::DropData().size(), 1u);
    EXPECT_EQ(GameManager::DropData()["Carrot"], RunRecords::Current().dropDatas[0].get());
    EXPECT_EQ(Manager().Stores().size(), 3u + 1u + 1u);  // one crop's stores, the shop, the boost
}

TEST_F(GameManagerTest, ASecondGameManagerDestroysItself) {
    Start();
    Frames(1);
    engine::LogCapture log;
    GameManager* first = GameManager::instance();
    // No frame runs before the checks, so the newcomer must find the first instance, log the error
    // and destroy itself within AddComponent.
    auto& second = engine.scene().CreateObject("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(log.Count(Log::Level::Error, "There are two instance"), 1);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(GameManager::instance(), first);
}

}  // namespace
