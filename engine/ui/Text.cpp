/*
 * Resolves the icon numbers of the parsed text to sprite names in the current sheet; an icon
 * without a sheet or an entry there keeps its run with an empty name.
 */
#include "engine/ui/Text.h"

namespace engine {

bool Text::UseFallbackSheet(int index) {
    if (!spriteSheet) return false;
    const auto& fallbacks = spriteSheet->fallbacks;
    if (index < 0 || index >= static_cast<int>(fallbacks.size()) || !fallbacks[index]) return false;
    // May free the old sheet, so `fallbacks` must not be used afterwards.
    spriteSheet = fallbacks[index];
    return true;
}

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs = ParseRichText(text);
    if (!spriteSheet) return runs;
    for (TextRun& run : runs) {
        if (!run.isIcon()) continue;
        if (const std::string* sprite = spriteSheet->SpriteOf(run.icon)) run.sprite = *sprite;
    }
    return runs;
}

}  // namespace engine
