#pragma once

#include "engine/draw/TextMeasurer.h"

namespace engine {

// The page's font, the browser's own (BrowserPage.js names the families, a CJK one among them for the
// amounts' units): texts are measured in it as the page then sets them. Main loop only.
class BrowserFont : public TextMeasurer {
public:
    float Advance(std::string_view text, float lineHeight) override;
    float BaselineFraction() const override;
};

}  // namespace engine
