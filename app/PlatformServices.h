#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/services/LocalReviewService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/services/AdSettings.h"

struct GameAssets;
struct ServiceStatistics;

// The ad and review services of this build, set up as the command line asks: the simulated ad network of
// the ad settings (every unit at --ad-failure-rate when given), the network reachable unless --network off,
// and the local review service, failing with --review-fails. They outlive every scene of the run.
class PlatformServices {
public:
    PlatformServices(const CommandLine& commandLine, const AdSettings& settings, std::uint32_t seed);

    // Hands the services and the ad units to the game scene, and sets the engine's network as asked. Comes
    // after the engine is made.
    void Provide(GameAssets& assets);

    engine::SimulatedAdNetwork ads;
    engine::LocalReviewService reviews;

private:
    AdSettings settings;
    bool networkReachable;
};

// The report's "ads" (shown, earned and failed by kind) and "reviews" (requests and their results).
nlohmann::ordered_json AdsReport(const ServiceStatistics& statistics);
nlohmann::ordered_json ReviewsReport(const ServiceStatistics& statistics);
