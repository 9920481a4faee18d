/*
 * Converts JSON values to C++ values and fills records from JSON objects. The free Read functions
 * add a problem and return nothing when a value does not fit; the binding methods wrap them in
 * closures that write their target only on success. A FieldReader gets its bindings and required
 * names first; Read then visits the members, reports missing ones, runs the caller's check and
 * sorts the problems it gained. The closures hold references to the targets and a pointer to the
 * reader, so these must stay alive and in place until Read returns.
 */
#include "game/core/CatalogueFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void Report(Problems& problems, const std::string& path, std::string message) {
    problems.push_back({path, std::move(message)});
}

// Digits too many for 64 bits arrive as a whole floating value: that is a range problem, not a type problem.
bool IsIntegerLiteral(const Json& value) {
    if (value.is_number_integer()) return true;
    if (!value.is_number_float()) return false;
    double number = value.get<double>();
    // 5.0 lies below 2^63 and is refused as not an integer. 100000000000000000000 arrives as the
    // floating value 1e20 and passes here; Fitting then gives nothing for it, which leads to the
    // range message.
    return std::trunc(number) == number && std::abs(number) >= 0x1p63;
}

template <typename Int>
std::optional<Int> Fitting(const Json& value) {
    // Unsigned values also count as integers in nlohmann's tests, so they must be handled first:
    // 18446744073709551615 fetched as a signed 64-bit number would come out as -1 and seem to fit.
    // For a 32-bit target, 2147483648 is one above the maximum and gives nothing.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(number);
}

template <typename Int>
std::optional<Int> ReadInteger(const Json& value, const std::string& path, Problems& problems,
                               std::string_view rangeMessage) {
    if (!IsIntegerLiteral(value)) {
        Report(problems, path, "must be an integer");
        return std::nullopt;
    }
    auto number = Fitting<Int>(value);
    if (!number) Report(problems, path, std::string(rangeMessage));
    return number;
}

}  // namespace

std::optional<std::string> ReadText(const Json& value, const std::string& path, Problems& problems) {
    if (value.is_string()) return value.get<std::string>();
    Report(problems, path, "must be a string");
    return std::nullopt;
}

std::optional<std::int32_t> ReadInt32(const Json& value, const std::string& path, Problems& problems) {
    return ReadInteger<std::int32_t>(value, path, problems, "must fit in a 32-bit integer");
}

std::optional<std::int64_t> ReadInt64(const Json& value, const std::string& path, Problems& problems) {
    return ReadInteger<std::int64_t>(value, path, problems, "must fit in a 64-bit integer");
}

std::optional<float> ReadFloat(const Json& value, const std::string& path, Problems& problems) {
    auto number = ReadDouble(value, path, problems);
    if (!number) return std::nullopt;
    // Tested while still a double, because converting a value beyond the float range is undefined
    // behaviour. 1e39 is reported here; a tiny value such as 1e-60 passes and becomes 0.
    if (std::abs(*number) > std::numeric_limits<float>::max()) {
        Report(problems, path, "must fit in a float");
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<double> ReadDouble(const Json& value, const std::string& path, Problems& problems) {
    if (value.is_number()) return value.get<double>();
    Report(problems, path, "must be a number");
    return std::nullopt;
}

std::optional<bool> ReadBoolean(const Json& value, const std::string& path, Problems& problems) {
    if (value.is_boolean()) return value.get<bool>();
    Report(problems, path, "must be true or false");
    return std::nullopt;
}

void ReadList(const Json& value, const std::string& path, Problems& problems, const ValueReader& readItem) {
    if (!value.is_array()) {
        Report(problems, path, "must be a list");
        return;
    }
    // A bad element does not end the loop, so one pass reports them all, each at its own path,
    // such as "costs[2]".
    for (std::size_t i = 0; i < value.size(); ++i) readItem(value[i], ItemPath(path, i));
}

void FieldReader::Bind(std::string_view name, ValueReader read) {
    // Visit takes the first binding with a matching name, so a second one for the same name would
    // never run.
    fields.push_back({std::string(name), std::move(read)});
}

void FieldReader::Text(std::string_view name, std::string& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto text = ReadText(value, path, problems)) target = std::move(*text);
    });
}

void FieldReader::Integer(std::string_view name, std::int32_t& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto number = ReadInt32(value, path, problems)) target = *number;
    });
}

void FieldReader::Integer(std::string_view name, std::int64_t& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto number = ReadInt64(value, path, problems)) target = *number;
    });
}

void FieldReader::Number(std::string_view name, float& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto number = ReadFloat(value, path, problems)) target = *number;
    });
}

void FieldReader::Number(std::string_view name, double& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto number = ReadDouble(value, path, problems)) target = *number;
    });
}

void FieldReader::Number(std::string_view name, float& target, Lowest lowest) {
    Bind(name, [this, &target, lowest](const Json& value, const std::string& path) {
        // The limit is applied to the narrowed float: 1e-60 has already become 0 here and fails
        // AboveZero.
        auto number = ReadFloat(value, path, problems);
        if (!number) return;
        // Written so that a NaN fails too.
        const bool fits = lowest == Lowest::AboveZero ? *number > 0 : *number >= 0;
        if (!fits) {
            Report(problems, path, lowest == Lowest::AboveZero ? "must be above 0" : "must be 0 or more");
            return;
        }
        target = *number;
    });
}

void FieldReader::Integer(std::string_view name, std::int32_t& target, std::int32_t lowest) {
    Bind(name, [this, &target, lowest](const Json& value, const std::string& path) {
        auto number = ReadInt32(value, path, problems);
        if (!number) return;
        // The limit itself is allowed: with a lowest of 1, 1 is stored, while 0 is reported and
        // the target keeps its default.
        if (*number < lowest) {
            Report(problems, path, "must be " + std::to_string(lowest) + " or more");
            return;
        }
        target = *number;
    });
}

void FieldReader::Boolean(std::string_view name, bool& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        if (auto flag = ReadBoolean(value, path, problems)) target = *flag;
    });
}

void FieldReader::TextList(std::string_view name, std::vector<std::string>& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        ReadList(value, path, problems, [&](const Json& item, const std::string& itemPath) {
            // Good items are appended to what the target already holds and bad ones are skipped,
            // so positions can shift: ["a", 5, "b"] gives a and b, with a problem at [1].
            if (auto text = ReadText(item, itemPath, problems)) target.push_back(std::move(*text));
        });
    });
}

void FieldReader::IntegerList(std::string_view name, std::vector<std::int64_t>& target) {
    Bind(name, [this, &target](const Json& value, const std::string& path) {
        ReadList(value, path, problems, [&](const Json& item, const std::string& itemPath) {
            if (auto number = ReadInt64(item, itemPath, problems)) target.push_back(*number);
        });
    });
}

void FieldReader::Require(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) required.emplace_back(name);
}

bool FieldReader::Read(const Json& object, const std::string& path, const std::function<void()>& check) {
    if (!object.is_object()) {
        Report(problems, path, "must be an object");
        return false;
    }
    // Problems from before this object, such as those of an earlier sibling, stay out of the sort
    // below and keep their place.
    const std::size_t firstProblem = problems.size();
    for (const auto& [name, value] : object.items()) {
        // Noted for unknown names too, so that MemberRank can place their problems.
        members.push_back(name);
        Visit(name, value, FieldPath(path, name));
    }
    ReportMissing(path);
    // Runs once the member list is complete, because a check may ask Has and Reported about any
    // field. It must come before the sort, which moves its problems to the members they concern.
    if (check) check();
    RestoreFileOrder(firstProblem, path);
    return true;
}

// True even when the value was refused or the name is unknown; before Read it is false for every
// name.
bool FieldReader::Has(std::string_view name) const {
    return std::find(members.begin(), members.end(), name) != members.end();
}

bool FieldReader::Reported(std::string_view name) const {
    return std::find(reported.begin(), reported.end(), name) != reported.end();
}

void FieldReader::Visit(const std::string& name, const Json& value, const std::string& path) {
    auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
    const std::size_t problemsBefore = problems.size();
    if (field == fields.end()) {
        Report(problems, path, "unknown field");
    } else {
        field->read(value, path);
    }
    // Comparing counts also catches problems added deeper down: one bad item in a list marks the
    // whole field as reported.
    if (problems.size() != problemsBefore) reported.push_back(name);
}

void FieldReader::ReportMissing(const std::string& path) {
    for (const std::string& name : required) {
        // A member given with a bad value counts as present, so it is not also called missing.
        if (!Has(name)) Report(problems, FieldPath(path, name), "is required");
    }
}

void FieldReader::RestoreFileOrder(std::size_t firstProblem, std::string_view path) {
    // Stable, so problems about the same member keep the order they were found in. With members a,
    // b, a problem on b from the visit and one on a from the check have ranks 1 and 0, and a's
    // moves to the front.
    std::stable_sort(problems.begin() + firstProblem, problems.end(),
                     [&](const CatalogueProblem& a, const CatalogueProblem& b) {
                         return MemberRank(a.path, path) < MemberRank(b.path, path);
                     });
}

// The position in the file of the member a problem is about; missing members come after all others.
std::size_t FieldReader::MemberRank(std::string_view problemPath, std::string_view objectPath) const {
    std::string_view rest = problemPath;
    if (!objectPath.empty()) {
        // A problem about the object itself, or outside it, names no member and goes last.
        if (!rest.starts_with(objectPath) || rest.size() <= objectPath.size()) return members.size();
        rest.remove_prefix(objectPath.size() + 1);
    }
    // For the object "coins[3]" and the problem "coins[3].cost[0].id", the prefix and its dot are
    // gone, leaving "cost[0].id", and the name is "cost".
    std::string_view name = rest.substr(0, rest.find_first_of(".["));
    return std::find(members.begin(), members.end(), name) - members.begin();
}
