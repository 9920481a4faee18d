#pragma once

#include <atomic>

#include "game/core/GameContext.h"

// Purchases of many levels under way (they span frames), and whether an ascension is ending the run (from its
// confirm until its scene is gone): it waits for those purchases and lets no new one start, so that no level
// of the old run outlives its reset.
struct PurchaseGate {
    std::atomic<int> purchasesUnderWay{0};
    bool ascending = false;

    static PurchaseGate& Current() { return GameContext::Current().Get<PurchaseGate>(); }
};
