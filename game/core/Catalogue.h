#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/GameData.h"
#include "game/economy/Coin.h"

// Values of the game scene that a designer sets in the editor.
struct SceneValues {
    std::int32_t maxDrops = 300;  // plants on the field above which no new drops are computed
};

// Everything the designer data file holds: the catalogue, the currencies in designer order, the scene values.
// Created once per program run; outlives every reload of the game scene.
struct Catalogue {
    GameData gameData;
    std::vector<std::unique_ptr<Coin>> coins;
    SceneValues scene;
};
