#include "game/ui/Tab.h"

bool Tab::IsUnlocked() const { return false; }
void Tab::OnClick() {}
void Tab::OnUpdateTab(Tab*) {}
void Tab::UpdateFlag(const engine::BigInteger&) {}
void Tab::Awake() {}
void Tab::OnDestroy() {}
