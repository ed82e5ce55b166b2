#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class AudioFormat { Wav, OggVorbis };

// The longest sound a clip may hold. The mixer decodes a clip whole, so two hours of CD-quality
// stereo is already over a gigabyte; a longer length is damage (and would overflow the tick count
// of a playing voice).
constexpr double kMaxAudioSeconds = 2 * 60 * 60;

// What a sound file holds, read without an audio device (so clip lengths are known in headless
// runs).
struct AudioInfo {
    AudioFormat format = AudioFormat::Wav;
    int frequency = 0;
    int channels = 0;
    int64_t frames = 0;  // samples per channel

    double seconds() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0; }
};

// Reads a WAV (through SDL, so every encoding SDL decodes) or an Ogg Vorbis stream (its headers and
// last granule position). False with `error` when the bytes are neither, are damaged, or claim
// more than kMaxAudioSeconds of sound.
bool ProbeAudio(std::span<const uint8_t> bytes, AudioInfo& info, std::string& error);

}  // namespace engine
