#include "game/ui/PurchaceButton.h"

void PurchaceButton::OnClick() {}
void PurchaceButton::OnUpdateCoinAmount(const engine::BigInteger&) {}
void PurchaceButton::Awake() {}
void PurchaceButton::OnDestroy() {}
