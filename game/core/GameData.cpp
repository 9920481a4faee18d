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

std::vector<Store*> GameData::EveryStore() const {
    std::vector<Store*> stores;
    for (const auto& crop : dropDatas) {
        stores.push_back(crop->dropAmountShop.get());
        stores.push_back(crop->dropChanceShop.get());
        stores.push_back(crop->priceShop.get());
    }
    const std::vector<Store*> shops = ShopStores();
    stores.insert(stores.end(), shops.begin(), shops.end());
    return stores;
}
