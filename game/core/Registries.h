#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/core/GameContext.h"
#include "game/economy/CoinType.h"

class Coin;
class DropData;

// Where every part of the game finds the coins and the crop kinds of the run: filled by the game manager when
// the scene starts, kept for the whole run (the records outlive reloads of the scene). GameManager::Coin(),
// GameManager::DropData() and GameManager::FindCoin() read them.
struct Registries {
    std::map<CoinType, Coin*> coins;                          // every currency by type
    std::map<std::string, DropData*, std::less<>> dropDatas;  // every crop kind by id

    static Registries& Current() { return GameContext::Current().Get<Registries>(); }

    // The currency of this type; nullptr when the catalogue has none.
    Coin* FindCoin(CoinType type) const {
        auto found = coins.find(type);
        return found == coins.end() ? nullptr : found->second;
    }
};
