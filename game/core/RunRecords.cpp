#include "game/core/RunRecords.h"

#include "game/core/Catalogue.h"

namespace {

template <typename Record, typename Def>
void MakeEach(std::vector<std::unique_ptr<Record>>& records, const std::vector<Def>& defs) {
    for (const Def& def : defs) records.push_back(std::make_unique<Record>(def));
}

}  // namespace

void RunRecords::Make(const Catalogue& catalogue) {
    if (made) return;
    made = true;
    const GameData& data = catalogue.gameData;
    MakeEach(coins, catalogue.coins);
    MakeEach(dropDatas, data.dropDatas);
    MakeEach(shops, data.shops);
    MakeEach(mods, data.mods);
    MakeEach(upgrades, data.upgrades);
}

Coin* RunRecords::FindCoin(CoinType type) const {
    for (const auto& coin : coins) {
        if (coin->Type() == type) return coin.get();
    }
    return nullptr;
}

std::vector<Store*> RunRecords::ShopStores() const {
    std::vector<Store*> stores;
    for (const auto& store : shops) stores.push_back(store.get());
    for (const auto& store : mods) stores.push_back(store.get());
    for (const auto& upgrade : upgrades) {
        for (const auto& store : upgrade->mods) stores.push_back(store.get());
    }
    for (const auto& upgrade : upgrades) {
        for (const auto& store : upgrade->events) stores.push_back(store.get());
    }
    return stores;
}

std::vector<Store*> RunRecords::EveryStore() const {
    std::vector<Store*> stores;
    for (const auto& crop : dropDatas) {
        stores.push_back(crop->dropAmountShop.get());
        stores.push_back(crop->dropChanceShop.get());
        stores.push_back(crop->priceShop.get());
    }
    const std::vector<Store*> shopStores = ShopStores();
    stores.insert(stores.end(), shopStores.begin(), shopStores.end());
    return stores;
}
