#include "app/GameFont.h"

#include <fmt/format.h>

#include "game/economy/NumberFormat.h"

namespace {
constexpr const char* family = "IPAPGothic";
constexpr const char* package = "fonts-ipafont-gothic";
}  // namespace

std::unique_ptr<engine::TtfFont> OpenGameFont(std::string& problem) {
    const std::optional<engine::FontFile> file = engine::FindFontFile(family);
    if (!file) {
        problem =
            fmt::format("fontconfig finds no font for {}; install the Debian package {}", family, package);
        return nullptr;
    }
    std::unique_ptr<engine::TtfFont> font = engine::TtfFont::Open(*file, problem);
    if (!font) return nullptr;
    // Amounts need more than their unit: digits, a point, signs and the exponent's e, as in
    // 1.5e+20, are tested together with the units.
    std::string characters = "0123456789.+-e";
    for (std::string_view unit : Extensions::IdleExtension::Units()) characters += unit;
    const std::vector<std::string> missing = font->MissingCharacters(characters);
    if (missing.empty()) return font;
    problem = fmt::format("the font {} has no {} for the amounts' units; install the Debian package {}",
                          file->path.string(), fmt::join(missing, " "), package);
    return nullptr;
}
