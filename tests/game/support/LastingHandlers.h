#pragma once

#include <map>
#include <string>

#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"

namespace game::testing {

// How many handlers the lists of what outlives the game scene hold, by list: every coin's amount and unlock
// lists and every store's level and unlock lists. A scene reload must leave them as it found them.
inline std::map<std::string, int> LastingHandlers() {
    std::map<std::string, int> counts;
    for (const auto& [type, coin] : GameManager::Coin()) {
        counts["amount of " + std::string(CoinTypeName(type))] = coin->OnUpdateAmount.Count();
        counts["unlock of " + std::string(CoinTypeName(type))] = coin->OnUpdateUnlock.Count();
    }
    for (Store* store : GameManager::instance()->Stores()) {
        counts["level of " + store->def.id] = store->OnLevelUpdate.Count();
        counts["unlock of " + store->def.id] = store->OnUnlockUpdate2.Count();
    }
    return counts;
}

}  // namespace game::testing
