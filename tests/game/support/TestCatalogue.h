#pragma once

#include <memory>
#include <string>

#include "game/core/Catalogue.h"
#include "game/core/RunRecords.h"

namespace game::testing {

// A small catalogue made in code: Red (always unlocked), Green (unlocked by "GreenCoinUnlock"), Diamond and
// Earth; the shop "GreenCoinUnlock"; the price boost "AllModAd"; and one crop kind "Carrot" with its stores.
inline CoinDef MakeCoin(CoinType type, const std::string& unlockFlagID = "") {
    CoinDef coin;
    coin.type = type;
    coin.unlockFlagID = unlockFlagID;
    return coin;
}

inline ModStoreDef MakeModStore(const std::string& id, ModStore::ModType type, const std::string& target) {
    ModStoreDef store;
    store.id = id;
    store.coinType = CoinType::Red;
    store.costRule = CostRule::Growing(10, 0.15f);
    store.maxLevel = 100;
    store.modType = type;
    store.target = target;
    return store;
}

inline DropDataDef MakeCrop(const std::string& id) {
    DropDataDef crop;
    crop.id = id;
    crop.coinType = CoinType::Red;
    crop.basePrice = 10;
    crop.dropTime = 1;
    crop.sprites = {id};
    crop.dropAmountShop = MakeModStore(id + "Amount", ModStore::ModType::DropAmount, id);
    crop.dropChanceShop = MakeModStore(id + "Chance", ModStore::ModType::DropChance, id);
    crop.priceShop = MakeModStore(id + "Price", ModStore::ModType::Price, id);
    return crop;
}

inline std::unique_ptr<Catalogue> MakeTestCatalogue() {
    auto catalogue = std::make_unique<Catalogue>();
    auto addCoin = [&](CoinType type, const std::string& unlockFlagID, AscensionType layer) {
        CoinDef& coin = catalogue->coins.emplace_back();
        coin.type = type;
        coin.unlockFlagID = unlockFlagID;
        coin.ascensionType = layer;
        coin.icon = "coin_" + std::string(CoinTypeName(type));
    };
    addCoin(CoinType::Red, "", AscensionType::Default);
    addCoin(CoinType::Green, "GreenCoinUnlock", AscensionType::Default);
    addCoin(CoinType::Earth, "EarthCoinUnlocker", AscensionType::Earth);
    addCoin(CoinType::Diamond, "", AscensionType::Earth);
    StoreDef& unlock = catalogue->gameData.shops.emplace_back();
    unlock.id = "GreenCoinUnlock";
    unlock.coinType = CoinType::Red;
    unlock.costRule = CostRule::Growing(500, 0.0f);
    unlock.maxLevel = 1;
    ModStoreDef& boost =
        catalogue->gameData.mods.emplace_back(MakeModStore("AllModAd", ModStore::ModType::Price, "ALL"));
    boost.calculateType = CalculateType::Multi;
    boost.valuePerLevel = 2;
    boost.maxLevel = 1;
    catalogue->gameData.dropDatas.push_back(MakeCrop("Carrot"));
    catalogue->scene.maxDrops = 300;
    catalogue->scene.cropPixelsPerUnit = 384;  // the scale the shipped crop sprites are drawn for
    return catalogue;
}

// An upgrade with one interest event store, "CarrotInterest", on the Carrot; the store stays at level 0 until
// the test raises it. Before the run's records are made.
inline void AddCarrotInterest(Catalogue& catalogue, float valuePerLevel, std::int32_t maxLevel) {
    EventStoreDef interest;
    interest.id = "CarrotInterest";
    interest.target = "Carrot";
    interest.modType = ModStore::ModType::Event;
    interest.eventType = 0;
    interest.valuePerLevel = valuePerLevel;
    interest.maxLevel = maxLevel;
    catalogue.gameData.upgrades.emplace_back().events.push_back(std::move(interest));
}

// The run's event store of the upgrade AddCarrotInterest added last; once the records are made.
inline EventStore& CarrotInterest() {
    return *RunRecords::Current().upgrades.back()->events[0];
}

}  // namespace game::testing
