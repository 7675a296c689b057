#include "platform/backend/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "res/EmbeddedResources.h"

namespace {

// SDL's dummy driver plays silently at the real rate, on any machine.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio.Open());
    }
    void TearDown() override
    {
        audio.Close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void Play(int id)
    {
        const EmbeddedResource* wave = FindEmbeddedResource("WAVE", id);
        ASSERT_NE(wave, nullptr);
        audio.Play(wave->data, wave->size);
    }

    CSdlAudio audio;
};

}  // namespace

TEST_F(SdlAudioTest, ANewSoundReplacesOneStillPlaying)
{
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    Play(158);  // 400 ms
    EXPECT_GT(audio.MillisecondsLeft(), 300);
    Play(156);  // 123 ms: the rest of the first is dropped
    EXPECT_GT(audio.MillisecondsLeft(), 0);
    EXPECT_LT(audio.MillisecondsLeft(), 300);
}

TEST_F(SdlAudioTest, PausesOnceTheSoundHasPlayed)
{
    Play(156);
    audio.PauseIfDone();
    ASSERT_GT(audio.MillisecondsLeft(), 0);  // still playing
    for (int waited = 0; audio.MillisecondsLeft() >= 0 && waited < 3000; waited += 10) {
        SDL_Delay(10);
        audio.PauseIfDone();
    }
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
}

TEST_F(SdlAudioTest, SkipsWhatIsNotAWave)
{
    const uint8_t notWave[] = "RIFF\x04\0\0\0JUNK";
    audio.Play(notWave, sizeof notWave);
    audio.Play(nullptr, 0);
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
}
