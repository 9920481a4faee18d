#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/TextMeasurer.h"

struct _TTF_Font;

namespace engine {

// A font file as fontconfig names it: a collection (.ttc) holds several faces, by index.
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// The file fontconfig matches to a family name. Fontconfig answers an unknown family with some other font, so
// check that what it gave has the characters needed (TtfFont::MissingCharacters).
std::optional<FontFile> FindFontFile(const std::string& family);

// One face of a TrueType font through SDL2_ttf: it measures texts for the draw list and gives the backend the
// face at the size of each line height. Lengths scale with the line height. Main loop only.
class TtfFont : public TextMeasurer {
public:
    // The face in `file`; nullptr when it cannot be opened, with the reason in `problem`.
    static std::unique_ptr<TtfFont> Open(const FontFile& file, std::string& problem);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    // The characters of the UTF-8 text that the face has no glyph for, each once, in their order.
    std::vector<std::string> MissingCharacters(std::string_view text) const;

    float Advance(std::string_view text, float lineHeight) override;
    float BaselineFraction() const override;

    // The face at the whole point size whose lines come closest to `lineHeight` pixels; opened on first use,
    // nullptr when it cannot be.
    _TTF_Font* AtLineHeight(float lineHeight);
    // Pixels from the top of a line down to its baseline, at the size AtLineHeight gives.
    int Ascent(_TTF_Font* face) const;

private:
    TtfFont(FontFile file, _TTF_Font* measuring);
    int PointSizeFor(float lineHeight) const;

    FontFile file;
    _TTF_Font* measuring;  // at measuringSize: texts are measured there and scaled
    std::map<int, _TTF_Font*> sizes;
};

}  // namespace engine
