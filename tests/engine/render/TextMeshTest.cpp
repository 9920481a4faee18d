/*
 * A template's build function adds a text with an icon and then changes the text and colour; an
 * object made from it must show those changes, not the defaults.
 */
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(TextMesh, ATemplateWithTextAndIconKeepsWhatWasSetOnIt) {
    HeadlessPlatform platform;
    Engine engine{platform};
    const Template floatingText("FloatingText", [](GameObject& root) {
        TextMesh& text = AddTextWithIcon(root);
        text.text = "+1.23万 <sprite=3>";
        text.color = {1, 0.5f, 0, 0.25f};
    });

    GameObject& made = floatingText.Instantiate(engine.scene());
    // The checks come after a frame, so anything the components do in their first frame must leave
    // the values alone.
    engine.RunFrame();

    const auto* text = made.GetComponent<TextMesh>();
    ASSERT_NE(text, nullptr);
    // The sprite tag stays in the text as written, although the icon is a child object of its own.
    EXPECT_EQ(text->text, "+1.23万 <sprite=3>");
    EXPECT_EQ(text->color, (Color{1, 0.5f, 0, 0.25f}));
    GameObject* icon = made.FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetComponent<SpriteRenderer>(), nullptr);
}

}  // namespace
}  // namespace engine
