#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/economy/CoinType.h"

class DropData;

// The floating "+amount" text with a coin icon that rises from a sold plant or an interest payment, drifts
// sideways, grows, and fades out after a while (about 3 s with the defaults). It drifts and grows only as far
// as the screen's visible part between the coin bar and the tab bar lets it, and stays whole there.
class CoinPopup : public engine::Component {
public:
    engine::TextMesh* textMesh = nullptr;    // on the same object
    engine::Color textColor;                 // at creation; its alpha fades
    engine::SpriteRenderer* icon = nullptr;  // the child "Icon"
    engine::Color iconColor;
    float moveYSpeed = 5;     // upward drift, world units per second
    float moveXSpeed = 5;     // sideways drift; its sign is drawn at creation
    float scaleSpeed = 5;     // divided by 1000 at creation, then added to the scale every frame
    float disapperTime = 2;   // seconds before the fade starts
    float disapperSpeed = 1;  // alpha lost per second while fading

    // A copy of the game manager's sale text template under its effect parent, set up for a sale of `data`.
    static CoinPopup* Create(DropData& data, engine::Vector3 position, bool isGiant);
    static CoinPopup* Create(const std::string& text, CoinType type, engine::Vector3 position, bool isGiant);
    void Setup(DropData& data, engine::Vector3 position, bool isGiant);
    void Setup(const std::string& text, CoinType type, engine::Vector3 position, bool isGiant);
    // Shows `amount` as the text's "+amount", for a text that collects further sales.
    void ShowAmount(const engine::BigInteger& amount);
    // Still at full colour: the fade has not begun.
    bool IsCollecting() const { return disapperTime >= 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    static CoinPopup* Instantiate();
    void KeepInArea();
};
