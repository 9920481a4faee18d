#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// One button of a shop screen's buy amount toggle: pressed, it makes its amount the one every store row buys
// and has the rows show it. It is lit (white) while its amount is the chosen one, grey otherwise.
class BuyAmountButton : public engine::Component {
public:
    std::int32_t amount = 1;  // designer-set: 1, 10, 100, or 0 for as many as the balance pays for

    // Bound to the button.
    void Choose();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Image* image = nullptr;
};
