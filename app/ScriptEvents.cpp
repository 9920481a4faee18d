#include "app/ScriptEvents.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/backends/sdl/SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenePath.h"
#include "engine/ui/RectTransform.h"

namespace sdl_events = engine::sdl_events;

ScriptEvents::ScriptEvents(const Script& script, float frameTime) {
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const ScriptStep& step = script.steps[i];
        const std::int64_t frame = FrameAt(step.at, frameTime);
        switch (step.kind) {
            case ScriptStep::Kind::Click:
                events.push_back({frame, Event::Kind::Click, i, &step});
                break;
            case ScriptStep::Kind::Key:
                events.push_back({frame, Event::Kind::KeyDown, i, &step});
                events.push_back({frame + 1, Event::Kind::KeyUp, i, &step});
                break;
            case ScriptStep::Kind::Window:
                events.push_back({frame, Event::Kind::Window, i, &step});
                break;
            case ScriptStep::Kind::Network:
            case ScriptStep::Kind::CloseAd:
                break;  // not input: ScriptServiceSteps plays them
            case ScriptStep::Kind::Screen:
                break;  // refused before a window run: the window keeps its screen
            case ScriptStep::Kind::Clipboard:
                break;  // refused before a window run: the system's clipboard is the player's
            case ScriptStep::Kind::Touch: {
                const std::int64_t frames =
                    step.duration > 0 ? std::max<std::int64_t>(1, FrameAt(step.duration, frameTime) - 1) : 1;
                events.push_back({frame, Event::Kind::Press, i, &step});
                events.push_back({frame + frames, Event::Kind::Release, i, &step});
                break;
            }
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

std::optional<std::string> ScriptEvents::PushBefore(std::int64_t frame, const engine::Scene& scene,
                                                    const engine::SdlPlatform& window) {
    for (; next < events.size() && events[next].frame <= frame; ++next) {
        // On a problem the cursor stays on the failing event, and the events after it are not
        // pushed.
        if (auto problem = Push(events[next], scene, window)) return problem;
    }
    return std::nullopt;
}

namespace {

sdl_events::WindowChange ChangeOf(ScriptStep::WindowChange change) {
    using Change = sdl_events::WindowChange;
    switch (change) {
        case ScriptStep::WindowChange::FocusLost:
            return Change::FocusLost;
        case ScriptStep::WindowChange::FocusGained:
            return Change::FocusGained;
        case ScriptStep::WindowChange::Minimised:
            return Change::Minimised;
        case ScriptStep::WindowChange::Restored:
            return Change::Restored;
        // Leaves the switch for the return below it. A change without a case of its own would also
        // come out as Closed.
        case ScriptStep::WindowChange::Closed:
            break;
    }
    return Change::Closed;
}

}  // namespace

std::optional<std::string> ScriptEvents::Push(const Event& event, const engine::Scene& scene,
                                              const engine::SdlPlatform& window) const {
    const ScriptStep& step = *event.source;
    // Read anew for each event, so a release is mapped by the letterbox of its own moment, not by
    // that of its press.
    const engine::Letterbox letterbox = window.letterbox();
    switch (event.kind) {
        case Event::Kind::Press:
            sdl_events::PushMouseButton(letterbox.ToWindow(step.position), true);
            break;
        case Event::Kind::Release:
            sdl_events::PushMouseButton(letterbox.ToWindow(step.position), false);
            break;
        case Event::Kind::KeyDown:
            sdl_events::PushKey(step.key, true);
            break;
        case Event::Kind::KeyUp:
            sdl_events::PushKey(step.key, false);
            break;
        case Event::Kind::Window:
            sdl_events::PushWindowChange(window.window(), ChangeOf(step.windowChange));
            break;
        case Event::Kind::Click: {
            // Looked up when the event is pushed, before the window reads the queue. The second of
            // two clicks in one frame therefore needs its object active before the first has been
            // handled.
            engine::GameObject* target = engine::FindActiveByPath(scene, step.path);
            const auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
            // An object without a rectangle is refused like a missing one, since it has no centre
            // to press.
            if (!rect)
                return fmt::format("the script's step {} clicks {}, which names no active object", event.step,
                                   step.path);
            const engine::ScreenRect area = rect->ScreenRectangle();
            // The centre is taken in screen pixels and then mapped: x 100 and width 200 give 200
            // before the letterbox.
            const engine::Vector2 centre =
                letterbox.ToWindow(engine::Vector2{area.x + area.width / 2, area.y + area.height / 2});
            sdl_events::PushMouseButton(centre, true);
            sdl_events::PushMouseButton(centre, false);
            break;
        }
    }
    return std::nullopt;
}
