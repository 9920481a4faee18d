#include "game/core/CatalogueJson.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// "line 3, column 14" of the byte at `offset`, counting characters of UTF-8 text from 1.
std::string PositionText(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t start = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    for (std::size_t i = start; i < std::min(offset, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if (!IsContinuationByte(text[i])) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's explanation without its "[json.exception...]" tag and its own position, which counts bytes.
std::string_view Reason(std::string_view what) {
    if (what.starts_with("[json.exception")) {
        if (auto tagEnd = what.find("] "); tagEnd != std::string_view::npos) what.remove_prefix(tagEnd + 2);
    }
    if (what.starts_with("parse error")) {
        if (auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    return what;
}

// A first pass over the text that builds nothing: it follows the path of every value to report repeated
// member names, and turns a syntax error into a problem with its position.
class DocumentChecker final : public nlohmann::json_sax<Json> {
public:
    DocumentChecker(std::string_view text, Problems& problems) : text(text), problems(problems) {}

    bool null() override { return ValueDone(); }
    bool boolean(bool) override { return ValueDone(); }
    bool number_integer(number_integer_t) override { return ValueDone(); }
    bool number_unsigned(number_unsigned_t) override { return ValueDone(); }
    bool number_float(number_float_t, const string_t&) override { return ValueDone(); }
    bool string(string_t&) override { return ValueDone(); }
    bool binary(binary_t&) override { return ValueDone(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Frame& object = frames.back();
        object.key = name;
        if (!object.keys.insert(name).second) {
            problems.push_back({CurrentPath(), "is given more than once (only the last would count)"});
        }
        return true;
    }

    // `position` counts the bytes read, up to and including the one where the text goes wrong.
    bool parse_error(std::size_t position, const std::string&, const Json::exception& error) override {
        std::size_t offset = position > 0 ? position - 1 : 0;
        std::string message =
            "not valid JSON at " + PositionText(text, offset) + ": " + std::string(Reason(error.what()));
        problems.push_back({"", std::move(message)});
        return false;
    }

private:
    struct Frame {
        bool isObject = false;
        std::string key;        // of the member being read, in an object
        std::size_t index = 0;  // of the element being read, in a list
        std::set<std::string, std::less<>> keys;
    };

    bool Open(bool isObject) {
        frames.emplace_back();
        frames.back().isObject = isObject;
        return true;
    }
    bool Close() {
        frames.pop_back();
        return ValueDone();
    }
    bool ValueDone() {
        if (!frames.empty() && !frames.back().isObject) ++frames.back().index;
        return true;
    }
    // Appended level by level in one string: a new path for each level would cost the square of the depth,
    // seconds for a repeated name under 100,000 nested lists.
    std::string CurrentPath() const {
        std::string path;
        for (const Frame& frame : frames) {
            if (!frame.isObject) {
                path += '[';
                path += std::to_string(frame.index);
                path += ']';
                continue;
            }
            if (!path.empty()) path += '.';
            path += frame.key;
        }
        return path;
    }

    std::string_view text;
    Problems& problems;
    std::vector<Frame> frames;
};

}  // namespace

std::optional<Json> ParseDocument(std::string_view text, Problems& problems) {
    const std::size_t problemsBefore = problems.size();
    DocumentChecker checker(text, problems);
    Json::sax_parse(text, &checker);
    if (problems.size() != problemsBefore) return std::nullopt;
    return Json::parse(text);
}

std::string FieldPath(std::string_view parent, std::string_view name) {
    if (parent.empty()) return std::string(name);
    return std::string(parent) + "." + std::string(name);
}

std::string ItemPath(std::string_view parent, std::size_t index) {
    return std::string(parent) + "[" + std::to_string(index) + "]";
}
