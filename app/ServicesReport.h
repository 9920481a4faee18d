#pragma once

#include <nlohmann/json.hpp>

struct ServiceStatistics;

// The report's "ads" (shown, earned and failed by kind) and "reviews" (requests and their results).
nlohmann::ordered_json AdsReport(const ServiceStatistics& statistics);
nlohmann::ordered_json ReviewsReport(const ServiceStatistics& statistics);
