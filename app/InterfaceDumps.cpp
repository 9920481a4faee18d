/*
 * Takes a snapshot of the interface's object trees, converts each tree to JSON by recursion and
 * hands the document to the shared JSON writer. The values are those at the moment of the call, so
 * a caller picks the frame by when it calls.
 */
#include "app/InterfaceDumps.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/JsonFile.h"
#include "engine/core/Time.h"
#include "engine/ui/InterfaceDump.h"

namespace {

using Json = nlohmann::ordered_json;

// Colours to 3 decimals: what a person can tell apart, and the same text on every machine.
double Rounded(float value) {
    // Widened to double before the division, so that 0.33333 becomes 333 / 1000 and prints as
    // 0.333 rather than with the digits of a float.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

Json ToJson(const engine::DumpedObject& object) {
    Json json;
    json["name"] = object.name;
    json["path"] = object.path;
    // From here on a key is written only when the object has the value, so a reader must tell a
    // missing key from a false or empty one.
    if (object.rect) {
        json["rect"] = {{"x", object.rect->x},
                        {"y", object.rect->y},
                        {"width", object.rect->width},
                        {"height", object.rect->height}};
    }
    // Two numbers in braces become a JSON array, x before y; the colour below becomes an array of
    // four in the same way.
    json["scale"] = {object.scaleX, object.scaleY};
    if (object.text) json["text"] = *object.text;
    if (object.textEnabled) json["textEnabled"] = *object.textEnabled;
    if (object.imageEnabled) json["imageEnabled"] = *object.imageEnabled;
    if (object.color) {
        const engine::Color& c = *object.color;
        json["color"] = {Rounded(c.r), Rounded(c.g), Rounded(c.b), Rounded(c.a)};
    }
    if (object.sprite) json["sprite"] = *object.sprite;
    if (object.interactable) json["interactable"] = *object.interactable;
    // Starts as an array so that an object without children still gets an empty list, not null.
    Json children = Json::array();
    for (const engine::DumpedObject& child : object.children) children.push_back(ToJson(child));
    json["children"] = std::move(children);
    return json;
}

}  // namespace

nlohmann::ordered_json InterfaceDump() {
    Json objects = Json::array();
    for (const engine::DumpedObject& object : engine::DumpInterface()) objects.push_back(ToJson(object));
    Json document;
    document["time"] = std::round(engine::Time::time() * 1000) / 1000;
    document["objects"] = std::move(objects);
    return document;
}

bool WriteInterfaceDump(const std::filesystem::path& target) {
    return WriteJsonFile(target, InterfaceDump(), "interface dump");
}
