#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// The curtain over a reload of the game scene (after each ascension): it grows over the old scene, the
// scene "Game" is loaded, and the new scene's loader shows the same picture at full size and shrinks it
// away. Whether a curtain is up, and its picture, are kept in the game context, which outlives the scene.
class SceneLoadManager : public engine::Component {
public:
    static constexpr std::string_view sceneName = "Game";
    static constexpr float growSeconds = 0.5f;
    static constexpr float holdSeconds = 0.5f;  // full size in the new scene before it shrinks
    static constexpr float shrinkSeconds = 0.5f;

    // The live scene loader; none between scenes.
    static SceneLoadManager* instance();
    // A curtain was raised for a scene change and has not been lowered yet.
    static bool changed();
    // The index in loadImages of the picture in use.
    static std::int32_t loadImage();

    // Designer fields.
    engine::Image* image = nullptr;       // the curtain; normally inactive
    std::vector<std::string> loadImages;  // the pictures by index: 0 after a Sun ascension, 1 after Earth

    // Raises the curtain with picture `sprite`, then loads the game scene. Without a curtain the scene loads
    // at once.
    void StartLoadScene(std::int32_t sprite);
    // Loads the game scene in place of this one.
    void LoadScene();
    // Lowers the curtain if one is up.
    void Close();
    // This scene is being replaced: its curtain is rising, or the load has begun.
    bool Leaving() const { return leaving; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPicture(std::int32_t index);

    bool leaving = false;
};
