#pragma once

#include <string>

#include "game/economy/CoinType.h"
#include "game/progress/AscensionType.h"

// A currency as the designer writes it in the catalogue. Read once at load and never changed; the run's
// Coin is made from it and keeps it.
struct CoinDef {
    CoinType type = CoinType::Green;
    std::string icon;
    AscensionType ascensionType = AscensionType::Default;
    std::string unlockFlagID;  // empty: always unlocked
    bool unlock = false;       // the unlock state of a new run, until the save is read
};
