#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// Plays the game by itself: a simulated finger moves over the field to where plants lie, and every few
// seconds the cheapest store that can be bought is bought. It acts only through the engine's input and the
// stores' own purchase, as a player would, so it plays on any platform.
class Autoplay : public engine::Component {
public:
    bool buys = true;       // false: it only harvests
    float buyInterval = 2;  // seconds of game time between purchases
    int touchFrames = 6;    // frames the finger rests on one spot

protected:
    void Update() override;

private:
    void MoveFinger();
    void BuyCheapestStore();

    float untilPurchase = 0;
    int untilMove = 0;
    engine::Vector2 finger;
};
