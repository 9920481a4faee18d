/*
 * Checks the flag on each enabling; an unachieved one changes nothing.
 */
#include "game/ui/SlotSwitcher.h"

#include "engine/ui/Image.h"
#include "game/ui/InterfaceShared.h"

void SlotSwitcher::OnEnable() {
    if (!target || !flag.IsAchieved()) return;
    target->color = InterfaceShared::white;
}
