#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// The settings popup's "Statistics": opens the statistics popup in its place.
class StatisticsButton : public engine::Component {
public:
    engine::Template popup;  // a popup window carrying a StatisticsWindow

    // Bound to the button.
    void Open();
};
