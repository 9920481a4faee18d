#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of a displayed text: either plain UTF-8 text or one inline icon.
struct TextRun {
    std::string text;    // the plain text; empty for an icon
    int icon = -1;       // the icon number of a "<sprite=N>" tag; -1 for plain text
    std::string sprite;  // the icon's sprite name in the text's sheet; empty when the sheet has none

    bool isIcon() const { return icon >= 0; }
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits UTF-8 text at its inline sprite tags: "<sprite=" followed by decimal digits and ">". Anything else,
// a malformed tag included, stays plain text as written; neighbouring plain text is one run, and no run is
// empty. Icons carry no sprite name here.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace engine
