#include <fmt/core.h>

#include <memory>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/DataFolderClaim.h"
#include "app/ExitCodes.h"
#include "app/FontScreenshots.h"
#include "app/GameFont.h"
#include "app/HeadlessRun.h"
#include "app/PlayInputs.h"
#include "app/TemporaryFolder.h"
#include "app/WindowRun.h"
#include "engine/services/Log.h"

namespace {

int Play(CommandLine commandLine) {
    std::optional<PlayInputs> inputs = LoadPlayInputs(commandLine);
    if (!inputs) return exit_code::usageOrDataError;
    // What a person sees needs the font; a headless run that draws nothing measures without one.
    std::unique_ptr<engine::TtfFont> font;
    if (!commandLine.headless || commandLine.screenshot) {
        std::string problem;
        font = OpenGameFont(problem);
        if (!font) {
            fmt::print(stderr, "idlefarm: {}\n", problem);
            return exit_code::usageOrDataError;
        }
    }
    // A screenshot never touches the player's save.
    std::string scratchProblem;
    const bool needsScratch = commandLine.screenshot && !commandLine.dataDirectory;
    std::optional<TemporaryFolder> scratch =
        needsScratch ? TemporaryFolder::Make(scratchProblem) : std::nullopt;
    if (needsScratch && !scratch) {
        fmt::print(stderr, "idlefarm: {}\n", scratchProblem);
        return exit_code::usageOrDataError;
    }
    if (scratch) commandLine.dataDirectory = scratch->path();
    // The same picture on every run, unless another seed is asked for.
    if (commandLine.screenshot && !commandLine.seed) commandLine.seed = 0;
    const std::optional<DataFolderLock> lock = ClaimDataFolder(commandLine);
    if (!lock) return exit_code::usageOrDataError;
    const int exitCode = commandLine.headless
                             ? RunHeadless(commandLine, *inputs, font.get(), FontScreenshots(font.get()))
                             : RunWindow(commandLine, inputs->script, *inputs->catalogue, inputs->interface,
                                         inputs->ads, inputs->dataFolder, *font);
    engine::Log::CloseFile();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.commandLine) return parsed.exitCode;
    const CommandLine& commandLine = *parsed.commandLine;
    engine::Log::SetLevel(commandLine.logLevel);
    if (std::optional<int> exitCode = RunDesignerCommand(commandLine)) return *exitCode;
    return Play(commandLine);
}
