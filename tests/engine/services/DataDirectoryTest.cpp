/*
 * The choice of the game's data folder is checked against environment variables, along with an
 * override and the creation of the folder on disk. Default works the folder out from the
 * environment, Path gives the one set or else the default, and Ensure creates what Path names. The
 * folder set is static state, so the fixture resets it after every test.
 */
#include "engine/services/DataDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ScopedEnv.h"
#include "TempFolder.h"

namespace engine {
namespace {

class DataDirectoryTest : public testing::Test {
protected:
    void TearDown() override { DataDirectory::Reset(); }
};

TEST_F(DataDirectoryTest, DefaultFollowsTheXdgRules) {
    // An absolute XDG_DATA_HOME comes first. A relative or empty one counts as unset and falls
    // back to HOME, and when that is unset or empty too, the folder is relative to the working
    // directory.
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::filesystem::path expected;
    } cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/idlefarm"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/idlefarm"},
        {"", "/home/ann", "/home/ann/.local/share/idlefarm"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/idlefarm"},
        {"/srv/data", std::nullopt, "/srv/data/idlefarm"},
        {std::nullopt, std::nullopt, "idlefarm-data"},
        {"relative/data", "", "idlefarm-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)")
                                        << " HOME=" << c.home.value_or("(unset)"));
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Default(), c.expected);
        // Resetting first makes Path answer for this case's environment, with no folder set.
        DataDirectory::Reset();
        EXPECT_EQ(DataDirectory::Path(), c.expected);
    }
}

TEST_F(DataDirectoryTest, TheFolderSetWinsUntilReset) {
    ScopedEnv dataHome("XDG_DATA_HOME", "/srv/data");
    DataDirectory::Set("/tmp/chosen");
    EXPECT_EQ(DataDirectory::Path(), "/tmp/chosen");
    DataDirectory::Reset();
    EXPECT_EQ(DataDirectory::Path(), "/srv/data/idlefarm");
}

TEST_F(DataDirectoryTest, EnsureCreatesMissingParentsAndAcceptsAnExistingFolder) {
    TempFolder temp;
    const auto folder = temp.Path() / "a" / "b" / "idlefarm";
    DataDirectory::Set(folder);
    // No value means success; a failure gives a message.
    EXPECT_EQ(DataDirectory::Ensure(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The second call finds the folder already there, which is no error.
    EXPECT_EQ(DataDirectory::Ensure(), std::nullopt);
}

TEST_F(DataDirectoryTest, EnsureNamesTheFolderItCannotCreate) {
    TempFolder temp;
    const auto file = temp.Path() / "plain-file";
    std::ofstream(file) << "not a folder";
    // In the first case a parent is a plain file, in the second the folder itself is; something
    // existing at the path is not enough.
    for (const auto& folder : {file / "idlefarm", file}) {
        SCOPED_TRACE(folder.string());
        DataDirectory::Set(folder);
        const auto error = DataDirectory::Ensure();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(folder.string()), std::string::npos) << *error;
    }
}

}  // namespace
}  // namespace engine
