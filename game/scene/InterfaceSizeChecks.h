#pragma once

#include "game/core/CatalogueJson.h"
#include "game/scene/InterfaceLayout.h"

// Whether a read layout can be read and touched on a phone: laid out on the 1080-wide reference canvas shown
// on a 360 dp wide phone (3 units to the dp), every text's line height is at least minimumFontSize and every
// button's rectangle at least minimumTouchHeight tall. Each element that falls short is named by its path
// (from its scene root, or its template's name) with its size against the minimum.
//
// Hidden and disabled elements are checked too, since the game shows them later. Exempt: a text in a fully
// transparent colour, which nobody reads, and a button that is not interactable, which nothing ever makes
// interactable, so no finger needs to hit it.
//
// Separate from the checks at load: a small text is the designer's to fix, not a reason to refuse to play.
namespace phone_sizes {

constexpr float unitsPerDp = 3;  // the canvas is 1080 units wide, the phone 360 dp
constexpr float minimumFontSize = 12 * unitsPerDp;
constexpr float minimumTouchHeight = 44 * unitsPerDp;

}  // namespace phone_sizes

void CheckPhoneSizes(const InterfaceLayout& layout, Problems& problems);
