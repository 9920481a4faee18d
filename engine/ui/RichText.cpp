/*
 * Cuts a text into plain runs and icon runs in one pass from left to right. The parser looks for
 * the next "<", lets ReadTag judge what follows, and gathers everything else through AppendText,
 * which keeps neighbouring plain pieces together.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view tagStart = "<sprite=";
// More digits than this could overflow an int; no sheet holds that many icons anyway.
constexpr std::size_t maxIconDigits = 9;

// The icon number of a tag at the start of `text`, and the tag's length.
struct Tag {
    int icon = 0;
    std::size_t length = 0;
};

std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with(tagStart)) return std::nullopt;
    const std::string_view rest = text.substr(tagStart.size());
    const std::size_t digits = rest.find_first_not_of("0123456789");
    // Refuses a tag without digits, one whose digits run to the end of the text, and one with too
    // many digits, so the conversion below cannot fail.
    if (digits == 0 || digits == std::string_view::npos || digits > maxIconDigits) return std::nullopt;
    if (rest[digits] != '>') return std::nullopt;
    Tag tag;
    std::from_chars(rest.data(), rest.data() + digits, tag.icon);
    tag.length = tagStart.size() + digits + 1;
    return tag;
}

void AppendText(std::vector<TextRun>& runs, std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().isIcon()) runs.push_back(TextRun{});
    runs.back().text += text;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        if (open == std::string_view::npos) break;
        const std::optional<Tag> tag = ReadTag(text.substr(open));
        AppendText(runs, text.substr(position, open - position));
        if (!tag) {
            // Only the bracket is consumed, so a tag right behind it is still found: "<<sprite=3>"
            // gives the text "<" and then icon 3.
            AppendText(runs, "<");
            position = open + 1;
            continue;
        }
        runs.push_back(TextRun{.text = {}, .icon = tag->icon, .sprite = {}});
        position = open + tag->length;
    }
    AppendText(runs, text.substr(position));
    return runs;
}

}  // namespace engine
