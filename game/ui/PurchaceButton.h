#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "game/core/ActionCall.h"
#include "game/economy/CoinType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A button with a fixed price in one currency. Pressed while affordable, it asks first when it has a confirm
// popup: the popup names the price and what it buys, and only its first button pays (unless the player's
// settings turn the question off for diamonds). Paying takes the price
// and fires the designer-bound reward at once, before the debit has settled, then a notice says what was
// paid. Pressed while not affordable it does nothing, silently. White while the price is within the
// currency's amount, grey otherwise.
class PurchaceButton : public engine::Component {
public:
    std::int64_t cost = 0;
    CoinType type = CoinType::Diamond;
    ActionList reward;
    // Designer fields of the confirmation; without `confirmPopup` a press pays at once, without
    // `noticePopup` the payment is not announced.
    engine::Template confirmPopup;   // "MainText" gets what it buys, "Text3" the price
    engine::Template noticePopup;    // a message popup: what was paid
    engine::Text* title = nullptr;   // the row's name of what it buys
    std::string paidLabel = "Paid";  // before the price in the notice

    engine::Image* button = nullptr;  // the button's own image

    // Bound to the button.
    void OnClick();
    // Takes the price and grants the reward when the price is within the amount, then opens the notice;
    // bound to the confirm popup's first button. False when nothing was paid.
    bool Pay();
    void OnUpdateCoinAmount(const engine::BigInteger& amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Affordable() const;
    bool AsksFirst() const;
    void Confirm();
    // The price as its icon tag and amount, "<sprite=8>30".
    std::string PriceText() const;
    // What the reward buys: the row's name and what it would pay now, a line each.
    std::string WhatItBuys() const;
};
