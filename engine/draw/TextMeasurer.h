#pragma once

#include <string_view>

namespace engine {

// How wide text is, as the backend that draws it will set it. Lengths are in any unit, the same as the line
// height asked for: text scales with its line height.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The advance of UTF-8 text (no line breaks) set in lines `lineHeight` high.
    virtual float Advance(std::string_view text, float lineHeight) = 0;
    // How far the baseline is below the top of a line, as a fraction of the line's height.
    virtual float BaselineFraction() const = 0;
};

// A measurer without a font, the same on every machine: half the line height for each character of ASCII,
// the whole line height for any other (CJK characters are square), and the baseline at 0.8 of the line.
class FixedAdvanceMeasurer : public TextMeasurer {
public:
    float Advance(std::string_view text, float lineHeight) override;
    float BaselineFraction() const override { return 0.8f; }
};

}  // namespace engine
