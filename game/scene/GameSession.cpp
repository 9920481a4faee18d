#include "game/scene/GameSession.h"

#include "engine/draw/DrawSystem.h"
#include "engine/math/Random.h"
#include "engine/services/DataDirectory.h"
#include "game/core/RunRecords.h"
#include "game/crops/EffectsRandom.h"
#include "game/services/ReviewPrompt.h"
#include "game/settings/SettingsRun.h"
#include "game/stats/StatisticsRun.h"

namespace {

std::optional<PlatformServices> MakeServices(const GameSession::Options& options) {
    if (!options.services) return std::nullopt;
    return std::optional<PlatformServices>(std::in_place, *options.services, options.seed.value_or(0));
}

}  // namespace

GameSession::GameSession(engine::Platform& platform, Catalogue& catalogue, const Options& options)
    : services(MakeServices(options)),
      sprites(options.dataFolder / "sprites"),
      slices(engine::SpriteSlices::Load(options.dataFolder / "sprites" / "slices.json")),
      assets{catalogue, playerData, sprites, options.developerMode},
      engine(platform, options.engine),
      settings(options.settings) {
    // The random source belongs to the engine, so it is seeded once the engine is there.
    if (options.seed) engine::Random::Shared().Seed(*options.seed);
    if (options.seed) EffectsRandom::Shared().Seed(*options.seed);
    SetUpDrawing(options);
    FillAssets(options);
}

// The run's records are made here, not with the session, so that what the caller changes in the catalogue
// before the start is in them; and the settings are read here, once the caller has set the data folder.
void GameSession::Start() {
    SettingsRun::Current().Start(engine::DataDirectory::Path(), settings);
    StatisticsRun::Current().Start(engine::DataDirectory::Path());
    RunRecords::Current().Make(assets.catalogue);
    RegisterGameScene(engine, assets);
    engine.LoadScene(gameSceneName);
}

void GameSession::SetUpDrawing(const Options& options) {
    engine::DrawSystem& drawing = engine.GetSystem<engine::DrawSystem>();
    drawing.builder().SetSprites(&sprites, &slices);
    drawing.builder().SetMeasurer(options.measurer);
    drawing.SetRenderer(options.renderer);
}

void GameSession::FillAssets(const Options& options) {
    assets.interface = options.interface;
    if (options.soundFiles) assets.soundFolder = options.dataFolder / "sounds";
    assets.autoplay = options.autoplay;
    if (!services) return;
    services->Provide(assets);
    if (options.reviewPrompt) services->reviews.onLaunch = [] { ReviewPrompt::Open(); };
}
