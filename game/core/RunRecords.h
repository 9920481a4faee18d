#pragma once

#include <memory>
#include <vector>

#include "game/core/GameContext.h"
#include "game/economy/Coin.h"

struct Catalogue;

// The run's live records, made once from the catalogue's definitions and kept in the game context, so that
// they outlive every reload of the game scene as the catalogue does. Each keeps a reference to its
// definition, so the catalogue must outlive them. Lists are in catalogue order.
struct RunRecords {
    std::vector<std::unique_ptr<Coin>> coins;

    static RunRecords& Current() { return GameContext::Current().Get<RunRecords>(); }

    // Makes the records of `catalogue` unless the run has them already: a second start-up keeps the first
    // one's records and their state.
    void Make(const Catalogue& catalogue);
    bool Made() const { return made; }

    // The first currency of this type in catalogue order; nullptr when the catalogue has none.
    Coin* FindCoin(CoinType type) const;

private:
    bool made = false;
};
