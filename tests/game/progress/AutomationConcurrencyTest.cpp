#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "HeadlessGame.h"
#include "TestCatalogue.h"
#include "engine/math/BigInteger.h"
#include "game/core/GameManager.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/AutomationManager.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

namespace {

using engine::BigInteger;
using game::testing::MakeCrop;

constexpr int frames = 3000;  // about fifty passes of the cycle
constexpr std::array<const char*, 3> lockedIds{"LockedAmount", "LockedChance", "LockedPrice"};

// The real scene on four workers that run while the main loop does. The Red group holds the Carrot's stores,
// which it can buy, and those of "Locked", whose gate is never reached; the stores of "After" unlock on the
// level flag of "LockedAmount", so the new mark written on that flag reaches them through its handlers.
class AutomationConcurrency : public ::testing::Test, protected game::testing::HeadlessGame {
protected:
    AutomationConcurrency()
        : HeadlessGame(game::testing::MakeTestCatalogue(), 1.0f / 60.0f,
                       {.scheduler = {.workerThreads = 4}}) {
        catalogue->scene.maxDrops = -1;
        catalogue->scene.automationUnlocks.resize(3);
        catalogue->scene.automationUnlocks[2] = {"AutoRed", "2"};
        AddGatedCrop("Locked", "Gate");
        AddGatedCrop("After", "LockedAmount");
    }

    void AddGatedCrop(const std::string& id, const std::string& gate) {
        DropDataDef crop = MakeCrop(id);
        for (ModStoreDef* store : {&crop.dropAmountShop, &crop.dropChanceShop, &crop.priceShop}) {
            store->unlockFlagID = gate;
            store->unlockFlagScore = 1;
        }
        catalogue->gameData.dropDatas.push_back(std::move(crop));
    }

    static BigInteger FlagScore(const std::string& id) {
        return PlayerData::GetFlagScore(id, AscensionType::Default);
    }

    // A screen tab that follows a flag for a while, as the interface's do.
    struct Watcher {
        void Hear(const BigInteger&) {}
    };
};

// Every frame the main loop moves the group's threshold, adds coins and lets a watcher come and go on the
// locked store's level flag, while the cycle tests and filters on the workers. The buyable stores are bought;
// the locked ones carry the new mark again, which only the cycle writes here; its handlers take it on to the
// stores that follow. Each frame ends by waiting for the workers it started, after the main loop's writes
// have run beside them, so that the cycle's passes are counted in frames, however slow the workers are.
TEST_F(AutomationConcurrency, TheCyclesWorkerReadsAndTheNewMarksAreSafeAgainstTheMainLoopsWrites) {
    Start();
    engine.Run(2);
    for (const char* id : lockedIds)
        PlayerData::SetFlag(id, 0);  // the load marked them; the cycle must again
    Watcher watcher;
    const Flag::Handler hear(&watcher, &Watcher::Hear);
    for (int frame = 0; frame < frames; ++frame) {
        PlayerData::SetFlag("AutoRed", 2 + frame % 3);
        Flag& lockedLevel = *PlayerData::GetFlag("LockedAmount");
        if (frame % 2 == 0) {
            lockedLevel.AddCallBack(hear);
        } else {
            lockedLevel.RemoveCallBack(hear);
        }
        GameManager::FindCoin(CoinType::Red)->AddAmount(1000);
        engine.scheduler().WaitIdle();
        engine.Run(1);
    }
    PlayerData::GetFlag("LockedAmount")->RemoveCallBack(hear);
    engine.scheduler().WaitIdle();
    engine.Run(2);
    for (const char* id : {"CarrotAmount", "CarrotChance", "CarrotPrice"}) EXPECT_GT(FlagScore(id), 1) << id;
    for (const char* id : lockedIds) EXPECT_EQ(FlagScore(id), -1) << id;
}

}  // namespace
