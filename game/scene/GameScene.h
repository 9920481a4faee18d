#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Catalogue.h"
#include "game/core/SceneLoadManager.h"
#include "game/save/PlayerData.h"

struct PacingRecord;

// The assets the game scene is built from. They live for the whole run of the program, across scene reloads.
struct GameAssets {
    Catalogue& catalogue;
    PlayerData& playerData;
    engine::SpriteLibrary& sprites;
    bool developerMode = false;
    bool autoplay = false;           // the scene plays itself
    bool autoplayBuys = true;        // and buys, not only harvests
    PacingRecord* pacing = nullptr;  // set: a pacing recorder writes the run's pacing here
};

inline constexpr std::string_view gameSceneName = SceneLoadManager::sceneName;

// The object hierarchy of the game scene, as an editor would hold it: the managers with their designer fields
// wired to the assets, the field with its walls, camera and harvester, and the templates of plants and sale
// texts.
void BuildGameScene(engine::Scene& scene, GameAssets& assets);
// Registers BuildGameScene under gameSceneName, so the scene can be loaded (and reloaded) by name.
void RegisterGameScene(engine::Engine& engine, GameAssets& assets);
