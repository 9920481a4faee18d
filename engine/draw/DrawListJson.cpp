/*
 * Turns a draw list into an ordered JSON document, with one overload of ToJson for each kind of
 * command and small helpers for the values they share. DrawListToJson walks the commands in
 * drawing order and lets the variant's current type choose the overload. Numbers pass through
 * Rounded on the way, and a missing sprite or clip becomes null, so its key is still there.
 */
#include "engine/draw/DrawListJson.h"

#include <cmath>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// `steps` is the number of steps in one unit: with 100, 1.23456 becomes 123.456, then 123, then
// 1.23. The work is done in double because a float result would print with a long tail of digits.
double Rounded(float value, double steps) {
    return std::round(static_cast<double>(value) * steps) / steps;
}

Json Pixels(float value) {
    return Rounded(value, 100);
}

Json ToJson(const ScreenRect& rect) {
    return {Pixels(rect.x), Pixels(rect.y), Pixels(rect.width), Pixels(rect.height)};
}

Json ToJson(const Color& color) {
    return {Rounded(color.r, 1000), Rounded(color.g, 1000), Rounded(color.b, 1000), Rounded(color.a, 1000)};
}

Json SpriteName(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? Json(sprite->name()) : Json(nullptr);
}

// The sprite's own size in pixels, to tell how far it is stretched.
Json SourceSize(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? Json{sprite->width(), sprite->height()} : Json(nullptr);
}

Json ToJson(const QuadCommand& quad) {
    // A braced list becomes a JSON object only when each element is a pair that starts with a
    // string. The outer list is therefore an object, while pairs of numbers or booleans such as
    // "center" and "flip" stay arrays.
    Json json{{"type", "quad"},
              {"sprite", SpriteName(quad.sprite)},
              {"source", SourceSize(quad.sprite)},
              {"center", {Pixels(quad.center.x), Pixels(quad.center.y)}},
              {"size", {Pixels(quad.size.x), Pixels(quad.size.y)}},
              {"rotation", Pixels(quad.rotation)},
              {"flip", {quad.flipX, quad.flipY}},
              {"color", ToJson(quad.color)}};
    // Unlike a missing sprite, a missing baseline leaves its key out altogether.
    if (quad.baseline) json["baseline"] = Pixels(*quad.baseline);
    return json;
}

Json ToJson(const RectCommand& rect) {
    return {{"type", "rect"}, {"rect", ToJson(rect.rect)}, {"color", ToJson(rect.color)}};
}

Json ToJson(const NineSliceCommand& slice) {
    const SliceBorders& b = slice.borders;
    return {{"type", "nineSlice"},
            {"sprite", SpriteName(slice.sprite)},
            {"source", SourceSize(slice.sprite)},
            {"rect", ToJson(slice.rect)},
            {"borders", {Pixels(b.left), Pixels(b.top), Pixels(b.right), Pixels(b.bottom)}},
            {"borderScale", Rounded(slice.borderScale, 1000)},
            {"color", ToJson(slice.color)}};
}

Json ToJson(const TextCommand& text) {
    return {{"type", "text"},
            {"text", text.text},
            {"origin", {Pixels(text.origin.x), Pixels(text.origin.y)}},
            {"lineHeight", Pixels(text.lineHeight)},
            {"width", Pixels(text.width)},
            {"color", ToJson(text.color)},
            {"area", ToJson(text.area)}};
}

Json ToJson(const ClipCommand& clip) {
    return {{"type", "clip"}, {"rect", clip.rect ? ToJson(*clip.rect) : Json(nullptr)}};
}

}  // namespace

nlohmann::ordered_json DrawListToJson(const DrawList& list) {
    Json commands = Json::array();
    for (const DrawCommand& command : list.commands) {
        // The generic lambda is compiled for every alternative of the variant, so a new command
        // type needs its own ToJson overload above.
        commands.push_back(std::visit([](const auto& each) { return ToJson(each); }, command));
    }
    return {{"screen", {list.screenWidth, list.screenHeight}},
            {"interfaceFrom", list.interfaceFrom},
            {"commands", std::move(commands)}};
}

}  // namespace engine
