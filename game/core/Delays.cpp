#include "game/core/Delays.h"

#include <utility>

#include "engine/tasks/Waits.h"

namespace Extensions {

void Extension::DelayFrame(engine::Component& owner, int delayFrame, std::function<void()> action) {
    owner.StartRoutine(
        [delayFrame, action = std::move(action)](engine::CancellationToken token) -> engine::Routine {
            for (int counter = 0; counter < delayFrame; ++counter) co_await engine::NextFrame(token);
            action();
        });
}

void Extension::DelaySecond(engine::Component& owner, float delaySecond, std::function<void()> action) {
    owner.StartRoutine(
        [delaySecond, action = std::move(action)](engine::CancellationToken token) -> engine::Routine {
            co_await engine::WaitSeconds(delaySecond, token);
            action();
        });
}

}  // namespace Extensions
