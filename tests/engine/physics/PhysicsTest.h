#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Sprite.h"

namespace engine::testing {

// A sprite whose pixel (x, y) (row 0 at the top) is opaque where `opaque` says so and clear elsewhere.
inline std::shared_ptr<const Sprite> MakeSprite(int width, int height, float pixelsPerUnit,
                                                const std::function<bool(int x, int y)>& opaque) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = opaque(x, y) ? 255 : 0;
    }
    return Sprite::FromPixels("test", width, height, std::move(rgba), pixelsPerUnit);
}

inline std::shared_ptr<const Sprite> SolidSprite(int width, int height, float pixelsPerUnit) {
    return MakeSprite(width, height, pixelsPerUnit, [](int, int) { return true; });
}

// A headless engine whose frames are one physics step each.
class PhysicsTest : public ::testing::Test {
protected:
    GameObject& CreateObject(Vector2 position, const std::string& name = "object") {
        GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition({position.x, position.y, 0});
        return object;
    }
    // Seconds of game time, a step at a time.
    void RunSeconds(float seconds) { engine.Run(static_cast<std::int64_t>(seconds / 0.02f + 0.5f)); }

    HeadlessPlatform platform{0.02f};
    Engine engine{platform};
    PhysicsSystem& physics = engine.GetSystem<PhysicsSystem>();
};

}  // namespace engine::testing
