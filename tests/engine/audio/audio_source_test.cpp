/*
 * Checks AudioSource against a backend that records requests instead of making sound. The fixture
 * installs that backend and a resolver for two clips, and the tests drive sources through a
 * Runtime whose frames advance the time by fixed steps. Results are read in two ways: the records
 * tell what was started or stopped and when, while PlayingCount and isPlaying tell what still
 * sounds. Both the backend and the resolver are global, so they are set up and taken down around
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "test_sounds.h"

using namespace engine;

namespace {

using Kind = AudioRecord::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name components by type, so the audio types have to be registered before a
        // test instantiates one.
        RegisterAudioComponents();
        recording = &AudioSystem::UseRecording();
        music = test_sounds::Clip("Music", 1.0);
        hit = test_sounds::Clip("Hit", 0.1);
        // The resolver captures the fixture, so TearDown has to unset it before the fixture is
        // destroyed.
        AudioClip::SetResolver([this](const std::string& name) -> std::shared_ptr<const AudioClip> {
            if (name == "Music") return music;
            if (name == "Hit") return hit;
            return nullptr;
        });
    }
    void TearDown() override {
        AudioClip::SetResolver(nullptr);
        AudioSystem::Shutdown();
    }

    AudioSource* MakeSource(const char* name, bool playOnAwake = false) {
        GameObject* go = runtime.scene().CreateGameObject(name);
        auto* source = go->AddComponent<AudioSource>();
        // Off unless a test asks for it, so that the records come from the calls the test makes.
        // The scene owns the object and the source; the returned pointer is only borrowed.
        source->playOnAwake = playOnAwake;
        return source;
    }

    struct Line {
        Kind kind;
        std::string clip;
        std::string source;
        bool oneShot;
        double time;
    };
    // Copies the records in the order they were made. Volume is left out, so tests that need it
    // read the records directly.
    std::vector<Line> Lines() const {
        std::vector<Line> out;
        for (const AudioRecord& r : recording->records())
            out.push_back({r.kind, r.clip, r.source, r.oneShot, r.time});
        return out;
    }

    Runtime runtime;
    RecordingAudioBackend* recording = nullptr;
    std::shared_ptr<AudioClip> music, hit;
};

TEST_F(AudioSourceTest, OneShotOverlapsAPlayingClipAndLoopStopsOnlyWhenAsked) {
    AudioSource* bgm = MakeSource("BGM");
    AudioSource* sfx = MakeSource("AudioManager");
    bgm->clip = music;
    bgm->loop = true;
    bgm->Play();
    // Six steps of 0.05 s put the one-shots at 0.3 s, well inside the 1 s music, so all three
    // sounds overlap.
    runtime.RunFrames(6, 0.05f);  // 0.3 s
    sfx->PlayOneShot(hit);
    sfx->PlayOneShot(hit, 0.5f);
    EXPECT_TRUE(bgm->isPlaying()) << "a one-shot on another source leaves the music alone";
    EXPECT_EQ(recording->PlayingCount(), 3u) << "music and two overlapping one-shots";
    runtime.RunFrames(30, 0.05f);  // 1.8 s: past the clip's own length
    EXPECT_TRUE(bgm->isPlaying()) << "a looping clip plays until stopped";
    EXPECT_EQ(recording->PlayingCount(), 1u) << "the one-shots ran out";
    bgm->Stop();
    EXPECT_FALSE(bgm->isPlaying());

    auto lines = Lines();
    // Two plays of the music and the stop would be too few and one record per ending too many: the
    // four are one play, two one-shots and one stop. One-shots that run out leave no record.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, Kind::Play);
    EXPECT_EQ(lines[0].clip, "Music");
    EXPECT_EQ(lines[0].source, "BGM");
    EXPECT_FALSE(lines[0].oneShot);
    EXPECT_EQ(lines[1].clip, "Hit");
    EXPECT_EQ(lines[1].source, "AudioManager");
    EXPECT_TRUE(lines[1].oneShot);
    EXPECT_TRUE(lines[2].oneShot);
    EXPECT_NEAR(lines[1].time, 0.3, 1e-6);
    EXPECT_EQ(lines[3].kind, Kind::Stop);
    EXPECT_EQ(lines[3].clip, "Music");
    // 6 + 30 frames of 0.05 s make 1.8 s. The tolerance absorbs the rounding of 0.05f, which
    // cannot be represented exactly.
    EXPECT_NEAR(lines[3].time, 1.8, 1e-6);
    EXPECT_FLOAT_EQ(recording->records()[2].volume, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsOnTheSameSourceOverlapItsClip) {
    AudioSource* source = MakeSource("Bike");
    source->clip = music;
    source->Play();
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    EXPECT_EQ(recording->PlayingCount(), 3u);
    EXPECT_TRUE(source->isPlaying()) << "one-shots do not replace the clip";
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLength) {
    AudioSource* source = MakeSource("Jet");
    source->clip = music;
    source->Play();
    // 19 frames reach 0.95 s and two more reach 1.05 s, on either side of the 1 s clip. Checking
    // at exactly 20 frames would leave the result to rounding.
    runtime.RunFrames(19, 0.05f);
    EXPECT_TRUE(source->isPlaying());
    runtime.RunFrames(2, 0.05f);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    EXPECT_EQ(recording->records().size(), 1u) << "stopping a finished clip records nothing";
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    AudioSource* source = MakeSource("Jet");
    source->clip = music;
    source->Play();
    runtime.RunFrames(15, 0.05f);
    source->Play();
    runtime.RunFrames(15, 0.05f);
    // Without a restart the clip would have ended at 1 s, so still playing here proves that the
    // second Play began from the start.
    EXPECT_TRUE(source->isPlaying()) << "1.5 s after the first start, 0.75 s after the restart";
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The restart shows up as a stop of the running sound followed by a new play, not as a second
    // sound on top of it.
    EXPECT_EQ(lines[1].kind, Kind::Stop);
    EXPECT_EQ(lines[2].kind, Kind::Play);
}

TEST_F(AudioSourceTest, VolumeAppliesToSoundsAlreadyPlaying) {
    AudioSource* source = MakeSource("BGM");
    source->clip = music;
    source->loop = true;
    source->Play();
    source->PlayOneShot(hit, 0.5f);
    source->SetVolume(0);
    // The records keep the volume each sound was started with, 1 for the clip and 0.5 for the
    // one-shot; the later SetVolume(0) does not rewrite them.
    for (const AudioRecord& r : recording->records())
        EXPECT_FLOAT_EQ(r.volume, r.oneShot ? 0.5f : 1.0f);
    EXPECT_EQ(recording->PlayingCount(), 2u) << "muted, not stopped";
    source->SetVolume(2);
    // Volumes above the range are clamped, so 2 reads back as 1.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource* a = MakeSource("A");
    a->clip = music;
    a->loop = true;
    a->Play();
    a->PlayOneShot(hit);
    a->SetEnabled(false);
    // The count covers the whole backend, so it has to return to 0 here for the checks on the next
    // two sources to mean anything. Disabling ends the one-shot as well as the looping clip.
    EXPECT_EQ(recording->PlayingCount(), 0u);
    EXPECT_FALSE(a->isPlaying());

    AudioSource* b = MakeSource("B");
    b->clip = music;
    b->loop = true;
    b->Play();
    Destroy(b->gameObject());
    // Destroy is given a frame to take effect before the check, whereas DestroyImmediate below
    // must have silenced its source by the time it returns.
    runtime.RunFrames(1);
    EXPECT_EQ(recording->PlayingCount(), 0u);

    AudioSource* c = MakeSource("C");
    c->clip = music;
    c->loop = true;
    c->Play();
    runtime.scene().DestroyImmediate(c->gameObject());
    EXPECT_EQ(recording->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
    LogCapture capture;
    AudioSource* source = MakeSource("Quiet");
    source->Play();
    source->PlayOneShot(nullptr);
    source->clip = music;
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(hit);
    EXPECT_TRUE(recording->records().empty());
    // One warning for each refused call: Play without a clip, PlayOneShot with null, then Play and
    // PlayOneShot while disabled.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(capture.Contains("cannot play 'Music' while disabled"));
}

TEST_F(AudioSourceTest, TemplateSourceResolvesItsClipByNameAndPlaysOnAwake) {
    std::string error;
    auto tpl = Template::Parse("Blast", R"({"name": "Blast", "components": [
        {"type": "AudioSource", "clip": "Hit", "volume": 0.25, "loop": false}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* source = go->GetComponent<AudioSource>();
    // The name in the template goes through the fixture's resolver, so the source holds the very
    // same clip object and not an equal copy.
    EXPECT_EQ(source->clip, hit);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake is on unless the template turns it off";
    // No frame has run, so the sound started during Instantiate. The count is checked before the
    // copy is made, as a copy that plays on awake could add a record of its own.
    ASSERT_EQ(recording->records().size(), 1u);
    EXPECT_EQ(recording->records()[0].source, "Blast");

    Ref<GameObject> copy = runtime.scene().Instantiate(*go, nullptr, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip, hit);
}

TEST_F(AudioSourceTest, TemplateNamingAnUnknownClipFailsWithItsName) {
    LogCapture capture;
    std::string error;
    auto tpl = Template::Parse("Jetpack", R"({"name": "Jetpack", "children": [{"name": "Sound",
        "components": [{"type": "AudioSource", "clip": "Missing"}]}]})",
                               &error);
    // Parsing succeeds although the clip does not exist: clip names are looked up on
    // instantiation, which is where the failure appears.
    ASSERT_TRUE(tpl);
    EXPECT_FALSE(runtime.scene().Instantiate(*tpl, nullptr, &error));
    EXPECT_NE(error.find("audio clip 'Missing' not found"), std::string::npos) << error;
    // The error has to give the template and the child object as well as the clip, so that the
    // faulty component can be found in a nested template.
    EXPECT_NE(error.find("Jetpack"), std::string::npos) << error;
    EXPECT_NE(error.find("Sound"), std::string::npos) << error;
    EXPECT_TRUE(recording->records().empty());
}

}  // namespace
