/*
 * Checks how AudioClip::FromBytes probes WAV and Ogg Vorbis data for format, rate, channels and
 * length, and how it reports data it refuses. The input comes from the generators in test_sounds.h
 * and is then cut or patched at known byte offsets, so that one property at a time is wrong. The
 * last test covers looking clips up by name, which goes through a resolver shared by the whole
 * process and therefore has to be unset again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "test_sounds.h"

using namespace engine;

namespace {

TEST(AudioClipTest, WavLengthComesFromItsSamples) {
    struct Case {
        double seconds;
        int frequency, channels, bits;
    };
    // Each length gives a whole number of frames. For example, 0.25 s at 44100 Hz is 11025 frames,
    // or 44100 bytes with two 16-bit channels, so a length that ignored channels or bits would be
    // far outside the tolerance.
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
    // An Ogg granule position counts samples per channel, so 96000 at 48000 Hz is 2 s whatever the
    // number of channels.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->format(), AudioFormat::OggVorbis);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->samples(), 96000);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
}

TEST(AudioClipTest, UnreadableBytesGiveAnErrorNamingTheClip) {
    std::vector<uint8_t> wav = test_sounds::Wav(0.1);
    // Thirty bytes end inside the format chunk, which runs from byte 12 to 35, so the file is
    // still recognised as a WAV but cannot be described.
    std::vector<uint8_t> truncatedWav(wav.begin(), wav.begin() + 30);
    std::vector<uint8_t> ogg = test_sounds::OggVorbisSkeleton(22050, 1, 1000);
    std::vector<uint8_t> truncatedOgg(ogg.begin(), ogg.end() - 10);
    std::vector<uint8_t> opus = ogg;
    // The first page has a 27-byte header and one segment length, so its packet starts at byte 28
    // with a type byte and the codec name follows at 29. Only the name changes, so the expected
    // reason is the codec and not a damaged page.
    std::memcpy(opus.data() + 28 + 1, "vorbix", 6);
    // A header claiming far more samples than the file holds (3.4 GB here).
    std::vector<uint8_t> oversizedWav = wav;
    const uint8_t claimed[] = {0x30, 0xcd, 0xcd, 0xcd};
    // Byte 40 is the size field of the data chunk that starts at byte 36. The value is above 2^31,
    // so it would turn negative if it were held in a signed 32-bit integer.
    std::memcpy(oversizedWav.data() + 40, claimed, 4);
    std::vector<uint8_t> silentOgg;
    // Bytes 28 to 57 are the 30-byte identification packet; wrapped in a page of its own, it gives
    // a valid start with no audio after it.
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

// The skeleton's pages: identification header (sample rate at byte 40), then audio pages; the
// last page's granule position (at its byte 6) gives the length.
std::vector<uint8_t> ForgedOgg(uint32_t frequency, int64_t lastGranule) {
    std::vector<uint8_t> ogg = test_sounds::OggVorbisSkeleton(48000, 2, 96000);
    for (int i = 0; i < 4; ++i) ogg[40 + i] = static_cast<uint8_t>(frequency >> (8 * i));
    // The search starts at the last place where four bytes fit and moves backwards. It always
    // ends, because the first page begins with the same mark at offset 0.
    size_t last = ogg.size() - 4;
    while (std::memcmp(ogg.data() + last, "OggS", 4) != 0) --last;
    // The granule is stored least significant byte first. Converting to unsigned before the shift
    // gives the two's complement bytes for negative values: -5 becomes FB followed by seven FF.
    for (int i = 0; i < 8; ++i)
        ogg[last + 6 + i] = static_cast<uint8_t>(static_cast<uint64_t>(lastGranule) >> (8 * i));
    return ogg;
}

TEST(AudioClipTest, AnOggLengthThatIsNegativeOrAbsurdIsRefused) {
    struct Case {
        const char* label;
        uint32_t frequency;
        int64_t granule;
        const char* why;
    };
    // The length is granule divided by rate, so either can make it absurd: 96000 samples at 1 Hz
    // last 96000 s, longer even than the day in the row above. Negative granules are refused
    // earlier, by their position.
    const Case cases[] = {
        {"2^62 samples", 48000, int64_t(1) << 62, "absurd length"},
        {"the largest granule", 48000, std::numeric_limits<int64_t>::max(), "absurd length"},
        {"a day at 48 kHz", 48000, int64_t(48000) * 86400, "absurd length"},
        {"a sample rate of 1 Hz", 1, 96000, "absurd length"},
        {"a negative granule", 48000, -5, "granule position -5"},
        {"the most negative granule", 48000, std::numeric_limits<int64_t>::min(),
         "granule position -9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto clip = AudioClip::FromBytes("Theme", ForgedOgg(c.frequency, c.granule), &error);
        // The streamed text is evaluated only when the check fails, that is when clip is not null,
        // so the dereference is valid.
        EXPECT_FALSE(clip) << "loaded with a length of " << clip->lengthPrecise() << " s";
        EXPECT_NE(error.find("audio clip 'Theme'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }

    // The longest clip a game may hold loads and plays for its length.
    std::string error;
    // The limit itself is still accepted: a granule of 48000 * kMaxAudioSeconds divides back to
    // exactly that length.
    auto clip = AudioClip::FromBytes(
        "Theme", ForgedOgg(48000, int64_t(48000) * int64_t(kMaxAudioSeconds)), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_DOUBLE_EQ(clip->lengthPrecise(), kMaxAudioSeconds);
    RecordingAudioBackend backend;
    const VoiceId voice = backend.Play({clip, "Music"});
    EXPECT_TRUE(backend.IsPlaying(voice));
}

TEST(AudioClipTest, FindAsksTheResolverFirstThenClipsInMemory) {
    auto fromResolver = test_sounds::Clip("Hit", 0.1);
    auto inMemory = test_sounds::Clip("Drop", 0.2);
    // The lambda refers to locals of this test, so the resolver has to be unset before they go out
    // of scope. Its null for "Drop" is what sends the lookup on to the clips in memory.
    AudioClip::SetResolver([&](const std::string& name) -> std::shared_ptr<const AudioClip> {
        return name == "Hit" ? fromResolver : nullptr;
    });
    EXPECT_EQ(AudioClip::Find("Hit"), fromResolver);
    EXPECT_EQ(AudioClip::Find("Drop"), inMemory);
    EXPECT_EQ(AudioClip::Find("Nothing"), nullptr);
    // This drops the last owning pointer, so a lookup that still found the clip would mean that
    // something else owned it.
    inMemory.reset();
    EXPECT_EQ(AudioClip::Find("Drop"), nullptr) << "the library keeps no clip alive";
    AudioClip::SetResolver(nullptr);
}

}  // namespace
