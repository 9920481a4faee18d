#pragma once

#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The popups nobody asked for (the absence, a save notice, the review prompt) wait here for a free screen,
// so that none lands on a popup the player is reading or takes the tap meant for it. The next one opens as
// soon as no popup is shown, a closing one counting as gone. Popups the player asks for open at once.
class PopupQueue : public engine::Component {
public:
    // The scene's queue; none in a scene without an interface.
    static PopupQueue* instance();

    // Runs `open` now when the screen is free and nothing waits before it, else once it is. An opening whose
    // `owner` (when given) is gone by then is dropped.
    void Add(engine::Component* owner, std::function<void()> open);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Waiting {
        std::function<void()> open;
        engine::Handle<engine::Component> owner;
        bool owned = false;
    };

    static bool ScreenIsFree();
    void OpenWhileFree();

    std::deque<Waiting> waiting;
};
