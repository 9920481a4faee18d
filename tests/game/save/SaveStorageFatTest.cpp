#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/Log.h"
#include "game/save/SaveStorage.h"
#include "tests/engine/services/TempFolder.h"

// The save on a real FAT file system, which has no hard links (a phone's memory card): an image made with
// mkfs.vfat and mounted through FUSE with fusefat. Skipped where FUSE or those tools are missing.

namespace fs = std::filesystem;
using engine::Log;
using engine::LogCapture;

namespace {

bool Succeeds(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool HasTool(const char* name) {
    return Succeeds(fmt::format("command -v {}", name));
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveStorageFatTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "no usable /dev/fuse";
        for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
            if (!HasTool(tool)) GTEST_SKIP() << tool << " is missing (Debian packages dosfstools, fusefat)";
        }
        const fs::path image = folder.Path() / "card.img";
        fs::create_directories(mountPoint);
        ASSERT_TRUE(Succeeds(fmt::format("mkfs.vfat -C '{}' 4096", image.string())));
        if (!Succeeds(fmt::format("fusefat -o rw+ '{}' '{}'", image.string(), mountPoint.string())))
            GTEST_SKIP() << "fusefat could not mount the image here";
        mounted = true;
    }
    void TearDown() override {
        if (!mounted) return;
        EXPECT_TRUE(Succeeds(fmt::format("fusermount -u '{}'", mountPoint.string())));
    }

    engine::TempFolder folder;
    fs::path mountPoint = folder.Path() / "card";
    bool mounted = false;
};

TEST_F(SaveStorageFatTest, EverySaveKeepsTheOneBeforeAsTheBackup) {
    SaveStorage storage(mountPoint / "idlefarm");
    fs::create_directories(mountPoint / "idlefarm");
    // A longer temporary file left by a crash: fusefat does not truncate on opening.
    std::ofstream(storage.TemporaryPath(), std::ios::binary) << std::string(100, 'x');
    LogCapture log;
    ASSERT_TRUE(storage.Write("{1}\n"));
    EXPECT_EQ(Contents(storage.FilePath()), "{1}\n");
    for (int i = 2; i <= 5; ++i) ASSERT_TRUE(storage.Write(fmt::format("{{{}}}\n", i))) << "save " << i;
    EXPECT_EQ(Contents(storage.FilePath()), "{5}\n");
    EXPECT_EQ(Contents(storage.BackupPath()), "{4}\n");
    EXPECT_FALSE(fs::exists(storage.TemporaryPath()));
    EXPECT_FALSE(fs::exists(storage.BackupPath().string() + ".tmp"));

    // Cut short. fusefat does not truncate a file that is opened for writing: the old one goes first.
    fs::remove(storage.FilePath());
    std::ofstream(storage.FilePath(), std::ios::binary) << "{5";
    const auto reading = storage.Read([](const fs::path&, const std::string& text) -> SaveStorage::Verdict {
        if (text.ends_with("}\n")) return {};
        return {"cut short"};
    });
    EXPECT_EQ(reading.outcome, SaveStorage::Outcome::RestoredFromBackup);
    EXPECT_EQ(reading.text, "{4}\n");
    ASSERT_EQ(reading.setAside.size(), 1u);
    EXPECT_EQ(Contents(reading.setAside[0]), "{5");
    EXPECT_FALSE(fs::exists(storage.FilePath()));
    int fallbackNotes = 0;
    for (const auto& line : log.Lines())
        fallbackNotes += line.message.find("has no hard links") != std::string::npos ? 1 : 0;
    EXPECT_EQ(fallbackNotes, 1);
}

}  // namespace
