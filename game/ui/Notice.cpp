#include "game/ui/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/SingleInstance.h"
#include "game/ui/InterfaceShared.h"

Notice* Notice::instance() {
    return InstanceSlot<Notice>();
}

void Notice::Awake() {
    if (!TakeInstance(InstanceSlot<Notice>(), *this)) return;
    panel = gameObject().FindChild("Panel");
    text = InterfaceShared::ChildComponent<engine::Text>(gameObject(), "Panel/Text");
    if (panel) panel->SetActive(false);
}

void Notice::Show(const std::string& line) {
    if (!panel || !text || line.empty()) return;
    text->text = line;
    panel->SetActive(true);
    remaining = seconds;
}

void Notice::Update() {
    if (remaining <= 0) return;
    remaining -= engine::Time::deltaTime();
    if (remaining <= 0 && panel) panel->SetActive(false);
}

void Notice::OnDestroy() {
    ReleaseInstance(InstanceSlot<Notice>(), *this);
}
