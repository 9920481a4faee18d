#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "engine/services/Clock.h"
#include "game/core/GameTypes.h"

// While the application is in the background the game stands still; when the player comes back, the crops
// of the missed time are paid at once. The time away runs from the last moment the application lost focus
// (the last save), at most a day, stretched by the part of it during which the price boost ran. A popup then
// shows what the absence paid and for how long. The same component stops and restarts game time around the
// absence, and the automation with it, saves when the application is left, and asks for a store review again
// once a day has passed.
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
    std::string countedLabel = "Paid for";  // before the time the earnings were counted for

    // Run-time fields.
    bool enable = true;  // while false, Focused does nothing
    // The last absence paid: how long it was, capped, and the time its earnings were counted for.
    std::int32_t secondsAway = 0;
    std::int32_t secondsCounted = 0;
    // What an absence paid, for the reports: the seconds away, whether the one-day cap cut them, the price
    // boost's stretch in percent, the seconds counted, and what each currency was paid.
    struct PaidAbsence {
        std::int32_t seconds = 0;
        bool capped = false;
        float factor = 100;
        std::int32_t effective = 0;
        std::vector<std::pair<CoinType, engine::BigInteger>> paid;
    };
    std::vector<PaidAbsence> paidAbsences;  // those of this scene, in order

    // The application is left: the moment is kept, the game saves, and game time and the automation stop.
    void UnFocused();
    // The player is back: game time and the automation run again, and an absence of 30 seconds or more is
    // paid. A second call within two frames does nothing, so that one absence is paid once.
    void Focused();
    // The earnings of `time` seconds stretched by `factor` percent, into the coins' temporary amounts.
    void CalculateOfflineReward(std::int32_t time, float factor);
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
    void AskForReviewAfterADay(engine::Clock::TimePoint now);
    float UsePriceBoost(std::int32_t time);
    void RecordPaid(double away, float factor);
    void OpenRewardPopup();
};
