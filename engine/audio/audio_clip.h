#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_probe.h"

namespace engine {

// A sound: the encoded bytes of a WAV or Ogg Vorbis file and what they hold. Immutable and shared
// between sources; backends decode it on first play.
class AudioClip {
public:
    // Null with `error` naming the clip when the bytes are not a WAV or Ogg Vorbis file we can
    // read.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes,
                                                std::string* error = nullptr);

    const std::string& name() const { return name_; }
    AudioFormat format() const { return info_.format; }
    int frequency() const { return info_.frequency; }
    int channels() const { return info_.channels; }
    int64_t samples() const { return info_.frames; }
    // Seconds.
    float length() const { return static_cast<float>(info_.seconds()); }
    double lengthPrecise() const { return info_.seconds(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // Clips named in templates are looked up through this (the asset package sets it).
    using Resolver = std::function<std::shared_ptr<const AudioClip>(const std::string& name)>;
    static void SetResolver(Resolver resolver);
    static bool HasResolver();
    // The resolver's clip, else a clip of that name still alive in memory; null when neither knows
    // it.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);

private:
    AudioClip(std::string name, std::vector<uint8_t> bytes, AudioInfo info)
        : name_(std::move(name)), bytes_(std::move(bytes)), info_(info) {}

    std::string name_;
    std::vector<uint8_t> bytes_;
    AudioInfo info_;
};

}  // namespace engine
