#include "engine/draw/TextMeasurer.h"

namespace engine {

// A character is its first byte; continuation bytes (10xxxxxx) add nothing.
float FixedAdvanceMeasurer::Advance(std::string_view text, float lineHeight) {
    float advance = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            advance += 0.5f;
        } else if ((value & 0xC0) != 0x80) {
            advance += 1;
        }
    }
    return advance * lineHeight;
}

}  // namespace engine
