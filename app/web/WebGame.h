#pragma once

#include <cstdint>
#include <string>

#include "app/PlayInputs.h"
#include "engine/backends/browser/BrowserFont.h"
#include "engine/backends/browser/BrowserPlatform.h"
#include "engine/backends/browser/BrowserRenderer.h"
#include "engine/backends/browser/FrameWorkTimes.h"
#include "game/scene/GameSession.h"

// The game as the browser page plays it: the game scene on the browser backend, its save in the page's save
// folder (kept in IndexedDB, see page-pre.js), one frame per animation frame. It lives as long as the page.
// Main loop only.
class WebGame {
public:
    // The save folder is the data directory; `inputs` are the checked shipped data.
    WebGame(PlayInputs inputs, std::uint32_t seed);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // An animation frame at `milliseconds` of the page's clock; a forced one runs even when early (the page
    // is being hidden and must save now). After a frame that saved, the save folder is stored. Each frame
    // that runs is timed, with its draw calls, for FrameStats.
    void Frame(double milliseconds, bool forced);

    // Where the game stands, as the headless report says it: "frames", "savesWritten", "coins", "plants",
    // "totalAmounts", "levels"; and "screen", its width and height, and "field", the screen pixels of the
    // plants on the field.
    std::string Status() const;
    std::string Interface() const;
    // The last frames' work (the step, the draw list and its WebGL calls, storing a save) as "frames",
    // "mean", "p50", "p95", "max" in milliseconds and "drawCalls" {"mean", "max"}.
    std::string FrameStats() const;
    // Keeps at least this many plants on the field from the next frame on: the benchmark's load.
    void KeepPlants(int count) { keptPlants = count; }
    // The save text as the save file holds it, saved first so that it is the game as it stands.
    std::string ExportSave();
    // Replaces the save with `text` and reloads the game from it; the reason it was refused, when it was,
    // and then nothing was changed.
    std::string ImportSave(const std::string& text);

private:
    void TopUpPlants();
    // The plants topped up, the engine's frame, and the save folder stored after a frame that saved.
    void RunFrame();

    PlayInputs inputs;
    engine::BrowserPlatform platform;
    engine::BrowserFont font;
    engine::BrowserRenderer renderer;
    GameSession session;
    std::int64_t frames = 0;
    int savesStored = 0;
    int settingsStored = 0;  // settings.json writes stored with the folder
    int statsStored = 0;     // stats.json writes stored with the folder
    int keptPlants = 0;
    engine::FrameWorkTimes workTimes;
};
