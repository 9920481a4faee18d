#include "app/DrawOutputs.h"

#include "app/JsonFile.h"
#include "engine/draw/DrawListJson.h"
#include "engine/draw/DrawSystem.h"

std::vector<TimedOutputs> DrawOutputs(const CommandLine& commandLine, engine::DrawSystem& drawing,
                                      const ScreenshotWriter& screenshots, float frameTime) {
    std::vector<TimedOutputs> outputs;
    if (commandLine.dumpDraw) {
        outputs.emplace_back(commandLine.dumpDraw, commandLine.dumpDrawAt, frameTime,
                             [&drawing](const std::filesystem::path& file) {
                                 return WriteJsonFile(file, engine::DrawListToJson(drawing.BuildList()),
                                                      "draw list");
                             });
    }
    if (commandLine.screenshot) {
        outputs.emplace_back(commandLine.screenshot, commandLine.screenshotAt, frameTime,
                             [&drawing, screenshots](const std::filesystem::path& file) {
                                 return screenshots(drawing.BuildList(), file);
                             });
    }
    return outputs;
}
