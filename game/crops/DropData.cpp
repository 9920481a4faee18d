#include "game/crops/DropData.h"

#include <algorithm>
#include <cmath>

void DropData::InitializeMods() {
    AmountMods.clear();
    SpeedMods.clear();
    PriceMods.clear();
    GiantChanceMods.clear();
    GiantPriceMods.clear();
    EventStores.clear();
    EmptyCaches();
}

void DropData::EmptyCaches() {
    dropCountCache.reset();
}

// Add first, then AddRatio on the running value, then Multi; single precision as designed.
float DropData::DropCount() {
    if (dropCountCache) return *dropCountCache;
    float value = 1;
    for (CalculateType kind : {CalculateType::Add, CalculateType::AddRatio, CalculateType::Multi}) {
        for (ModStore* mod : SpeedMods) {
            if (mod->calculateType != kind) continue;
            float contribution = mod->valuePerLevel * static_cast<float>(mod->Level());
            if (kind == CalculateType::Add) value = value + contribution;
            if (kind == CalculateType::AddRatio) value = value + value * contribution;
            if (kind == CalculateType::Multi) value = value * (1 + contribution);
        }
    }
    float result = value < 10 ? value : 10;  // NaN fails the test and reads as 10
    dropCountCache = result;
    return result;
}

void DropData::DropCalculate(float time) {
    count = count + DropCount() * time;
    if (dropTime > count) return;
    count = 0;
    Drop();
}

// Plants on the field are not built yet: a drop only resets the accumulator.
void DropData::Drop() {}
