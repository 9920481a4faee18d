#include "game/crops/FieldStatistics.h"

#include "game/core/GameContext.h"

FieldStatistics& FieldStatistics::Current() {
    return GameContext::Current().Get<FieldStatistics>();
}
