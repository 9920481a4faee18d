#pragma once

#include "engine/math/BigInteger.h"

// What a coin's balance is made of, kept by the coin as it applies each change, apart from the balance
// itself: so a change that reaches the balance by another way shows as a balance that differs from the
// ledger's.
struct CoinLedger {
    engine::BigInteger entered;   // the net of the balances that loads and resets set
    engine::BigInteger credited;  // every positive addition applied
    engine::BigInteger debited;   // every negative addition applied, as a positive sum

    engine::BigInteger Balance() const { return entered + credited - debited; }

    void Applied(const engine::BigInteger& addition) {
        if (addition.Sign() >= 0) {
            credited += addition;
        } else {
            debited -= addition;
        }
    }
    // A load or a reset sets the balance from `before` to `after`.
    void Set(const engine::BigInteger& before, const engine::BigInteger& after) { entered += after - before; }
};
