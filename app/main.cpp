// The program that plays from the command line, in both its builds: idlefarm on the desktop, and the browser
// build's idlefarm-headless for node. They differ only in the Display each links in (Display.h).
#include <fmt/core.h>

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/DataFolderClaim.h"
#include "app/Display.h"
#include "app/ExitCodes.h"
#include "app/PlayInputs.h"
#include "app/TemporaryFolder.h"
#include "engine/services/Log.h"

namespace {

int Play(CommandLine commandLine) {
    if (!Display::CanPlay(commandLine)) return exit_code::usageOrDataError;
    std::optional<PlayInputs> inputs = LoadPlayInputs(commandLine);
    if (!inputs) return exit_code::usageOrDataError;
    const std::optional<Display> display = Display::Open(commandLine);
    if (!display) return exit_code::usageOrDataError;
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
    const int exitCode = display->Play(commandLine, *inputs);
    engine::Log::CloseFile();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.commandLine) return parsed.exitCode;
    const CommandLine& commandLine = *parsed.commandLine;
    engine::Log::SetLevel(commandLine.logLevel);
    // The test is for the presence of a code, not its value: a command that returns 0 ends the
    // program here too.
    if (std::optional<int> exitCode = RunDesignerCommand(commandLine)) return *exitCode;
    return Play(commandLine);
}
