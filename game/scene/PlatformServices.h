#pragma once

#include <cstdint>
#include <optional>

#include "engine/services/LocalReviewService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/services/AdSettings.h"

struct GameAssets;

// The ad and review services of this build: the simulated ad network of the ad settings, the network
// reachable or not at the start, and the local review service. They outlive every scene of the run.
class PlatformServices {
public:
    struct Options {
        AdSettings ads = {};
        std::optional<double> adFailureRate = std::nullopt;  // set: every unit fails this share of its loads
        bool networkReachable = true;                        // at the start; a script's steps may switch it
        bool reviewFails = false;                            // every review request ends with an error
    };

    PlatformServices(const Options& options, std::uint32_t seed);

    // Hands the services and the ad units to the game scene, and sets the engine's network as asked. Comes
    // after the engine is made.
    void Provide(GameAssets& assets);

    engine::SimulatedAdNetwork ads;
    engine::LocalReviewService reviews;

private:
    AdSettings settings;
    bool networkReachable;
};
