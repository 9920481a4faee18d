#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Keeps a screen of the store panel inside the room the interface leaves it. Its height is the one the layout
// gives it, or less where the room is shorter (a phone turned to landscape), so that its top stays below the
// coin bar; children stretched to its height (the scrolled list) shrink with it. Follows every change of the
// room, a rotation or a resized window.
class FitHeight : public engine::Component {
public:
    engine::GameObject* room = nullptr;  // designer-set: the panel whose height is the room
    float reserve = 0;                   // designer-set: reference units of the room kept for the bars

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fit();

    float designHeight = 0;
    float fittedRoom = -1;
};
