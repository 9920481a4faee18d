#include "app/HeadlessRun.h"

#include <fmt/core.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/crops/FieldStatistics.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/PacingRecord.h"

namespace {

constexpr int framesPerSecond = 60;

struct RunSummary {
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int savesWritten = 0;
    std::size_t flagCount = 0;
    std::int64_t plantsOnField = 0;
};

engine::BigInteger TotalAmount(const Coin& coin) {
    return PlayerData::GetFlagScore(coin.TotalAmountFlagID(), AscensionType::Default);
}

nlohmann::ordered_json ToJson(const RunSummary& summary, const Catalogue& catalogue) {
    nlohmann::ordered_json report;
    report["frames"] = summary.frames;
    report["gameSeconds"] = std::round(summary.gameSeconds * 1000) / 1000;  // frame times are floats
    report["savesWritten"] = summary.savesWritten;
    report["flagCount"] = summary.flagCount;
    nlohmann::ordered_json coins = nlohmann::ordered_json::object();
    for (const auto& coin : catalogue.coins) {
        coins[std::string(CoinTypeName(coin->type))] = {{"amount", coin->Amount().ToString()},
                                                        {"unlock", coin->unlock}};
    }
    report["coins"] = coins;
    const FieldStatistics& field = FieldStatistics::Current();
    report["plants"] = {{"created", field.plantsCreated},
                        {"sold", field.salesCompleted},
                        {"onField", summary.plantsOnField},
                        {"mostOnField", field.mostLivePlants}};
    report["salesByCrop"] = field.salesByCrop;
    nlohmann::ordered_json totals = nlohmann::ordered_json::object();
    for (const auto& coin : catalogue.coins)
        totals[std::string(CoinTypeName(coin->type))] = TotalAmount(*coin).ToString();
    report["totalAmounts"] = totals;
    return report;
}

void PrintSummary(const RunSummary& summary, const Catalogue& catalogue) {
    fmt::print("frames: {}\n", summary.frames);
    fmt::print("game seconds: {:.1f}\n", summary.gameSeconds);
    fmt::print("time taken: {:.2f} ms\n", summary.wallSeconds * 1000);
    fmt::print("saves written: {}\n", summary.savesWritten);
    fmt::print("flags: {}\n", summary.flagCount);
    for (const auto& coin : catalogue.coins) {
        fmt::print("{}: {}{}\n", CoinTypeName(coin->type), coin->Amount().ToString(),
                   coin->unlock ? "" : " (locked)");
    }
    const FieldStatistics& field = FieldStatistics::Current();
    fmt::print("plants: {} created, {} sold, {} on the field (at most {})\n", field.plantsCreated,
               field.salesCompleted, summary.plantsOnField, field.mostLivePlants);
}

bool WriteReport(const std::filesystem::path& file, const nlohmann::ordered_json& report) {
    std::ofstream out(file);
    out << report.dump(2) << '\n';
    out.close();
    if (out) return true;
    engine::Log::Error("Cannot write the report " + file.string());
    return false;
}

}  // namespace

int RunHeadless(const CommandLine& commandLine, Catalogue& catalogue,
                const std::filesystem::path& dataFolder) {
    // Before the engine: the scene's components reach them until the scene is gone.
    GameContext context;
    PlayerData playerData;
    engine::HeadlessPlatform platform(1.0f / framesPerSecond);
    // Every frame waits for the worker jobs posted before it, so game-time results never depend on the
    // machine.
    engine::Engine engine(platform, {.scheduler = {.deterministic = true}});
    // The random source belongs to the engine, so it is seeded once the engine is there.
    engine::Random::Shared().Seed(commandLine.seed ? *commandLine.seed : std::random_device{}());
    engine::SpriteLibrary sprites(dataFolder / "sprites");
    GameAssets assets{catalogue, playerData, sprites, commandLine.developerMode};
    assets.autoplay = commandLine.autoplay;
    PacingRecord pacing;
    if (commandLine.report) assets.pacing = &pacing;
    RegisterGameScene(engine, assets);
    engine.LoadScene(gameSceneName);

    std::int64_t frames = static_cast<std::int64_t>(commandLine.seconds) * framesPerSecond;
    // The last frame ends with the quit, the way an application quits (and saves).
    platform.RequestQuit(frames);
    auto started = std::chrono::steady_clock::now();
    RunSummary summary;
    summary.frames = frames > 0 ? engine.Run(frames) : 0;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    summary.gameSeconds = engine::Time::time();
    summary.savesWritten = SaveManager::totalSavesWritten();
    summary.flagCount = playerData.flags.size();
    const FieldStatistics& field = FieldStatistics::Current();
    summary.plantsOnField = field.livePlantsAtQuit >= 0 ? field.livePlantsAtQuit : field.livePlants;
    PrintSummary(summary, catalogue);
    if (!commandLine.report) return 0;
    nlohmann::ordered_json report = ToJson(summary, catalogue);
    report["pacing"] = pacing.ToJson(summary.gameSeconds);
    return WriteReport(*commandLine.report, report) ? 0 : 1;
}
