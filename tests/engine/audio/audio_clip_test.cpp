#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "test_sounds.h"

using namespace engine;

namespace {

TEST(AudioClipTest, WavLengthComesFromItsSamples) {
    struct Case {
        double seconds;
        int frequency, channels, bits;
    };
    for (Case c : {Case{0.5, 22050, 1, 16}, Case{0.25, 44100, 2, 16}, Case{1.0, 8000, 1, 8}}) {
        std::string error;
        auto clip = AudioClip::FromBytes(
            "tone", test_sounds::Wav(c.seconds, c.frequency, c.channels, c.bits), &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->format(), AudioFormat::Wav);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    }
}

TEST(AudioClipTest, OggVorbisLengthComesFromTheLastGranule) {
    std::string error;
    auto clip =
        AudioClip::FromBytes("music", test_sounds::OggVorbisSkeleton(48000, 2, 96000), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->format(), AudioFormat::OggVorbis);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->samples(), 96000);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
}

TEST(AudioClipTest, UnreadableBytesGiveAnErrorNamingTheClip) {
    std::vector<uint8_t> wav = test_sounds::Wav(0.1);
    std::vector<uint8_t> truncatedWav(wav.begin(), wav.begin() + 30);
    std::vector<uint8_t> ogg = test_sounds::OggVorbisSkeleton(22050, 1, 1000);
    std::vector<uint8_t> truncatedOgg(ogg.begin(), ogg.end() - 10);
    std::vector<uint8_t> opus = ogg;
    std::memcpy(opus.data() + 28 + 1, "vorbix", 6);
    // A header claiming far more samples than the file holds (3.4 GB here).
    std::vector<uint8_t> oversizedWav = wav;
    const uint8_t claimed[] = {0x30, 0xcd, 0xcd, 0xcd};
    std::memcpy(oversizedWav.data() + 40, claimed, 4);
    std::vector<uint8_t> silentOgg;
    test_sounds::OggPage(silentOgg, 0, 1, 0,
                         std::vector<uint8_t>(ogg.begin() + 28, ogg.begin() + 58), 2);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "no data"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg Vorbis file"},
        {"truncated WAV", truncatedWav, "damaged WAV"},
        {"WAV chunk larger than the file", oversizedWav, "chunk 'data' at byte 36 runs past"},
        {"truncated Ogg", truncatedOgg, "damaged Ogg"},
        {"not Vorbis", opus, "not Vorbis"},
        {"Ogg without audio", silentOgg, "holds no audio"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = AudioClip::FromBytes("Boom", c.bytes, &error);
        EXPECT_FALSE(clip) << c.label;
        EXPECT_NE(error.find("audio clip 'Boom'"), std::string::npos) << c.label << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.label << ": " << error;
    }
}

TEST(AudioClipTest, FindAsksTheResolverFirstThenClipsInMemory) {
    auto fromResolver = test_sounds::Clip("Hit", 0.1);
    auto inMemory = test_sounds::Clip("Drop", 0.2);
    AudioClip::SetResolver([&](const std::string& name) -> std::shared_ptr<const AudioClip> {
        return name == "Hit" ? fromResolver : nullptr;
    });
    EXPECT_EQ(AudioClip::Find("Hit"), fromResolver);
    EXPECT_EQ(AudioClip::Find("Drop"), inMemory);
    EXPECT_EQ(AudioClip::Find("Nothing"), nullptr);
    inMemory.reset();
    EXPECT_EQ(AudioClip::Find("Drop"), nullptr) << "the library keeps no clip alive";
    AudioClip::SetResolver(nullptr);
}

}  // namespace
