/*
 * Runs the SDL-based mixer backend against a real or dummy audio driver: overlapping voices,
 * growth of the channel pool, clips that cannot be decoded and the choice of driver. Only one
 * mixer can be open at a time, so each test has to release its own before the next one opens
 * another. Sound is consumed in real time here, unlike with the recording backend, so some checks
 * depend on clip lengths or wait for a voice to end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "test_sounds.h"

using namespace engine;

namespace {

// Waits (bounded) for the device to finish a sound; the dummy driver consumes audio in real time.
bool EventuallySilent(const AudioBackend& backend, VoiceId voice) {
    // 500 waits of 10 ms bound this to about 5 s. The result comes from asking the backend once
    // more, so a voice that ends during the last wait still counts as silent.
    for (int i = 0; i < 500 && backend.IsPlaying(voice); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !backend.IsPlaying(voice);
}

TEST(MixerBackendTest, OpensAndPlaysOverlappingVoices) {
    std::string error;
    auto mixer = MixerAudioBackend::Open(&error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_FALSE(mixer->driver().empty());
    EXPECT_GT(mixer->frequency(), 0);
    EXPECT_FALSE(MixerAudioBackend::Open(&error)) << "one device at a time";
    EXPECT_NE(error.find("already open"), std::string::npos);

    auto music = test_sounds::Clip("Music", 2.0);
    auto hit = test_sounds::Clip("Hit", 0.05);
    // After the clip and the source name come volume, loop and one-shot. A returned id of 0 means
    // that nothing was started.
    VoiceId loop = mixer->Play({music, "BGM", 0.5f, true, false});
    VoiceId shot = mixer->Play({hit, "AudioManager", 1, false, true});
    ASSERT_NE(loop, 0u);
    ASSERT_NE(shot, 0u);
    EXPECT_NE(loop, shot);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_TRUE(EventuallySilent(*mixer, shot)) << "a short one-shot ends by itself";
    EXPECT_TRUE(mixer->IsPlaying(loop)) << "the loop outlives the one-shot";
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
    // Stopping a voice that has already stopped, or an id that was never handed out, must do
    // nothing; the test only has to get past both calls.
    mixer->Stop(loop);
    mixer->Stop(12345678);
}

TEST(MixerBackendTest, AllocatesMoreChannelsWhenSoundsPileUp) {
    auto mixer = MixerAudioBackend::Open();
    ASSERT_TRUE(mixer);
    auto hit = test_sounds::Clip("Hit", 1.0);
    const int initial = mixer->channelCount();
    std::vector<VoiceId> voices;
    // Four sounds more than there are channels force the pool to grow. The clip lasts 1 s so that
    // even the first voice is still playing when all of them are checked below.
    for (int i = 0; i < initial + 4; ++i)
        voices.push_back(mixer->Play({hit, "Crowd", 1, false, true}));
    EXPECT_GT(mixer->channelCount(), initial);
    for (VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->StopAll();
    for (VoiceId v : voices) EXPECT_FALSE(mixer->IsPlaying(v));
}

TEST(MixerBackendTest, AClipThatCannotBeDecodedIsReportedOnce) {
    auto mixer = MixerAudioBackend::Open();
    ASSERT_TRUE(mixer);
    // The skeleton has valid pages but no decodable audio, so it passes the probe in FromBytes and
    // fails only when the mixer tries to decode it.
    auto fake = AudioClip::FromBytes("Fake", test_sounds::OggVorbisSkeleton(22050, 1, 4000));
    ASSERT_TRUE(fake) << "the page structure is enough to probe";
    LogCapture capture;
    EXPECT_EQ(mixer->Play({fake, "X", 1, false, false}), 0u);
    EXPECT_EQ(mixer->Play({fake, "X", 1, false, false}), 0u);
    // Both plays return 0 but only the first logs, so a sound triggered over and over does not
    // flood the log.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("audio clip 'Fake' cannot be decoded"));
}

TEST(MixerBackendTest, FallsBackToTheDummyDriverWithoutADevice) {
    // A driver that does not exist stands for a machine without sound hardware.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    LogCapture capture;
    std::string error;
    ASSERT_TRUE(AudioSystem::UseMixer(&error)) << error;
    // Casting a pointer gives null for another backend type, which the next line can check, where
    // casting a reference would throw.
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&AudioSystem::backend());
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->driver(), "dummy");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "using the dummy driver"));

    // Sources play through it like through any backend.
    Runtime runtime;
    auto* source = runtime.scene().CreateGameObject("BGM")->AddComponent<AudioSource>();
    source->clip = test_sounds::Clip("Music", 1.0);
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    AudioSystem::Shutdown();
    // backend() still returns a valid object after Shutdown, just no longer the mixer. The pointer
    // taken above must not be used from here on.
    EXPECT_FALSE(dynamic_cast<MixerAudioBackend*>(&AudioSystem::backend()));
}

TEST(MixerBackendTest, OpensWhileAnotherPartHoldsSdlAudio) {
    // The platform's own driver: a device where there is one, else the fallback must still open.
    unsetenv("SDL_AUDIODRIVER");
    // SDL counts initialisations of a subsystem, so this one keeps audio up on the test's behalf
    // while the mixer opens beside it. The environment applies to the whole process, hence the
    // reset above of a driver name that another test may have set.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        GTEST_SKIP() << "no audio driver initialises: " << SDL_GetError();
    std::string error;
    auto mixer = MixerAudioBackend::Open(&error);
    ASSERT_TRUE(mixer) << error;
    VoiceId voice = mixer->Play({test_sounds::Clip("Music", 1.0), "BGM", 1, true, false});
    EXPECT_TRUE(mixer->IsPlaying(voice)) << "on the '" << mixer->driver() << "' driver";
    // The mixer goes first, while SDL audio is still held; the call after it gives back only the
    // test's own initialisation.
    mixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
