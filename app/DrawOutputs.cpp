#include "app/DrawOutputs.h"

#include "app/JsonFile.h"
#include "engine/draw/DrawListJson.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/SdlScreenshot.h"

std::vector<TimedOutputs> DrawOutputs(const CommandLine& commandLine, engine::DrawSystem& drawing,
                                      engine::TtfFont* font, float frameTime) {
    std::vector<TimedOutputs> outputs;
    if (commandLine.dumpDraw) {
        outputs.emplace_back(commandLine.dumpDraw, std::vector<std::string>{}, frameTime,
                             [&drawing](const std::filesystem::path& file) {
                                 return WriteJsonFile(file, engine::DrawListToJson(drawing.BuildList()),
                                                      "draw list");
                             });
    }
    if (commandLine.screenshot) {
        outputs.emplace_back(commandLine.screenshot, commandLine.screenshotAt, frameTime,
                             [&drawing, font](const std::filesystem::path& file) {
                                 return engine::SaveScreenshot(drawing.BuildList(), font, file);
                             });
    }
    return outputs;
}
