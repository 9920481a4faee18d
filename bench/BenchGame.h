#pragma once

#include <memory>
#include <utility>

#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScenePath.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/Log.h"
#include "engine/ui/Interface.h"
#include "game/core/Catalogue.h"
#include "game/core/CatalogueLoader.h"
#include "game/core/GameManager.h"
#include "game/core/RunRecords.h"
#include "game/scene/InterfaceLoader.h"

// The smallest catalogue the game manager runs on: the Red coin and the price-boost store.
inline std::unique_ptr<Catalogue> MakeMinimalCatalogue() {
    auto catalogue = std::make_unique<Catalogue>();
    CoinDef& red = catalogue->coins.emplace_back();
    red.type = CoinType::Red;
    red.icon = "coin_Red";
    ModStoreDef& boost = catalogue->gameData.mods.emplace_back();
    boost.id = "AllModAd";
    boost.maxLevel = 1;
    return catalogue;
}

// One crop kind, the Carrot drawn with `sprite`, that never drops by itself: the benchmark decides how many
// plants lie on the field.
inline std::unique_ptr<Catalogue> MakeOneCropCatalogue(const char* sprite) {
    auto catalogue = MakeMinimalCatalogue();
    DropDataDef& crop = catalogue->gameData.dropDatas.emplace_back();
    crop.id = "Carrot";
    crop.basePrice = 10;
    crop.dropTime = 1e9f;
    crop.sprites = {sprite};
    crop.dropAmountShop.id = "CarrotAmount";
    crop.dropChanceShop.id = "CarrotChance";
    crop.priceShop.id = "CarrotPrice";
    catalogue->scene.maxDrops = 1000000;
    return catalogue;
}

// The shipped catalogue with crops that do not drop by themselves: the benchmark decides how many plants lie
// on the field.
inline std::unique_ptr<Catalogue> ShippedCatalogueWithoutDrops() {
    std::unique_ptr<Catalogue> catalogue = LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json").catalogue;
    for (DropDataDef& crop : catalogue->gameData.dropDatas) crop.dropTime = 1e9f;
    catalogue->scene.maxDrops = 1000000;
    return catalogue;
}

// The real game scene on a catalogue, headless, with a data folder of its own and a quiet log, past its start
// routine; the periodic save is measured on its own, so it never comes here. With `withInterface`, the scene
// has the shipped interface.
class BenchGame : public game::testing::HeadlessGame {
public:
    BenchGame(std::unique_ptr<Catalogue> made, float frameTime, bool withInterface = false)
        : HeadlessGame(std::move(made), frameTime, {}) {
        engine::Log::SetLevel(engine::Log::Level::Error);
        if (withInterface)
            assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
        Start();
        engine.Run(3);
        GameManager::instance()->time = 1e9f;
    }

    // Opens the Farm screen of the shipped interface, as a press of its tab does, and waits out the slide.
    void OpenFarmScreen() {
        engine::Interface::Click(*engine::FindByPath(engine.scene(), "Canvas/SafeAreaPanel/TabBar/FarmTab"));
        engine.Run(30);
    }

    // Keeps the plants moving: a bench of settled bodies would measure sleeping ones.
    void PushPlants() {
        engine::GameObject& drops = *engine.scene().Find("Drops");
        for (int i = 0; i < drops.childCount(); ++i) {
            auto* body = drops.GetChild(i).GetComponent<engine::Rigidbody2D>();
            if (body)
                body->AddForce({engine::Random::Shared().Range(-300.0f, 300.0f),
                                engine::Random::Shared().Range(-300.0f, 300.0f)});
        }
    }
};
