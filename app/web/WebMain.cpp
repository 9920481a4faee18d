#include <emscripten.h>
#include <fmt/core.h>

#include <memory>
#include <random>

#include "app/PlayInputs.h"
#include "app/web/WebGame.h"
#include "engine/backends/browser/BrowserPage.h"
#include "engine/services/DataDirectory.h"

// The browser page's program: main sets the game up and returns, and the page's animation frames run it
// through farm_frame. The page's script (page-post.js) reaches the game through the other exported
// functions; the texts they return stay valid until the next call.

namespace {

// Where page-pre.js mounts the save folder kept in IndexedDB, and where --preload-file puts data/.
constexpr const char* saveFolder = "/save";
constexpr const char* dataFolder = "/data";

std::unique_ptr<WebGame> game;
std::string answer;

const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void farm_frame(double milliseconds, int forced) {
    if (game) game->Frame(milliseconds, forced != 0);
}

EMSCRIPTEN_KEEPALIVE const char* farm_status() {
    return Answer(game ? game->Status() : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* farm_interface() {
    return Answer(game ? game->Interface() : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* farm_frame_stats() {
    return Answer(game ? game->FrameStats() : "{}");
}

EMSCRIPTEN_KEEPALIVE void farm_keep_plants(int count) {
    if (game) game->KeepPlants(count);
}

EMSCRIPTEN_KEEPALIVE const char* farm_export_save() {
    return Answer(game ? game->ExportSave() : "");
}

// Empty when the save was replaced; else why it was refused.
EMSCRIPTEN_KEEPALIVE const char* farm_import_save(const char* text) {
    return Answer(game ? game->ImportSave(text) : "the game is not running");
}
}

int main() {
    if (!farm_page_open()) {
        fmt::print(stderr, "idlefarm: this browser has no WebGL\n");
        return 1;
    }
    CommandLine commandLine;
    commandLine.catalogue = std::filesystem::path(dataFolder) / "catalogue.json";
    commandLine.ads = std::filesystem::path(dataFolder) / "ads.json";
    commandLine.dataDirectory = saveFolder;
    std::optional<PlayInputs> inputs = LoadPlayInputs(commandLine);
    if (!inputs) return 1;
    engine::DataDirectory::Set(saveFolder);
    game = std::make_unique<WebGame>(std::move(*inputs), std::random_device{}());
    farm_page_start_frames();
    return 0;
}
