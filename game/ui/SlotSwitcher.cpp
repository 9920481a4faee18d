#include "game/ui/SlotSwitcher.h"

void SlotSwitcher::OnEnable() {}
