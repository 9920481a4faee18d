/*
 * Checks how AudioClip::FromFolder turns a clip's name into the path of its file, in a temporary
 * folder whose files hold no real sound.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace engine {
namespace {

TEST(AudioClip, FromAFolderFindsItsFileByName) {
    TempFolder folder;
    std::ofstream(folder.Path() / "Harvest.ogg") << "samples";
    std::ofstream(folder.Path() / "Buy.wav") << "samples";
    std::ofstream(folder.Path() / "Buy.ogg") << "samples";
    std::filesystem::create_directory(folder.Path() / "Folder.wav");

    struct Case {
        const char* name;
        std::filesystem::path file;
    };
    // Buy exists in both formats and the .wav wins. Missing has no file and Folder.wav is a
    // directory, so both get an empty path, yet the clip keeps the name asked for.
    for (const Case& clip :
         {Case{"Harvest", folder.Path() / "Harvest.ogg"}, Case{"Buy", folder.Path() / "Buy.wav"},
          Case{"Missing", {}}, Case{"Folder", {}}}) {
        const AudioClip found = AudioClip::FromFolder(folder.Path(), clip.name);
        EXPECT_EQ(found.name(), clip.name);
        EXPECT_EQ(found.file(), clip.file) << clip.name;
    }
}

}  // namespace
}  // namespace engine
