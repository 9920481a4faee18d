#pragma once

#include <memory>
#include <vector>

#include "game/core/GameContext.h"
#include "game/crops/DropData.h"
#include "game/crops/ModStore.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"

struct Catalogue;

// The run's live records, made once from the catalogue's definitions and kept in the game context, so that
// they outlive every reload of the game scene as the catalogue does. Each keeps a reference to its
// definition, so the catalogue must outlive them and stay as it is once they are made. Lists are in
// catalogue order.
struct RunRecords {
    std::vector<std::unique_ptr<Coin>> coins;
    std::vector<std::unique_ptr<DropData>> dropDatas;
    std::vector<std::unique_ptr<Store>> shops;
    std::vector<std::unique_ptr<ModStore>> mods;
    std::vector<std::unique_ptr<Upgrade>> upgrades;

    static RunRecords& Current() { return GameContext::Current().Get<RunRecords>(); }

    // Makes the records of `catalogue` unless the run has them already: a second start-up keeps the first
    // one's records and their state.
    void Make(const Catalogue& catalogue);

    // The first currency of this type in catalogue order; nullptr when the catalogue has none.
    Coin* FindCoin(CoinType type) const;
    // Every store that is not one of a crop kind's own three, in the order they are registered: the shops,
    // the modifiers, then every upgrade group's modifiers and after them every group's event stores.
    std::vector<Store*> ShopStores() const;
    // Every store: each crop kind's amount, chance and price stores in catalogue order, then ShopStores.
    std::vector<Store*> EveryStore() const;

private:
    bool made = false;
};
