#include "game/services/ReviewManager.h"

#include "engine/services/Clock.h"
#include "engine/tasks/Waits.h"
#include "game/core/Delays.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/services/ServiceStatistics.h"

ReviewManager* ReviewManager::instance() {
    return InstanceSlot<ReviewManager>();
}

void ReviewManager::Awake() {
    if (!TakeInstance(InstanceSlot<ReviewManager>(), *this)) return;
    GameEvents::Current().loaded.Add({this, &ReviewManager::Loaded});
}

void ReviewManager::OnDestroy() {
    GameEvents::Current().loaded.Remove({this, &ReviewManager::Loaded});
    StopWatching(FirstSunModifier());
    StopWatching(FirstEarthModifier());
    StopWatching(DiamondsEarned());
    ReleaseInstance(InstanceSlot<ReviewManager>(), *this);
}

void ReviewManager::Loaded() {
    WatchUnlessPassed(FirstSunModifier());
    WatchUnlessPassed(FirstEarthModifier());
    WatchUnlessPassed(DiamondsEarned());
}

void ReviewManager::WatchUnlessPassed(const Milestone& milestone) {
    std::shared_ptr<Flag> flag = milestone.flag.Get();
    // Equality counts as passed: with a threshold of 500, a score of 499 is watched and 500 is
    // not.
    if (!flag || flag->EarthScore() >= milestone.threshold) return;
    flag->AddCallBack({this, milestone.handler});
    // The milestone is a temporary holding references, so this sets the manager's own pointer.
    milestone.watched = flag;
}

void ReviewManager::OnFlagUpdate1(const engine::BigInteger&) {
    FireWhenReached(FirstSunModifier());
}

void ReviewManager::OnFlagUpdate2(const engine::BigInteger&) {
    FireWhenReached(FirstEarthModifier());
}

void ReviewManager::OnFlagUpdate3(const engine::BigInteger&) {
    FireWhenReached(DiamondsEarned());
}

void ReviewManager::FireWhenReached(const Milestone& milestone) {
    std::shared_ptr<Flag> flag = milestone.flag.Get();
    if (!flag || flag->EarthScore() < milestone.threshold) return;
    Extensions::Extension::DelaySecond(*this, milestoneDelaySeconds, [this] { RequestReview(); });
    // Removing the handler keeps later updates from scheduling a second request. It happens inside
    // the flag's own callback, so the flag's list must tolerate removal while it notifies.
    StopWatching(milestone);
}

void ReviewManager::StopWatching(const Milestone& milestone) {
    if (!milestone.watched) return;
    milestone.watched->RemoveCallBack({this, milestone.handler});
    milestone.watched.reset();
}

void ReviewManager::RequestReview() {
    PlayerData::Current().SetReviewRequestTime(engine::Clock::Now());
    ++GameContext::Current().Get<ServiceStatistics>().reviewRequests;
    RequestReviewFlow();
}

// The service's operations end in the background; each is polled once a frame. A failed request ends the
// flow without a message or a retry. The service may show its dialog at once, so it is asked only while no
// popup is shown: a review request never lands on a notice the player is reading.
void ReviewManager::RequestReviewFlow() {
    if (!service) return;
    StartRoutine([this](engine::CancellationToken token) -> engine::Routine {
        ServiceStatistics& statistics = GameContext::Current().Get<ServiceStatistics>();
        while (Screens::Current().PopupShown()) co_await engine::NextFrame(token);
        auto request = service->RequestReviewFlow();
        while (!request->IsDone()) co_await engine::NextFrame(token);
        if (request->Error() != 0 || !request->Info()) {
            ++statistics.reviewErrors;
            co_return;
        }
        auto launch = service->LaunchReviewFlow(*request->Info());
        while (!launch->IsDone()) co_await engine::NextFrame(token);
        ++statistics.reviewsLaunched;
    });
}
