#include "app/web/WebGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/GameReport.h"
#include "app/InterfaceDumps.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/browser/BrowserAudio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/RunRecords.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/save/FileIo.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveStorage.h"
#include "game/settings/SettingsRun.h"
#include "game/stats/StatisticsRun.h"
#include "game/stats/StatisticsSummary.h"

namespace {

// The page stores the save folder in IndexedDB, one transaction for all its files (page-pre.js).
EM_JS(void, StoreSaveFolder, (), { Module.farmStoreSaves(); });
// The save the page kept while it closed, not stored since (page-pre.js); the caller frees it.
EM_JS(char*, TakeUnstoredSave, (), {
    var text = Module.farmTakeUnstoredSave();
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
// The page's popup for the save's export and import (page-post.js).
EM_JS(void, OpenSaveTransfer, (), { Module.farmOpenSaveTransfer(); });

// A save the page kept while it was closing and could not store goes in place of the stored one, through the
// save layer (the stored one becomes the backup), so the game goes on from where it was left.
void RestoreUnstoredSave(const std::filesystem::path& folder) {
    // The text was allocated with _malloc on the page's side, so it is owned here with free as the
    // deleter and copied into a string below.
    const std::unique_ptr<char, decltype(&std::free)> kept(TakeUnstoredSave(), &std::free);
    const std::string text = kept ? kept.get() : "";
    if (text.empty()) return;
    std::string stored;
    // Writing an identical save again would turn the stored one into the backup and push out the
    // older backup, so equal texts stop here. A stored file that cannot be read does not stop the
    // restore.
    if (file_io::ReadAll(folder / SaveStorage::fileName, stored) == 0 && stored == text) return;
    if (!SaveStorage(folder).Write(text)) return;
    engine::Log::Info("Went on from the save kept while the page closed");
}

// The screen pixels of the plants on the field, for a test that taps one.
nlohmann::ordered_json FieldReport(engine::Scene& scene) {
    nlohmann::ordered_json field = nlohmann::ordered_json::array();
    engine::GameObject* drops = scene.Find("Drops");
    engine::Camera* camera = engine::Camera::main();
    // Without the field or a camera the report is an empty array, not null, since `field` was made
    // as an array.
    if (!drops || !camera) return field;
    for (int i = 0; i < drops->childCount(); ++i) {
        const engine::Vector3 at = camera->WorldToScreenPoint(drops->GetChild(i).transform().position());
        field.push_back({at.x, at.y});
    }
    return field;
}

}  // namespace

// The page's defaults: every ad unit as its settings say, the network reachable, reviews that succeed.
WebGame::WebGame(PlayInputs shipped, std::uint32_t seed)
    : inputs(std::move(shipped)),
      renderer(platform),
      session(platform, *inputs.catalogue,
              {.dataFolder = inputs.dataFolder,
               .seed = seed,
               .interface = inputs.interface,
               .services = PlatformServices::Options{.ads = inputs.ads},
               .renderer = &renderer,
               .measurer = &font}) {
    platform.ApplyScreen();
    session.engine.GetSystem<engine::AudioSystem>().SetBackend(std::make_unique<engine::BrowserAudio>());
    session.assets.openSaveTransfer = OpenSaveTransfer;
    RestoreUnstoredSave(engine::DataDirectory::Path());
    StoreSaveFolder();
    session.Start();
}

// Timed by the page's clock, which only the page reads: the game's own time comes from the platform.
void WebGame::Frame(double milliseconds, bool forced) {
    if (!platform.FrameDue(milliseconds, session.engine.targetFrameRate(), forced)) return;
    const double started = emscripten_get_now();
    const std::int64_t drawCalls = renderer.drawCallsIssued();
    RunFrame();
    workTimes.Add(emscripten_get_now() - started,
                  static_cast<std::size_t>(renderer.drawCallsIssued() - drawCalls));
}

void WebGame::RunFrame() {
    TopUpPlants();
    session.engine.RunFrame();
    ++frames;
    const int settingsWritten = SettingsRun::Current().FilesWritten();
    const int statsWritten = StatisticsRun::Current().FilesWritten();
    if (SaveManager::totalSavesWritten() == savesStored && settingsWritten == settingsStored &&
        statsWritten == statsStored)
        return;
    savesStored = SaveManager::totalSavesWritten();
    settingsStored = settingsWritten;
    statsStored = statsWritten;
    StoreSaveFolder();
}

void WebGame::TopUpPlants() {
    const auto& crops = RunRecords::Current().dropDatas;
    if (keptPlants == 0 || crops.empty()) return;
    while (FieldStatistics::Current().livePlants < keptPlants) Plant::Create(*crops[0], 1, 0);
}

std::string WebGame::Status() const {
    const FieldStatistics& field = FieldStatistics::Current();
    nlohmann::ordered_json status;
    status["frames"] = frames;
    status["screen"] = {engine::Screen::width(), engine::Screen::height()};
    status["savesWritten"] = SaveManager::totalSavesWritten();
    status["coins"] = CoinsReport(RunRecords::Current());
    status["plants"] = {{"created", field.plantsCreated},
                        {"sold", field.salesCompleted},
                        {"onField", field.livePlants},
                        {"mostOnField", field.mostLivePlants}};
    status["totalAmounts"] = TotalAmountsReport(RunRecords::Current());
    status["levels"] = LevelsReport(RunRecords::Current());
    status["settings"] = SettingsRun::InForce().ToJson();
    status["stats"] = StatisticsSummary::Now().ToJson();
    status["field"] = FieldReport(engine::Scene::Current());
    return status.dump();
}

std::string WebGame::FrameStats() const {
    const engine::FrameWorkSummary summary = workTimes.Summary();
    nlohmann::ordered_json stats;
    stats["frames"] = summary.frames;
    stats["mean"] = summary.mean;
    stats["p50"] = summary.p50;
    stats["p95"] = summary.p95;
    stats["max"] = summary.max;
    stats["drawCalls"] = {{"mean", summary.drawCallsMean}, {"max", summary.drawCallsMax}};
    return stats.dump();
}

std::string WebGame::Interface() const {
    return InterfaceDump().dump();
}

std::string WebGame::ExportSave() {
    SaveManager* manager = SaveManager::instance();
    // An empty text means that no save manager exists.
    return manager ? manager->ExportText() : std::string();
}

std::string WebGame::ImportSave(const std::string& text) {
    SaveManager* manager = SaveManager::instance();
    if (!manager) return "the game is not running";
    if (std::optional<std::string> problem = manager->Import(text)) return *problem;
    savesStored = SaveManager::totalSavesWritten();
    StoreSaveFolder();
    session.engine.LoadScene(gameSceneName);
    return {};
}
