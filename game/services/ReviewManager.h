#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "engine/services/ReviewService.h"
#include "game/progress/FlagHandle.h"

class Flag;

// Asks the player for a store review through the review service at three milestones of play (the first
// "RedCoinModSun", the first "AllModEarth", 500 diamonds earned, each on the Earth layer's score), and when
// the game repeats the request. A milestone passed before the game starts is not watched, so it never asks
// again; each watched one asks once, 3 seconds after it is reached. Every request records its time first,
// so the repeat is timed from it even when the service fails.
class ReviewManager : public engine::Component {
public:
    static constexpr float milestoneDelaySeconds = 3;

    // The live review manager; none between scenes.
    static ReviewManager* instance();

    // Designer field.
    engine::ReviewService* service = nullptr;  // none: a request only records its time

    // The milestone flags, each with the handler that watches it: request1 and OnFlagUpdate1 the first Sun
    // modifier bought, request2 and OnFlagUpdate2 the first Earth modifier, request3 and OnFlagUpdate3 the
    // 500th diamond earned.
    FlagHandle request1{"RedCoinModSun"};
    FlagHandle request2{"AllModEarth"};
    FlagHandle request3{"DiamondTotalAmount"};

    void RequestReview();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Handler = void (ReviewManager::*)(const engine::BigInteger&);
    struct Milestone {
        FlagHandle& flag;
        int threshold;  // reached when the flag's Earth-layer score is at least this
        Handler handler;
        std::shared_ptr<Flag>& watched;  // the flag whose list holds the handler; none while unwatched
    };

    void Loaded();
    void OnFlagUpdate1(const engine::BigInteger& score);
    void OnFlagUpdate2(const engine::BigInteger& score);
    void OnFlagUpdate3(const engine::BigInteger& score);
    void WatchUnlessPassed(const Milestone& milestone);
    void FireWhenReached(const Milestone& milestone);
    void StopWatching(const Milestone& milestone);
    void RequestReviewFlow();
    Milestone FirstSunModifier() { return {request1, 1, &ReviewManager::OnFlagUpdate1, watchedSunModifier}; }
    Milestone FirstEarthModifier() {
        return {request2, 1, &ReviewManager::OnFlagUpdate2, watchedEarthModifier};
    }
    Milestone DiamondsEarned() { return {request3, 500, &ReviewManager::OnFlagUpdate3, watchedDiamonds}; }

    // Kept so that the handlers are removed from those very flags at destruction, even after a load has
    // replaced the flag list.
    std::shared_ptr<Flag> watchedSunModifier, watchedEarthModifier, watchedDiamonds;
};
