#include "game/ui/RiseText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/NumberFormat.h"
#include "game/progress/RiseRate.h"
#include "game/ui/CoinDisplay.h"

namespace {

bool CounterStacked(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    const CoinDisplay* counter = parent ? parent->GetComponent<CoinDisplay>() : nullptr;
    return counter && counter->stacked;
}

}  // namespace

void RiseText::Update() {
    if (!text) return;
    const auto perSecond = RiseRate::Current().PerSecond(type);
    text->text = perSecond && !CounterStacked(gameObject())
                     ? "+" + Extensions::IdleExtension::Display(*perSecond, false) + "/s"
                     : "";
}
