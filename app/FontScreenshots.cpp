#include "app/FontScreenshots.h"

#include "engine/backends/sdl/SdlScreenshot.h"

ScreenshotWriter FontScreenshots(engine::TtfFont* font) {
    return [font](const engine::DrawList& list, const std::filesystem::path& file) {
        return engine::SaveScreenshot(list, font, file);
    };
}
