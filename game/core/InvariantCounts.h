#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/math/BigInteger.h"
#include "engine/services/Clock.h"
#include "game/economy/CoinType.h"

// What the game grants and pays, counted at the places where it grants and pays, so that the storm's checks
// can hold it against what the coins were charged and against how often each payment may come. One line at
// each place calls in; nothing here changes the game. Main loop only.
struct InvariantCounts {
    // The prices of the purchases that took diamonds, counted as each reward or level is granted.
    engine::BigInteger diamondsPriced;

    int scenesBuilt = 0;
    // Since the game scene was last built: an ascension ends its scene, so each scene starts at most one and
    // pays at most one reward.
    int ascensionsStartedInScene = 0;
    int ascensionRewardsInScene = 0;

    // An absence opens when the game is left (focus lost, paused, quit) and when a scene starts (the time
    // since the last save); a payout closes it. A payout with none open pays one absence twice.
    bool absenceOpen = false;
    int absencesPaid = 0;
    int absencesPaidTwice = 0;

    // A daily claim opens when the daily ad is asked for; its payout closes it. A payout without an open
    // claim, or within a day of the one before, repeats the daily reward.
    bool dailyClaimOpen = false;
    std::optional<engine::Clock::TimePoint> lastDailyPayout;
    int dailyPayouts = 0;
    int dailyRepeats = 0;

    void Priced(CoinType coin, const engine::BigInteger& price) {
        if (coin == CoinType::Diamond) diamondsPriced += price;
    }
    void SceneBuilt() {
        ++scenesBuilt;
        ascensionsStartedInScene = 0;
        ascensionRewardsInScene = 0;
        absenceOpen = true;
    }
    void AscensionStarted() { ++ascensionsStartedInScene; }
    void AscensionRewardPaid() { ++ascensionRewardsInScene; }
    void AbsenceBegins() { absenceOpen = true; }
    void AbsencePaid() {
        ++absencesPaid;
        if (!absenceOpen) ++absencesPaidTwice;
        absenceOpen = false;
    }
    void DailyClaimed() { dailyClaimOpen = true; }
    void DailyPaid(engine::Clock::TimePoint now) {
        ++dailyPayouts;
        const bool withinADay = lastDailyPayout && now - *lastDailyPayout < std::chrono::hours(24);
        if (!dailyClaimOpen || withinADay) ++dailyRepeats;
        dailyClaimOpen = false;
        lastDailyPayout = now;
    }
};
