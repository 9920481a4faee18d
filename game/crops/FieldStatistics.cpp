#include "game/crops/FieldStatistics.h"

namespace {
FieldStatistics statistics;
}

FieldStatistics& FieldStatistics::Current() {
    return statistics;
}

void FieldStatistics::Reset() {
    statistics = FieldStatistics{};
}
