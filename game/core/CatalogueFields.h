#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CatalogueJson.h"

// Reading catalogue values into record fields. Every read checks the JSON type and the range of the field's
// C++ type and reports a mismatch at the value's path; a value that does not fit leaves the field at its
// default.

using ValueReader = std::function<void(const Json& value, const std::string& path)>;

std::optional<std::string> ReadText(const Json& value, const std::string& path, Problems& problems);
std::optional<std::int32_t> ReadInt32(const Json& value, const std::string& path, Problems& problems);
std::optional<std::int64_t> ReadInt64(const Json& value, const std::string& path, Problems& problems);
std::optional<float> ReadFloat(const Json& value, const std::string& path, Problems& problems);
std::optional<double> ReadDouble(const Json& value, const std::string& path, Problems& problems);
std::optional<bool> ReadBoolean(const Json& value, const std::string& path, Problems& problems);
// Calls `readItem` with each element of a list and the element's path.
void ReadList(const Json& value, const std::string& path, Problems& problems, const ValueReader& readItem);

// The names of an enumeration as the data writes them; numbers are not accepted, only the exact names.
template <typename Enum>
struct EnumNames {
    std::string_view what;  // "coin type", for messages
    std::optional<Enum> (*parse)(std::string_view);
    std::string_view (*name)(Enum);
};

template <typename Enum>
std::optional<Enum> ReadName(const Json& value, const std::string& path, Problems& problems,
                             const EnumNames<Enum>& names) {
    auto text = ReadText(value, path, problems);
    if (!text) return std::nullopt;
    auto parsed = names.parse(*text);
    if (!parsed || names.name(*parsed) != *text) {
        problems.push_back({path, "unknown " + std::string(names.what) + " \"" + *text + "\""});
        return std::nullopt;
    }
    return parsed;
}

// The lowest value a number field may hold: below it the game cannot run with the value.
enum class Lowest { AboveZero, Zero };

// Reads one JSON object into a record. Fields are bound to readers first; Read then visits the members in
// file order and reports those with unknown names, so that a typo does not pass silently. Checks that combine
// fields run after the visit; the object's problems are then put back in the order of the members they
// concern.
class FieldReader {
public:
    explicit FieldReader(Problems& problems) : problems(problems) {}
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    void Bind(std::string_view name, ValueReader read);
    void Text(std::string_view name, std::string& target);
    void Integer(std::string_view name, std::int32_t& target);
    void Integer(std::string_view name, std::int64_t& target);
    void Number(std::string_view name, float& target);
    void Number(std::string_view name, double& target);
    // A value below its lowest is reported and leaves the field at its default.
    void Number(std::string_view name, float& target, Lowest lowest);
    void Integer(std::string_view name, std::int32_t& target, std::int32_t lowest);
    void Boolean(std::string_view name, bool& target);
    void TextList(std::string_view name, std::vector<std::string>& target);
    void IntegerList(std::string_view name, std::vector<std::int64_t>& target);
    template <typename Enum>
    void Name(std::string_view name, Enum& target, const EnumNames<Enum>& names) {
        Bind(name, [this, &target, names](const Json& value, const std::string& path) {
            if (auto parsed = ReadName(value, path, problems, names)) target = *parsed;
        });
    }
    // Fields that must be given; Read reports each one missing.
    void Require(std::initializer_list<std::string_view> names);

    // Reads `object` at `path`, then runs `check`. False, reported, when the value is not an object.
    bool Read(const Json& object, const std::string& path, const std::function<void()>& check = {});
    bool Has(std::string_view name) const;
    // Whether reading the field gave a problem (a combined check then says nothing more about it).
    bool Reported(std::string_view name) const;

private:
    struct Field {
        std::string name;
        ValueReader read;
    };

    void Visit(const std::string& name, const Json& value, const std::string& path);
    void ReportMissing(const std::string& path);
    void RestoreFileOrder(std::size_t firstProblem, std::string_view path);
    std::size_t MemberRank(std::string_view problemPath, std::string_view objectPath) const;

    Problems& problems;
    std::vector<Field> fields;
    std::vector<std::string> required;
    std::vector<std::string> members;   // in file order
    std::vector<std::string> reported;  // members whose reading gave a problem
};
