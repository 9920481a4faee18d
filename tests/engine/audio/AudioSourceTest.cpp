/*
 * Plays clips through an AudioSource and checks what reaches the audio backend. The fixture puts a
 * recording HeadlessAudio into the engine's AudioSystem, and the tests read the recorded clip,
 * volume, frame and time from its list. Time moves on by 0.25 a frame, so the expected times
 * follow from the frames run.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto recorder = std::make_unique<HeadlessAudio>();
        // Taken before the move, because the audio system owns the recorder afterwards.
        heard = recorder.get();
        engine.GetSystem<AudioSystem>().SetBackend(std::move(recorder));
    }

    HeadlessPlatform platform{0.25f};
    Engine engine{platform};
    // Needs the engine, which needs the platform, so these three must keep their order.
    AudioSource& source = engine.scene().CreateObject("Sound").AddComponent<AudioSource>();
    HeadlessAudio* heard = nullptr;
};

TEST_F(AudioSourceTest, RecordsEachPlayWithItsVolumeFrameAndTime) {
    engine.RunFrame();
    source.PlayOneShot(AudioClip("Harvest"), 0.5f);
    engine.Run(2);
    source.PlayOneShot(AudioClip("Buy"), 1);
    source.PlayOneShot(AudioClip("Harvest"), 0.25f);

    const auto& plays = heard->plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "Harvest");
    EXPECT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[0].frame, 1);
    EXPECT_DOUBLE_EQ(plays[0].time, 0.25);
    EXPECT_EQ(plays[1].clip, "Buy");
    EXPECT_EQ(plays[1].frame, 3);
    // One frame ran before the first play and two more before this one: 3 x 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(plays[1].time, 0.75);
    EXPECT_EQ(plays[2].clip, "Harvest");
    EXPECT_EQ(plays[2].volume, 0.25f);
}

TEST_F(AudioSourceTest, ClampsTheVolumeToSilenceAndFull) {
    struct Case {
        float asked;
        float played;
    };
    // NaN compares false with everything, so a plain clamp would let it through; it has to count
    // as silence.
    for (const Case& volume :
         {Case{0, 0}, Case{1, 1}, Case{1.5f, 1}, Case{-0.2f, 0},
          Case{std::numeric_limits<float>::infinity(), 1}, Case{-std::numeric_limits<float>::infinity(), 0},
          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        // Emptied for each case, so that the play under test is entry 0.
        heard->Clear();
        source.PlayOneShot(AudioClip("Coin"), volume.asked);
        ASSERT_EQ(heard->plays().size(), 1u);
        EXPECT_EQ(heard->plays()[0].volume, volume.played) << "asked " << volume.asked;
    }
}

TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothingAndWarns) {
    LogCapture capture;
    source.SetEnabled(false);
    source.PlayOneShot(AudioClip("Harvest"), 1);
    // Enabled again so that the second warning comes from the inactive object alone.
    source.SetEnabled(true);
    source.gameObject().SetActive(false);
    source.PlayOneShot(AudioClip("Harvest"), 1);

    EXPECT_TRUE(heard->plays().empty());
    EXPECT_EQ(
        capture.Count(Log::Level::Warning, "cannot play Harvest: the audio source on Sound is not active"),
        2);
}

}  // namespace
}  // namespace engine
