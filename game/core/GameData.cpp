/*
 * Flattens the catalogue's lists into pointers it still owns.
 */
#include "game/core/GameData.h"

std::vector<Store*> GameData::ShopStores() const {
    std::vector<Store*> stores;
    for (const auto& store : shops) stores.push_back(store.get());
    for (const auto& store : mods) stores.push_back(store.get());
    for (const auto& upgrade : upgrades) {
        for (const auto& store : upgrade->mods) stores.push_back(store.get());
    }
    // A second pass, so groups A and B give A's mods, B's mods, A's events, B's events.
    for (const auto& upgrade : upgrades) {
        for (const auto& store : upgrade->events) stores.push_back(store.get());
    }
    return stores;
}
