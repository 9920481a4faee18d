#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "engine/services/Clock.h"
#include "game/economy/CoinType.h"

// While the application is in the background the game stands still; when the player comes back, the crops
// of the missed time are paid at once. The time away runs from the moment the application lost focus (or,
// after a kill, from the last save), at most a day; the part of it under the price boost is paid at the
// boosted prices, the rest at the plain ones. A popup then shows what the absence paid and for how long. The
// same component stops and restarts game time around the absence, and the automation with it, saves when the
// application is left, and asks for a store review again once a day has passed.
class OfflineManager : public engine::Component {
public:
    static constexpr int shortestPaidSeconds = 30;
    static constexpr int longestPaidSeconds = 86400;
    static constexpr int reviewAgainHours = 24;

    // The live offline manager; none between scenes.
    static OfflineManager* instance();

    // Designer fields.
    engine::Template rewardPopup;           // lists the earnings; its child "TimeText" shows the times
    std::string awayLabel = "Away";         // before the time away
    std::string countedLabel = "Paid for";  // before the time the earnings were counted for (at most a day)
    // Before the part of that under the price boost, on a line of its own shown only when there is one.
    std::string boostedLabel = "The price boost doubled";

    // Run-time fields.
    bool enable = true;  // while false, Focused does nothing
    // The last absence paid: how long it was, the time its earnings were counted for (at most a day) and
    // the part of that under the price boost.
    std::int32_t secondsAway = 0;
    std::int32_t secondsCounted = 0;
    std::int32_t secondsBoosted = 0;
    // What an absence paid, for the reports: the seconds away, whether the one-day cap cut them, the seconds
    // of it under the price boost, the seconds counted, and what each currency was paid.
    struct PaidAbsence {
        std::int32_t seconds = 0;
        bool capped = false;
        std::int32_t boosted = 0;
        std::int32_t effective = 0;
        std::vector<std::pair<CoinType, engine::BigInteger>> paid;
    };
    std::vector<PaidAbsence> paidAbsences;  // those of this scene, in order

    // The application is left: the moment is kept, the game saves, and game time and the automation stop.
    void UnFocused();
    // The player is back: game time and the automation run again, and an absence of 30 seconds or more is
    // paid, once: a second call within two frames does nothing, a return without a loss before it pays
    // nothing, and paying moves the save's time to now. While an ascension ends the scene, the next scene
    // pays.
    void Focused();
    // The earnings of `time` seconds stretched by `factor` percent, into the coins' temporary amounts.
    void CalculateOfflineReward(std::int32_t time, float factor);
    // What CalculateOfflineReward(time, factor) would put in each coin's temporary amount, computed now and
    // leaving the temporary amounts as they were (they may hold an absence's earnings for its doubling ad).
    std::map<CoinType, engine::BigInteger> PreviewOfflineReward(std::int32_t time, float factor);
    // The earnings of an absence of `time` seconds, `boosted` of them under the price boost, into the coins'
    // temporary amounts: what the field would have earned, boosted for that part and plain after it.
    void CalculateAbsenceReward(std::int32_t time, std::int32_t boosted);
    // Pays every coin its temporary amount, which stays as it is (the doubling ad pays it again).
    void GetOfflineReward();
    void ResetOfflineReward();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void SetAutomation(bool running);
    static bool SceneEnding();
    static void KeepReturn(engine::Clock::TimePoint now);
    std::optional<engine::Clock::TimePoint> EndAbsence(engine::Clock::TimePoint now);
    void AskForReviewAfterADay(engine::Clock::TimePoint now);
    void PayAbsence(engine::Clock::TimePoint::duration lasted);
    static std::int32_t UsePriceBoost(std::int32_t time);
    void RecordPaid(double away);
    void OpenRewardPopup();
    // The popup's times: away, paid for and, when the boost ran, the part it doubled, one line each.
    std::string TimeLines() const;

    bool returnedOnce = false;  // the start routine's call has come; until then the last save's time counts
};
