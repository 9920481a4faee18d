#include "engine/services/LogExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LogExcerpt, ALongValueIsShortenedToItsStartAndLength) {
    const struct {
        std::string text;
        std::string excerpt;
    } cases[] = {
        {"", ""},
        {"3O", "3O"},
        {std::string(40, '7'), std::string(40, '7')},
        {std::string(5000, '9'), std::string(20, '9') + "… (5000 digits)"},
        {"-" + std::string(41, '1'), "-" + std::string(19, '1') + "… (41 digits)"},
        {std::string(45, 'x'), std::string(20, 'x') + "… (45 bytes)"},
        // A character of two bytes across the cut is left out whole.
        {std::string(19, 'a') + "é" + std::string(30, 'b'), std::string(19, 'a') + "… (51 bytes)"},
    };
    for (const auto& each : cases) EXPECT_EQ(LogExcerpt(each.text), each.excerpt) << each.text;
}

}  // namespace
}  // namespace engine
