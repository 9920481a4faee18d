#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// The settings popup's "Start over": asks first, naming what a new game loses, then sets the farm's save
// aside and starts a new game (SaveManager::StartOver), and tells the player where the old farm is kept or
// why nothing changed.
class StartOverButton : public engine::Component {
public:
    // Designer fields.
    engine::Template messagePopup;  // a message popup with one button
    engine::Template confirm;       // says what is lost: "Button1" starts over

    // Bound to the button.
    void Ask();
};
