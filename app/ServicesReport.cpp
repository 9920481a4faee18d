#include "app/ServicesReport.h"

#include <string>

#include "game/services/ServiceStatistics.h"

// Every kind is listed, also those never asked for, so that a reader sees a 0 rather than a gap.
nlohmann::ordered_json AdsReport(const ServiceStatistics& statistics) {
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (AdType kind : {AdType::Daily, AdType::Diamond, AdType::IdleReward, AdType::Price}) {
        auto found = statistics.ads.find(kind);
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
