#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeptDefinitions.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameActions.h"

namespace game::testing {

// A deterministic headless engine with a game context of its own, a current player data and a coin registry,
// for tests of coins, stores and flags without the whole scene. Each frame starts only once every worker job
// posted before it has ended.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        PlayerData::SetCurrent(&playerData);
        BindGameActions();
    }
    ~GameTest() override { engine.scheduler().WaitIdle(); }

    void Frames(int count) { engine.Run(count); }

    Coin& AddCoin(CoinType type, const std::string& unlockFlagID = "",
                  AscensionType layer = AscensionType::Default) {
        CoinDef def;
        def.type = type;
        def.unlockFlagID = unlockFlagID;
        def.ascensionType = layer;
        Coin& added = *coins.emplace_back(definitions.Make<Coin>(std::move(def)));
        GameManager::Coin()[type] = &added;
        return added;
    }

    // Puts a balance on a coin and lets its notification run.
    void Give(Coin& coin, const engine::BigInteger& amount) {
        coin.AddAmount(amount);
        Frames(2);
    }

    static StoreDef StoreDefinition(const std::string& id, CoinType coinType, std::int64_t baseCost,
                                    float growth, std::int32_t maxLevel = 100) {
        StoreDef store;
        store.id = id;
        store.coinType = coinType;
        store.costRule.baseCost = baseCost;
        store.costRule.costMultiplier = growth;
        store.maxLevel = maxLevel;
        return store;
    }
    std::unique_ptr<Store> MakeStore(const std::string& id, CoinType coinType, std::int64_t baseCost,
                                     float growth, std::int32_t maxLevel = 100) {
        return definitions.Make<Store>(StoreDefinition(id, coinType, baseCost, growth, maxLevel));
    }

    GameContext context;
    PlayerData playerData;
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, {.scheduler = {.deterministic = true}}};
    KeptDefinitions definitions;
    std::vector<std::unique_ptr<Coin>> coins;
};

}  // namespace game::testing
