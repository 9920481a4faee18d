#include "app/PlatformServices.h"

#include "engine/services/Network.h"
#include "game/scene/GameScene.h"
#include "game/services/ServiceStatistics.h"

PlatformServices::PlatformServices(const CommandLine& commandLine, const AdSettings& settings,
                                   std::uint32_t seed)
    : ads(settings.units, seed),
      reviews(commandLine.reviewFails),
      settings(settings),
      networkReachable(commandLine.networkReachable) {
    if (commandLine.adFailureRate) ads.SetFailureRate(*commandLine.adFailureRate);
}

// The engine holds the reachability, so it is set here, once the engine is there.
void PlatformServices::Provide(GameAssets& assets) {
    engine::Network::SetReachable(networkReachable);
    assets.ads = &ads;
    assets.adScreen = &ads;
    assets.adSettings = settings;
    assets.reviews = &reviews;
}

// Every kind is listed, also those never asked for, so that a reader sees a 0 rather than a gap.
nlohmann::ordered_json AdsReport(const ServiceStatistics& statistics) {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    // This list also fixes the order in the report; a new kind appears there only once it is added
    // here.
    for (AdType kind : {AdType::Daily, AdType::Diamond, AdType::IdleReward, AdType::Price}) {
        auto found = statistics.ads.find(kind);
        // Looked up with find because the statistics are const; a kind without an entry gets
        // default counts.
        const ServiceStatistics::AdCounts counts =
            found == statistics.ads.end() ? ServiceStatistics::AdCounts{} : found->second;
        report[std::string(AdTypeName(kind))] = {
            {"shown", counts.shown}, {"earned", counts.earned}, {"failed", counts.failed}};
    }
    return report;
}

nlohmann::ordered_json ReviewsReport(const ServiceStatistics& statistics) {
    return {{"requests", statistics.reviewRequests},
            {"failed", statistics.reviewErrors},
            {"launched", statistics.reviewsLaunched}};
}
