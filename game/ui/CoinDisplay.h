#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Shows one currency's amount and icon in the head-up display, hidden (image and text disabled, the object
// stays active) while the currency is locked. The children "Amount" and "Icon" are its parts; an image on
// its own object, the backdrop behind them, hides with them. When a sale of its currency is shown on the
// field it gives a short pulse; a flood of sales pulses it now and then, never restarting a pulse under way.
class CoinDisplay : public engine::Component {
public:
    CoinType type = CoinType::Red;
    bool displayIcon = false;   // prefix the amount with the Diamond icon, "<sprite=8>"
    bool defaultEnable = true;  // listen once the game has loaded; cleared: at once
    CoinType Type() const { return type; }

    engine::Text* amount = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* backdrop = nullptr;

    void CoinDisplayStart();
    void OnUpdateAmount(const engine::BigInteger& value);
    void OnUpdateActive(bool active);
    void OnSaleShown(CoinType sold);
    // Shown while the currency is unlocked; the coin bar leaves no room for a hidden display.
    bool IsShown() const { return shown; }
    // Set by the coin bar: the icon above the amount, which then takes the counter's lower line.
    bool stacked = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool listening = false;
    bool shown = true;
    double nextPulse = 0;  // game time from which a sale may pulse the counter again
};
