#include "engine/backends/sdl/TtfFont.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Large enough that rounding a measured width to whole pixels costs nothing visible when it is scaled down.
constexpr int measuringSize = 64;

// The code point at the start of UTF-8 text and its length in bytes; a byte that starts no valid sequence
// stands for itself.
std::pair<char32_t, std::size_t> DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    char32_t point = lead;
    if (lead >= 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        point = lead & 0x1F;
    }
    if (length > text.size()) return {lead, 1};
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {point, length};
}

}  // namespace

// A configuration of its own, freed at the end, rather than fontconfig's process-wide one, which would stay
// allocated for good: the font is looked up once, at the start.
std::optional<FontFile> FindFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> found;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* path = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                found = FontFile{reinterpret_cast<const char*>(path), index};
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

std::unique_ptr<TtfFont> TtfFont::Open(const FontFile& file, std::string& problem) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        problem = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* measuring = TTF_OpenFontIndex(file.path.c_str(), measuringSize, file.index);
    if (!measuring) {
        problem = "cannot open the font " + file.path.string() + ": " + TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<TtfFont>(new TtfFont(file, measuring));
}

TtfFont::TtfFont(FontFile file, TTF_Font* measuring) : file(std::move(file)), measuring(measuring) {}

TtfFont::~TtfFont() {
    for (auto& [size, face] : sizes) TTF_CloseFont(face);
    TTF_CloseFont(measuring);
}

std::vector<std::string> TtfFont::MissingCharacters(std::string_view text) const {
    std::vector<std::string> missing;
    while (!text.empty()) {
        const auto [point, length] = DecodeOne(text);
        std::string character(text.substr(0, length));
        text.remove_prefix(length);
        if (point == ' ' || TTF_GlyphIsProvided32(measuring, point)) continue;
        if (std::find(missing.begin(), missing.end(), character) == missing.end())
            missing.push_back(character);
    }
    return missing;
}

float TtfFont::Advance(std::string_view text, float lineHeight) {
    int width = 0;
    const std::string copy(text);  // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(measuring, copy.c_str(), &width, nullptr) != 0) return 0;
    return static_cast<float>(width) * lineHeight / static_cast<float>(TTF_FontHeight(measuring));
}

float TtfFont::BaselineFraction() const {
    return static_cast<float>(TTF_FontAscent(measuring)) / static_cast<float>(TTF_FontHeight(measuring));
}

int TtfFont::PointSizeFor(float lineHeight) const {
    const float perPoint = static_cast<float>(TTF_FontHeight(measuring)) / measuringSize;
    return std::max(1, static_cast<int>(std::lround(lineHeight / perPoint)));
}

TTF_Font* TtfFont::AtLineHeight(float lineHeight) {
    const int size = PointSizeFor(lineHeight);
    if (auto found = sizes.find(size); found != sizes.end()) return found->second;
    TTF_Font* face = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (face) sizes.emplace(size, face);
    return face;
}

int TtfFont::Ascent(TTF_Font* face) const {
    return TTF_FontAscent(face);
}

}  // namespace engine
