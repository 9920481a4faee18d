#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Catalogue.h"
#include "game/core/SceneLoadManager.h"
#include "game/save/PlayerData.h"
#include "game/scene/InterfaceLayout.h"
#include "game/scene/PlayStyle.h"
#include "game/services/AdSettings.h"

namespace engine {
class HeadlessPlatform;
class RewardedAdService;
class ReviewService;
}  // namespace engine

class InvariantCheck;
struct PacingRecord;

// The assets the game scene is built from. They live for the whole run of the program, across scene reloads.
struct GameAssets {
    Catalogue& catalogue;
    PlayerData& playerData;
    engine::SpriteLibrary& sprites;
    bool developerMode = false;
    std::filesystem::path soundFolder =
        {};  // where the clips are; none: clips without files, heard headless only
    std::optional<PlayStyle> autoplay = std::nullopt;  // set: the scene plays itself in this style
    std::function<void(int)> leave =
        nullptr;                     // how the casual player leaves the game for some seconds; none: never
    PacingRecord* pacing = nullptr;  // set: a pacing recorder writes the run's pacing here
    // The storm style's: the platform that takes its field presses and focus events, and the check that
    // counts its taps.
    engine::HeadlessPlatform* headless = nullptr;
    InvariantCheck* invariants = nullptr;
    std::shared_ptr<const InterfaceLayout> interface =
        nullptr;  // checked against the catalogue; none: no interface
    // The platform's services, which outlive every scene; none: the game runs without ads or reviews.
    engine::RewardedAdService* ads = nullptr;
    AdSettings adSettings = {};  // the ad manager's units
    engine::SimulatedAdNetwork* adScreen =
        nullptr;  // set: its ad on screen is drawn as a full-screen overlay
    engine::ReviewService* reviews = nullptr;
    // Opens the platform's export and import of the save; none: the interface's button for it is hidden.
    std::function<void()> openSaveTransfer = nullptr;
};

inline constexpr std::string_view gameSceneName = SceneLoadManager::sceneName;

// The object hierarchy of the game scene, as an editor would hold it: the managers with their designer fields
// wired to the assets, the field with its walls, camera and harvester, the templates of plants and sale
// texts, and the interface of the layout.
void BuildGameScene(engine::Scene& scene, GameAssets& assets);
// Binds the game's actions into the context (BindGameActions) and registers BuildGameScene under
// gameSceneName, so the scene can be loaded (and reloaded) by name.
void RegisterGameScene(engine::Engine& engine, GameAssets& assets);
