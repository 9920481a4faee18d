#pragma once

#include <map>

#include "game/services/AdType.h"

// What the ads and the review requests did over the run, for the headless report.
struct ServiceStatistics {
    struct AdCounts {
        int shown = 0;   // opened on screen
        int earned = 0;  // watched long enough to pay
        int failed = 0;  // loads that failed
    };
    std::map<AdType, AdCounts> ads;  // by kind of ad

    int reviewRequests = 0;   // review requests made
    int reviewErrors = 0;     // requests the review service ended with an error
    int reviewsLaunched = 0;  // review flows launched after a request
};
