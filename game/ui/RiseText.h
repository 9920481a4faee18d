#pragma once

#include "engine/core/Component.h"
#include "game/economy/CoinType.h"

namespace engine {
class Text;
}  // namespace engine

// A currency's rise per second over the last minute of game time, as "+1.23万/s" in the run's notation, under
// its counter. Empty until two whole seconds have been seen, and while the coin bar stacks its counter (the
// counter that is its parent), whose amount then takes the line the rise is on.
class RiseText : public engine::Component {
public:
    // Designer fields.
    CoinType type = CoinType::Red;
    engine::Text* text = nullptr;

protected:
    void Update() override;
};
