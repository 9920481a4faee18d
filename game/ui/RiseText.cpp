#include "game/ui/RiseText.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/economy/NumberFormat.h"
#include "game/progress/RiseRate.h"

void RiseText::Update() {
    RiseRate& rise = RiseRate::Current();
    rise.Sample(static_cast<std::int64_t>(std::floor(engine::Time::time())));
    if (!text) return;
    const auto perSecond = rise.PerSecond(type);
    text->text = perSecond ? "+" + Extensions::IdleExtension::Display(*perSecond, false) + "/s" : "";
}
