#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/math/Random.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"

namespace {

// The save file and the log live in the data directory; without one the game still runs, in memory.
void SetUpDataDirectory(const CommandLine& commandLine) {
    if (commandLine.dataDirectory) engine::DataDirectory::Set(*commandLine.dataDirectory);
    if (auto error = engine::DataDirectory::Ensure()) {
        engine::Log::Warning(*error);
        return;
    }
    engine::Log::OpenFile(engine::DataDirectory::Path() / "idlefarm.log");
}

void SeedRandom(const CommandLine& commandLine) {
    engine::Random::Shared().Seed(commandLine.seed ? *commandLine.seed : std::random_device{}());
}

}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.commandLine) return parsed.exitCode;
    const CommandLine& commandLine = *parsed.commandLine;
    if (!commandLine.headless) {
        std::cerr << "idlefarm: the desktop window is not built yet; run with --headless\n";
        return 2;
    }
    SetUpDataDirectory(commandLine);
    SeedRandom(commandLine);
    return RunHeadless(commandLine);
}
