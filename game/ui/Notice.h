#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A short line that tells the player why a touch did nothing (a locked tab, an ascension not yet open). It
// shows for a few seconds over the play and lets every touch through, so it never stands in the way.
class Notice : public engine::Component {
public:
    // The live notice; none when the scene has none.
    static Notice* instance();

    // Designer fields.
    float seconds = 3;  // how long a notice stays, in game seconds

    engine::GameObject* panel = nullptr;  // the child "Panel", shown while a notice is told
    engine::Text* text = nullptr;         // the child "Panel/Text"

    // Shows `line` in place of any notice on screen, for `seconds` from now.
    void Show(const std::string& line);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float remaining = 0;  // seconds the shown notice has left
};
