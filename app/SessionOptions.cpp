#include "app/SessionOptions.h"

#include <random>

GameSession::Options SessionOptions(const CommandLine& commandLine, const PlayInputs& inputs) {
    return {.dataFolder = inputs.dataFolder,
            .seed = commandLine.seed ? *commandLine.seed : std::random_device{}(),
            .developerMode = commandLine.developerMode,
            .autoplay = commandLine.autoplay,
            .interface = inputs.interface,
            .services = PlatformServices::Options{.ads = inputs.ads,
                                                  .adFailureRate = commandLine.adFailureRate,
                                                  .networkReachable = commandLine.networkReachable,
                                                  .reviewFails = commandLine.reviewFails},
            .reviewPrompt = commandLine.reviewPrompt,
            .settings = commandLine.settings};
}
