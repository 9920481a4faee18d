#include "game/core/RunRecords.h"

#include "game/core/Catalogue.h"

void RunRecords::Make(const Catalogue& catalogue) {
    if (made) return;
    made = true;
    for (const CoinDef& def : catalogue.coins) coins.push_back(std::make_unique<Coin>(def));
}

Coin* RunRecords::FindCoin(CoinType type) const {
    for (const auto& coin : coins) {
        if (coin->Type() == type) return coin.get();
    }
    return nullptr;
}
