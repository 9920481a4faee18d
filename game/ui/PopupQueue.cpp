#include "game/ui/PopupQueue.h"

#include <utility>

#include "game/core/SingleInstance.h"
#include "game/ui/PopupWindow.h"

PopupQueue* PopupQueue::instance() {
    return InstanceSlot<PopupQueue>();
}

void PopupQueue::Awake() {
    TakeInstance(InstanceSlot<PopupQueue>(), *this);
}

void PopupQueue::OnDestroy() {
    ReleaseInstance(InstanceSlot<PopupQueue>(), *this);
}

bool PopupQueue::ScreenIsFree() {
    return PopupWindow::Shown() == nullptr;
}

void PopupQueue::Add(engine::Component* owner, std::function<void()> open) {
    if (waiting.empty() && ScreenIsFree()) {
        open();
        return;
    }
    Waiting entry{std::move(open), {}, owner != nullptr};
    if (owner) entry.owner = owner->GetHandle<engine::Component>();
    waiting.push_back(std::move(entry));
}

void PopupQueue::Update() {
    OpenWhileFree();
}

// An opening may show nothing (its template is missing, the review service decides not to ask), so the
// next one is tried in the same frame.
void PopupQueue::OpenWhileFree() {
    while (!waiting.empty() && ScreenIsFree()) {
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        if (next.owned && !next.owner) continue;
        next.open();
    }
}
