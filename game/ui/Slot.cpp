#include "game/ui/Slot.h"

Slot* Slot::Create(Store&, engine::GameObject&) { return nullptr; }
void Slot::SetUp(Store&) {}
void Slot::LevelUp() {}
void Slot::CostTextUpdate() {}
void Slot::OnUpdateCoinAmount(const engine::BigInteger&) {}
void Slot::OnDestroy() {}
