#include "game/scene/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/save/SaveManager.h"
#include "game/scene/SaveOnQuit.h"

namespace {

void AddSaveManager(engine::Scene& scene, GameAssets& assets) {
    auto& saveManager = scene.CreateObject("SaveManager").AddComponent<SaveManager>();
    saveManager.playerData = &assets.playerData;
}

void AddGameManager(engine::Scene& scene, GameAssets& assets) {
    engine::GameObject& drops = scene.CreateObject("Drops");
    engine::GameObject& effects = scene.CreateObject("Effects");
    auto& gameManager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    gameManager.gameData = &assets.catalogue.gameData;
    gameManager.dropsParent = &drops;
    gameManager.effectParent = &effects;
    for (auto& coin : assets.catalogue.coins) gameManager.coins.push_back(coin.get());
    gameManager.maxDrops = assets.catalogue.scene.maxDrops;
    gameManager.developerMode = assets.developerMode;
}

}  // namespace

// The save manager comes first: the game manager's start routine raises Load, which it answers.
void BuildGameScene(engine::Scene& scene, GameAssets& assets) {
    AddSaveManager(scene, assets);
    AddGameManager(scene, assets);
    scene.CreateObject("SaveOnQuit").AddComponent<SaveOnQuit>();
}

void RegisterGameScene(engine::Engine& engine, GameAssets& assets) {
    engine.RegisterScene(std::string(gameSceneName),
                         [&assets](engine::Scene& scene) { BuildGameScene(scene, assets); });
}
