#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/economy/CoinDef.h"
#include "game/progress/AscensionType.h"

// A threshold on a flag as designers write it (the player controller's restore flag, the automation's
// unlocks).
struct FlagThreshold {
    std::string id;     // empty: never reached
    std::string score;  // decimal text
    AscensionType type = AscensionType::Default;
};

// Values of the game scene that a designer sets in the editor.
struct SceneValues {
    std::int32_t maxDrops = 300;  // plants on the field above which no new drops are computed

    // The plant template's body: a top-down field, so no gravity; drag lets tossed plants settle.
    float plantMass = 1;
    float plantLinearDrag = 2;
    float plantAngularDrag = 2;
    float plantGravityScale = 0;
    // Walls around the field keep plants on it: the inner edges of the box, in world units.
    float fieldHalfWidth = 9;
    float fieldHalfHeight = 15;

    // The harvester that sweeps the field, and its child "Point" that triggers its sales.
    float collectorRadius = 1.5f;
    float collectorSpeed = 4;
    float collectorPointOffset = 1;  // how far ahead of the harvester "Point" sits, along its heading

    // The touch.
    float defaultRadius = 1;    // the base of AddRatio touch-radius modifiers
    FlagThreshold restoreFlag;  // once reached, touch-radius stores come back at their best level

    // Entry i: the threshold of automation group i; a group without one is never automated.
    static constexpr std::size_t automationGroups = 8;
    std::vector<FlagThreshold> automationUnlocks;

    float cameraOrthographicSize = 16;  // half the view's height in world units
    // The scale of crop pictures: a 32 px berry is a quarter unit before it grows to 1 to 2 times that, small
    // enough for a thousand plants to move freely on the field.
    float cropPixelsPerUnit = 384;
    // A plant whose picture would be narrower than this many world units is drawn this wide, so that the
    // smallest crops can be seen and aimed at; its collider keeps its own size, so sales are as before. 0
    // draws every plant at its size.
    float cropMinimumDrawnWidth = 0.8f;
};

// Everything the designer data file holds: the catalogue, the currencies in designer order, the scene values.
// Created once per program run and not changed after loading; outlives every reload of the game scene and
// the run's records made from it.
struct Catalogue {
    GameData gameData;
    std::vector<CoinDef> coins;
    SceneValues scene;
};
