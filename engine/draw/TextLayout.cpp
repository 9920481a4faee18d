/*
 * Lays text out in three passes: Tokenize cuts the runs into measured tokens, BreakLines gathers
 * these into lines, and PlaceLine turns each line into positioned pieces. Widths are measured
 * once, in the first pass, and only summed afterwards. LayOutText stacks the lines from the top
 * down in a space where y points up, and notes whether they pass the box. Nothing is kept between
 * calls.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The smallest piece a line can break around: a word, a stretch of spaces, an icon, or a line break.
struct Token {
    std::string text;
    // Not empty only for an icon; PlaceLine tells icons from text by this.
    std::string sprite;
    float width = 0;
    bool space = false;
    bool lineBreak = false;
};

struct Line {
    std::vector<Token> tokens;
    float width = 0;
};

void AddPlainTokens(const std::string& text, float lineHeight, TextMeasurer& measurer,
                    std::vector<Token>& tokens) {
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == '\n') {
            tokens.push_back({.text = {}, .sprite = {}, .width = 0, .space = false, .lineBreak = true});
            ++start;
            continue;
        }
        const bool space = text[start] == ' ';
        // A piece ends where its kind ends: "ab  c\nd" gives "ab", two spaces as one token, "c", a
        // line break and "d". `end` is always past `start`, so the loop moves on.
        std::size_t end = space ? text.find_first_not_of(' ', start) : text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        const float width = measurer.Advance(piece, lineHeight);
        tokens.push_back(
            {.text = std::move(piece), .sprite = {}, .width = width, .space = space, .lineBreak = false});
        start = end;
    }
}

std::vector<Token> Tokenize(const std::vector<TextRun>& runs, float lineHeight, TextMeasurer& measurer) {
    // Icons are square and reach from the baseline to the top of the line: with a line height of
    // 10 and a fraction of 0.8 they are 8 wide.
    const float iconSize = lineHeight * measurer.BaselineFraction();
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        if (!run.isIcon()) {
            AddPlainTokens(run.text, lineHeight, measurer, tokens);
        } else if (!run.sprite.empty()) {
            tokens.push_back(
                {.text = {}, .sprite = run.sprite, .width = iconSize, .space = false, .lineBreak = false});
        }
    }
    return tokens;
}

float Advance(const std::vector<Token>& tokens) {
    float advance = 0;
    for (const Token& token : tokens) advance += token.width;
    return advance;
}

// Greedy: each token goes on the current line unless it is a word or icon that would pass the edge of a line
// that already holds something. Spaces at either end of a wrapped line are dropped: they take no room there.
std::vector<Line> BreakLines(const std::vector<Token>& tokens, const TextBox& box) {
    // Starting with one line keeps lines.back() valid, and makes an empty text count as one line
    // high.
    std::vector<Line> lines(1);
    for (const Token& token : tokens) {
        Line& line = lines.back();
        if (token.lineBreak) {
            lines.emplace_back();
            continue;
        }
        // With a box 10 wide and characters 1 wide, "aaaa bbbb cc" fills 10 up to its second
        // space; "cc" would make 12, so it opens a new line, and the first line is later trimmed
        // to 9.
        const bool fits = Advance(line.tokens) + token.width <= box.width;
        if (box.wrap && !token.space && !line.tokens.empty() && !fits) {
            lines.emplace_back();
        }
        // Taken anew because emplace_back may have moved the lines, which leaves `line` dangling.
        Line& target = lines.back();
        // Leading spaces are kept on the first line alone; after a wrap or a line break they are
        // dropped.
        if (token.space && target.tokens.empty() && lines.size() > 1) continue;
        target.tokens.push_back(token);
    }
    for (Line& line : lines) {
        while (!line.tokens.empty() && line.tokens.back().space) line.tokens.pop_back();
        // Summed after the trimming, so spaces at the end neither shift a centred or right-aligned
        // line nor make it overflow.
        line.width = Advance(line.tokens);
    }
    return lines;
}

// The start is negative when a centred or right-aligned line is wider than the box: a line of 14
// in a box of 10 starts at -2 when centred and at -4 when right-aligned.
float LineStart(const Line& line, const TextBox& box) {
    switch (box.alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Center:
            return (box.width - line.width) / 2;
        case TextAlignment::Right:
            return box.width - line.width;
    }
    return 0;
}

float TopOfLines(float linesHeight, const TextBox& box) {
    switch (box.verticalAlignment) {
        case TextVerticalAlignment::Top:
            return box.height;
        case TextVerticalAlignment::Middle:
            return (box.height + linesHeight) / 2;
        case TextVerticalAlignment::Bottom:
            return linesHeight;
    }
    return box.height;
}

// Neighbouring plain tokens become one piece, so a backend sets each stretch of a line at once.
void PlaceLine(const Line& line, float x, float baseline, std::vector<PlacedPiece>& pieces) {
    // `pieces` already holds the earlier lines, so the first text of this line must open a piece
    // of its own instead of joining the last one.
    bool joinable = false;
    for (const Token& token : line.tokens) {
        if (!token.sprite.empty()) {
            pieces.push_back(
                {.text = {}, .sprite = token.sprite, .x = x, .baseline = baseline, .width = token.width});
            joinable = false;
        } else if (joinable) {
            pieces.back().text += token.text;
            pieces.back().width += token.width;
        } else {
            pieces.push_back(
                {.text = token.text, .sprite = {}, .x = x, .baseline = baseline, .width = token.width});
            joinable = true;
        }
        x += token.width;
    }
}

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextBox& box, TextMeasurer& measurer) {
    const std::vector<Line> lines = BreakLines(Tokenize(runs, box.lineHeight, measurer), box);
    const float linesHeight = box.lineHeight * static_cast<float>(lines.size());
    const float baselineDrop = box.lineHeight * measurer.BaselineFraction();
    TextLayout layout;
    layout.overflows = linesHeight > box.height;
    float top = TopOfLines(linesHeight, box);
    for (const Line& line : lines) {
        if (line.width > box.width) layout.overflows = true;
        PlaceLine(line, LineStart(line, box), top - baselineDrop, layout.pieces);
        top -= box.lineHeight;
    }
    return layout;
}

}  // namespace engine
