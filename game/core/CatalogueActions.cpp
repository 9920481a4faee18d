/*
 * Turns a JSON list of calls into an ActionList. ReadActionList goes through the items in order;
 * ReadCall fills one ActionCall through a FieldReader, whose final check, CheckCall, compares the
 * filled call with ActionRegistry. Problems go into the caller's list and stop nothing: an item
 * with a problem still takes its place in the result, so the problems must be looked at before the
 * actions are used.
 */
#include "game/core/CatalogueActions.h"

#include "game/core/ActionRegistry.h"
#include "game/core/CatalogueFields.h"

namespace {

using Kind = ActionRegistry::ArgumentKind;

std::string_view KindText(Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return "takes an integer argument";
        case Kind::Text:
            return "takes a string argument";
        case Kind::ObjectPath:
            return "takes the path of an object as its argument";
        case Kind::None:
            break;
    }
    return "takes no argument";
}

void ReadArgument(const Json& value, const std::string& path, Problems& problems,
                  ActionCall::Argument& target) {
    // The kind follows the JSON type alone: "5" stays text, 5 becomes a 64-bit integer. Whether it
    // suits the action is left to CheckCall, since "arg" may stand before "call".
    if (value.is_string()) {
        target = value.get<std::string>();
        return;
    }
    if (!value.is_number()) {
        problems.push_back({path, "must be an integer or a string"});
        return;
    }
    if (auto number = ReadInt64(value, path, problems)) target = *number;
}

// A wrong argument is reported at "arg" even when none is given: that is the field to change.
void CheckCall(const FieldReader& fields, const ActionCall& call, const std::string& path,
               ActionSource source, Problems& problems) {
    // A field that already has a problem gets no second one, and a missing call is left to
    // Require; checking on would report the default text as an unknown action.
    if (fields.Reported("call") || fields.Reported("arg") || !fields.Has("call")) return;
    auto kind = ActionRegistry::Find(call.call);
    if (!kind) {
        problems.push_back({FieldPath(path, "call"), "unknown action \"" + call.call + "\""});
        return;
    }
    if (!ActionRegistry::Accepts(call)) {
        const bool onComponent = ActionRegistry::ComponentOf(call.call).has_value();
        problems.push_back({FieldPath(path, "arg"),
                            call.call + " " +
                                (onComponent ? "takes no argument, or the path of the object to run on"
                                             : std::string(KindText(*kind)))});
        return;
    }
    if (source == ActionSource::Data && ActionRegistry::ComponentOf(call.call)) {
        problems.push_back({FieldPath(path, "call"), call.call +
                                                         " runs on a component of the interface: only "
                                                         "a button of the layout can call it"});
    }
}

ActionCall ReadCall(const Json& value, const std::string& path, ActionSource source, Problems& problems) {
    ActionCall call;
    FieldReader fields(problems);
    fields.Text("call", call.call);
    fields.Bind("arg", [&](const Json& argument, const std::string& argumentPath) {
        ReadArgument(argument, argumentPath, problems, call.arg);
    });
    fields.Require({"call"});
    // The check runs after the visit, so it sees both fields in whatever order they stand. For an
    // item that is not an object it is skipped, and the default call is returned.
    fields.Read(value, path, [&] { CheckCall(fields, call, path, source, problems); });
    return call;
}

}  // namespace

ActionList ReadActionList(const Json& value, const std::string& path, Problems& problems,
                          ActionSource source) {
    ActionList actions;
    ReadList(value, path, problems, [&](const Json& item, const std::string& itemPath) {
        actions.push_back(ReadCall(item, itemPath, source, problems));
    });
    return actions;
}
