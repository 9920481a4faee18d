#include "engine/backends/browser/BrowserFont.h"

#include <string>

#include "engine/backends/browser/BrowserPage.h"

namespace engine {

float BrowserFont::Advance(std::string_view text, float lineHeight) {
    if (text.empty()) return 0;
    return farm_page_text_advance(std::string(text).c_str(), lineHeight);
}

float BrowserFont::BaselineFraction() const {
    return farm_page_baseline_fraction();
}

}  // namespace engine
