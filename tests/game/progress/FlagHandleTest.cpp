#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameSceneTest.h"
#include "game/core/GameContext.h"
#include "game/crops/PlayerController.h"
#include "game/economy/Coin.h"
#include "game/progress/Flag.h"
#include "game/progress/FlagCount.h"
#include "game/progress/FlagHandle.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"

namespace {

std::shared_ptr<Flag> FlagScored(const char* id, int score) {
    auto flag = std::make_shared<Flag>(id);
    flag->SetScore(score);
    return flag;
}

TEST(FlagHandle, FollowsItsIdIntoEachNewListAndKeepsTheOldFlagAlive) {
    GameContext context;
    PlayerData data;
    PlayerData::SetCurrent(&data);
    FlagHandle handle("Farm");
    std::shared_ptr<Flag> first = handle.Get();
    ASSERT_EQ(first.get(), data.flags.Find("Farm"));

    data.flags.Replace({FlagScored("Shop", 1), FlagScored("Farm", 7)});
    EXPECT_EQ(handle.Get().get(), data.flags.Find("Farm"));
    EXPECT_EQ(handle.Get()->Score(), 7);
    first->SetFlag(3);  // the old flag lives on for whoever still holds it, apart from the list
    EXPECT_EQ(handle.Get()->Score(), 7);

    data.flags.Clear();
    EXPECT_EQ(handle.Get()->Score(), 0);  // looked up again, and made, as any lookup of the id would
    EXPECT_EQ(data.flags.size(), 1u);

    PlayerData other;
    other.flags.Append(FlagScored("Farm", 9));
    PlayerData::SetCurrent(&other);
    EXPECT_EQ(handle.Get()->Score(), 9);
    EXPECT_EQ(FlagHandle().Get(), nullptr);
    EXPECT_EQ(FlagHandle("").Get(), nullptr);
    EXPECT_EQ(other.flags.size(), 1u);
}

// Counts, stores and coins hold the flag "Carrot": through a new game, a load and a reload of the scene, each
// of them must read the flag of that id in the list of the moment, never a record that list let go.
class FlagHolders : public game::testing::GameSceneTest {
protected:
    FlagHolders() {
        catalogue->scene.restoreFlag = {"Carrot", "3", AscensionType::Default};
        ModStoreDef& barn = catalogue->gameData.mods.emplace_back(
            game::testing::MakeModStore("Barn", ModStore::ModType::Price, ""));
        barn.unlockFlagID = "Carrot";
        barn.unlockFlagScore = 3;
        Start();
        Frames(2);
        count.id = "Carrot";
        count.score = "3";
        // A store and a coin that no load reaches again: only their handles keep them on the right flag.
        looseStore.Load(0, false);
        looseCoin.Load("0", false);
    }

    // Sets the current flag "Carrot" to `sold` and checks that every holder reads it.
    void ExpectEveryHolderReads(int sold) {
        PlayerData::SetFlag("Carrot", sold);
        Flag* current = PlayerData::GetFlag("Carrot");
        Store& barn = *RunRecords::Current().mods.back();
        const bool reached = sold >= 3;
        EXPECT_EQ(count.IsAchieved(), reached) << sold;
        EXPECT_EQ(count.flag.Get().get(), current);
        EXPECT_EQ(PlayerController::instance()->restoreFlag.IsAchieved(), reached) << sold;
        EXPECT_EQ(barn.IsUnlocked(), reached) << sold;
        EXPECT_EQ(barn.unlockFlag.Get().get(), current);
        EXPECT_EQ(looseStore.IsUnlocked(), reached) << sold;
        EXPECT_EQ(looseCoin.unlockFlag.Get().get(), current);
        Coin& green = *GameManager::Coin()[CoinType::Green];
        EXPECT_EQ(green.unlockFlag.Get().get(), PlayerData::GetFlag("GreenCoinUnlock"));
    }

    FlagCount count;
    static StoreDef LooseStore() {
        StoreDef store;
        store.id = "LooseStore";
        store.unlockFlagID = "Carrot";
        store.unlockFlagScore = 3;
        return store;
    }

    const StoreDef looseStoreDef = LooseStore();
    Store looseStore{looseStoreDef};
    const CoinDef looseCoinDef = game::testing::MakeCoin(CoinType::Purple, "Carrot");
    Coin looseCoin{looseCoinDef};
};

TEST_F(FlagHolders, AfterANewGameALoadAndAReloadEachReadsTheFlagOfItsIdInTheNewList) {
    ExpectEveryHolderReads(3);
    SaveManager::instance()->SaveNewFile();
    ExpectEveryHolderReads(1);
    ExpectEveryHolderReads(4);
    GameManager::Load().Invoke();
    ExpectEveryHolderReads(2);
    engine.LoadScene(gameSceneName);
    Frames(2);
    ExpectEveryHolderReads(5);
    ExpectEveryHolderReads(0);
}

}  // namespace
