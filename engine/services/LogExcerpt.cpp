#include "engine/services/LogExcerpt.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kLongestShown = 40;
constexpr std::size_t kShownOfLonger = 20;

bool IsDecimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Cuts before a byte that continues a UTF-8 character, so that the excerpt stays valid text.
std::size_t CharacterBoundary(std::string_view text, std::size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string LogExcerpt(std::string_view text) {
    if (text.size() <= kLongestShown) return std::string(text);
    const std::string_view shown = text.substr(0, CharacterBoundary(text, kShownOfLonger));
    if (!IsDecimal(text)) return fmt::format("{}… ({} bytes)", shown, text.size());
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    return fmt::format("{}… ({} digits)", shown, digits);
}

}  // namespace engine
