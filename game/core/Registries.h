#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameContext.h"
#include "game/economy/CoinType.h"

class Coin;
class DropData;
class Store;
struct RunRecords;

// Where every part of the game finds the coins, the crop kinds and the stores, filled by the game manager
// when the scene starts. The two maps are kept for the whole run (the records outlive reloads of the scene);
// GameManager::Coin(), GameManager::DropData() and GameManager::FindCoin() read them. The scene's lists are
// there while a game manager lives, and empty between scenes.
struct Registries {
    std::map<CoinType, Coin*> coins;                          // every currency by type
    std::map<std::string, DropData*, std::less<>> dropDatas;  // every crop kind by id

    bool sceneRunning = false;      // a game manager lives
    std::vector<Coin*> sceneCoins;  // its currencies, in designer order
    std::vector<DropData*> crops;   // every crop kind of its catalogue, in catalogue order
    std::vector<Store*> stores;     // every store, in registration order
    RunRecords* records = nullptr;  // the run's records it plays (its upgrade groups)

    static Registries& Current() { return GameContext::Current().Get<Registries>(); }

    // The currency of this type; nullptr when the catalogue has none.
    Coin* FindCoin(CoinType type) const {
        auto found = coins.find(type);
        return found == coins.end() ? nullptr : found->second;
    }
};
