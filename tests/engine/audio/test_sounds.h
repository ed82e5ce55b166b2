/*
 * Builds small sound files in memory for tests: complete PCM WAV data, and Ogg pages arranged like
 * a Vorbis stream. The Put helpers append to the caller's byte vector in little-endian order, so a
 * header's layout is simply the order of the calls. Clip passes the bytes from Wav to
 * AudioClip::FromBytes, while OggVorbisSkeleton wraps its packets with OggPage.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace test_sounds {

// Bits above the low 16 are dropped: 0x12345 is written as 45 23.
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
inline void PutText(std::vector<uint8_t>& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// A PCM WAV file of a quiet sine tone.
inline std::vector<uint8_t> Wav(double seconds, int frequency = 22050, int channels = 1,
                                int bits = 16) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * frequency));
    const uint32_t frameBytes = channels * bits / 8;
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of format chunk and 8
    // of data header make 36. For 0.1 s at the defaults, 2205 frames of 2 bytes give 36 + 4410 =
    // 4446.
    Put32(out, 36 + frames * frameBytes);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, frequency);
    Put32(out, frequency * frameBytes);
    Put16(out, frameBytes);
    Put16(out, bits);
    PutText(out, "data");
    Put32(out, frames * frameBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = 0.2 * std::sin(i * 0.05);
        for (int c = 0; c < channels; ++c) {
            // 8-bit WAV samples are unsigned around 128, so this tone stays within 102 to 153;
            // 16-bit samples are signed around 0.
            if (bits == 8)
                out.push_back(static_cast<uint8_t>(128 + s * 127));
            else
                Put16(out, static_cast<uint16_t>(static_cast<int16_t>(s * 32767)));
        }
    }
    return out;
}

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    std::string error;
    auto clip = engine::AudioClip::FromBytes(name, Wav(seconds), &error);
    // Throwing here reports the decoder's own message instead of handing a null clip to the test.
    if (!clip) throw std::runtime_error(error);
    return clip;
}

// One Ogg page carrying `body` as a single packet.
inline void OggPage(std::vector<uint8_t>& out, int64_t granule, uint32_t serial, uint32_t sequence,
                    const std::vector<uint8_t>& body, uint8_t flags = 0) {
    PutText(out, "OggS");
    out.push_back(0);
    out.push_back(flags);
    Put32(out, static_cast<uint32_t>(granule));
    Put32(out, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
    Put32(out, serial);
    Put32(out, sequence);
    Put32(out, 0);  // CRC: not checked when probing
    size_t left = body.size();
    std::vector<uint8_t> lacing;
    // A packet ends at the first lacing value below 255, so a 300-byte body gives 255, 45, a
    // 255-byte body gives 255, 0 and an empty one a single 0. The count below is one byte, which
    // limits a body to 65024 bytes.
    do {
        uint8_t n = static_cast<uint8_t>(left >= 255 ? 255 : left);
        lacing.push_back(n);
        left -= n;
        if (n < 255) break;
    } while (true);
    out.push_back(static_cast<uint8_t>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), body.begin(), body.end());
}

// The page structure of an Ogg Vorbis file (identification header, then audio pages up to
// `frames`), enough to probe; the packets hold no decodable audio.
inline std::vector<uint8_t> OggVorbisSkeleton(int frequency, int channels, int64_t frames) {
    std::vector<uint8_t> id;
    id.push_back(1);
    PutText(id, "vorbis");
    Put32(id, 0);
    id.push_back(static_cast<uint8_t>(channels));
    Put32(id, frequency);
    for (int i = 0; i < 3; ++i) Put32(id, 0);
    id.push_back(0xb8);
    id.push_back(1);
    std::vector<uint8_t> out;
    // Flag 2 marks the first page of the stream and flag 4 the last, whose granule carries the
    // total frame count.
    OggPage(out, 0, 7, 0, id, 2);
    OggPage(out, frames / 2, 7, 1, std::vector<uint8_t>(40, 0x55));
    OggPage(out, frames, 7, 2, std::vector<uint8_t>(40, 0x55), 4);
    return out;
}

}  // namespace test_sounds
