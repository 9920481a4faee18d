#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/Catalogue.h"
#include "game/save/PlayerData.h"

// The assets the game scene is built from. They live for the whole run of the program, across scene reloads.
struct GameAssets {
    Catalogue& catalogue;
    PlayerData& playerData;
    bool developerMode = false;
};

inline constexpr std::string_view gameSceneName = "Game";

// The object hierarchy of the game scene, as an editor would hold it: the managers with their designer fields
// wired to the assets, and the parents that crops and effects are created under.
void BuildGameScene(engine::Scene& scene, GameAssets& assets);
// Registers BuildGameScene under gameSceneName, so the scene can be loaded (and reloaded) by name.
void RegisterGameScene(engine::Engine& engine, GameAssets& assets);
