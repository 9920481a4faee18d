// The program of the browser build that runs under node: idlefarm without a window and without screenshots,
// which need SDL. It plays headless (--headless is required, so that its command lines are the desktop
// program's) and runs the designer commands, with the same results as the desktop program.
#include <fmt/core.h>

#include <optional>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/DataFolderClaim.h"
#include "app/ExitCodes.h"
#include "app/HeadlessRun.h"
#include "app/PlayInputs.h"
#include "engine/services/Log.h"

namespace {

int PlayHeadless(const CommandLine& commandLine) {
    if (!commandLine.headless || commandLine.screenshot) {
        fmt::print(stderr, "idlefarm: this build has no window and no screenshots; play with --headless\n");
        return exit_code::usageOrDataError;
    }
    std::optional<PlayInputs> inputs = LoadPlayInputs(commandLine);
    if (!inputs) return exit_code::usageOrDataError;
    const std::optional<DataFolderLock> lock = ClaimDataFolder(commandLine);
    if (!lock) return exit_code::usageOrDataError;
    const int exitCode = RunHeadless(commandLine, *inputs, nullptr, nullptr);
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
    return PlayHeadless(commandLine);
}
