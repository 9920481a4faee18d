#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "TempFolder.h"

namespace engine {
namespace {

constexpr std::int16_t loudness = 16000;

void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A tenth of a second of stereo 16-bit sound at 44.1 kHz, every sample at `loudness`: the device's own
// format, so the mixer converts nothing.
void WriteClip(const std::filesystem::path& file) {
    constexpr std::uint32_t frames = 4410;
    constexpr std::uint32_t dataBytes = frames * 4;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 2, 2);  // channels
    WriteLittleEndian(out, 44100, 4);
    WriteLittleEndian(out, 44100 * 4, 4);
    WriteLittleEndian(out, 4, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames * 2; ++i)
        WriteLittleEndian(out, static_cast<std::uint16_t>(loudness), 2);
}

// The loudest sample SDL's disk audio driver wrote while `clip` played at `volume`.
int LoudestSample(const TempFolder& folder, const AudioClip& clip, float volume) {
    const std::filesystem::path output = folder.Path() / (clip.name() + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        std::string problem;
        std::unique_ptr<SdlAudio> audio = SdlAudio::Open(problem);
        EXPECT_TRUE(audio) << problem;
        if (!audio) return -1;
        audio->PlayOneShot(clip, volume);
        // The disk driver mixes as fast as it can: wait for the sound to have been mixed whole.
        for (int polls = 0; audio->IsPlaying() && polls < 100000; ++polls) SDL_Delay(1);
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loudest = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

TEST(SdlAudio, PlaysEachSoundAtItsVolume) {
    TempFolder folder;
    WriteClip(folder.Path() / "Tap.wav");
    WriteClip(folder.Path() / "Harvest.wav");
    // The game's volumes: a tap at 0.75, a harvest at 0.3 (the mixer's 128 steps make it 38/128).
    EXPECT_EQ(LoudestSample(folder, AudioClip::FromFolder(folder.Path(), "Tap"), 0.75f), loudness * 96 / 128);
    EXPECT_EQ(LoudestSample(folder, AudioClip::FromFolder(folder.Path(), "Harvest"), 0.3f),
              loudness * 38 / 128);
}

TEST(SdlAudio, AClipWithoutAFileIsSilent) {
    TempFolder folder;
    EXPECT_EQ(LoudestSample(folder, AudioClip("Missing"), 1), 0);
}

}  // namespace
}  // namespace engine
