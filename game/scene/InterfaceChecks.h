#pragma once

#include "game/core/CatalogueJson.h"
#include "game/scene/InterfaceLayout.h"

// The checks of a read layout that need all of it: every path that a field or a panel action names reaches
// an object (from a scene root, or in a template from its root) carrying what the field needs; every
// template named exists, its root carries what its user needs and it has the children its user looks up;
// every component action of a button finds its component on the button's object or above it, within the
// same template or scene branch; every sprite sheet named exists; no object carries two components of one
// type; template names are unique.
void CheckInterface(const InterfaceLayout& layout, Problems& problems);
