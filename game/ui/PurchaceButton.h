#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "game/core/ActionCall.h"
#include "game/economy/CoinType.h"

namespace engine {
class Image;
}

// A button with a fixed price in one currency. Pressed while affordable, it takes the price and fires its
// designer-bound reward at once, before the debit has settled; pressed otherwise it does nothing, silently.
// White while the price is within the currency's amount, grey otherwise.
class PurchaceButton : public engine::Component {
public:
    std::int64_t cost = 0;
    CoinType type = CoinType::Diamond;
    ActionList reward;

    engine::Image* button = nullptr;  // the button's own image

    // Bound to the button.
    void OnClick();
    void OnUpdateCoinAmount(const engine::BigInteger& amount);

protected:
    void Awake() override;
    void OnDestroy() override;
};
