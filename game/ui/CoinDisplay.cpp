#include "game/ui/CoinDisplay.h"

void CoinDisplay::CoinDisplayStart() {}
void CoinDisplay::OnUpdateAmount(const engine::BigInteger&) {}
void CoinDisplay::OnUpdateActive(bool) {}
void CoinDisplay::Awake() {}
void CoinDisplay::OnDestroy() {}
