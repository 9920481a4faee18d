#pragma once

#include <memory>

#include "HeadlessGame.h"
#include "engine/services/Log.h"
#include "game/core/Catalogue.h"
#include "game/core/GameManager.h"

// The smallest catalogue the game manager runs on: the Red coin and the price-boost store.
inline std::unique_ptr<Catalogue> MakeMinimalCatalogue() {
    auto catalogue = std::make_unique<Catalogue>();
    auto red = std::make_unique<Coin>();
    red->type = CoinType::Red;
    red->icon = "coin_Red";
    catalogue->coins.push_back(std::move(red));
    auto boost = std::make_unique<ModStore>();
    boost->id = "AllModAd";
    boost->maxLevel = 1;
    catalogue->gameData.mods.push_back(std::move(boost));
    return catalogue;
}

// The real game scene on a catalogue, headless, with a data folder of its own and a quiet log, past its start
// routine; the periodic save is measured on its own, so it never comes here.
class BenchGame : public game::testing::HeadlessGame {
public:
    BenchGame(std::unique_ptr<Catalogue> made, float frameTime)
        : HeadlessGame(std::move(made), frameTime, {}) {
        engine::Log::SetLevel(engine::Log::Level::Error);
        Start();
        engine.Run(3);
        GameManager::instance()->time = 1e9f;
    }
};
