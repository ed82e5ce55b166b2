#include "engine/audio/audio_probe.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <limits>

namespace engine {

namespace {

uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int64_t ReadLe64(const uint8_t* p) {
    uint64_t lo = ReadLe32(p), hi = ReadLe32(p + 4);
    return static_cast<int64_t>(lo | hi << 32);
}

// SDL allocates each chunk at its declared size before reading it, so a few bytes claiming a
// gigabyte of samples would cost a gigabyte: every chunk must lie within the file.
bool WavChunksFit(std::span<const uint8_t> bytes, std::string& error) {
    size_t pos = 12;  // after "RIFF", the RIFF size and "WAVE"
    while (bytes.size() - pos >= 8) {
        const uint32_t length = ReadLe32(bytes.data() + pos + 4);
        if (length > bytes.size() - pos - 8) {
            std::string id(reinterpret_cast<const char*>(bytes.data() + pos), 4);
            for (char& c : id)
                if (c < 0x20 || c > 0x7e) c = '?';
            error = "damaged WAV file: chunk '" + id + "' at byte " + std::to_string(pos) +
                    " runs past the end";
            return false;
        }
        pos += 8 + length + (length & 1);  // chunks are padded to an even size
        if (pos >= bytes.size()) break;
    }
    return true;
}

bool ProbeWav(std::span<const uint8_t> bytes, AudioInfo& info, std::string& error) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "WAV file too large";
        return false;
    }
    if (!WavChunksFit(bytes, error)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read WAV bytes: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("damaged WAV file: ") + SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "WAV file without a usable sample format";
        return false;
    }
    info.format = AudioFormat::Wav;
    info.frequency = spec.freq;
    info.channels = spec.channels;
    info.frames = length / frameBytes;
    return true;
}

// Ogg pages: "OggS", version, flags, granule position (8), serial (4), sequence (4), CRC (4),
// segment count, segment table, body. The first packet of a Vorbis stream is its identification
// header ("\x01vorbis", version, channels, rate); the last granule position is the sample count.
bool ProbeOgg(std::span<const uint8_t> bytes, AudioInfo& info, std::string& error) {
    size_t pos = 0;
    bool first = true;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 27 || std::memcmp(bytes.data() + pos, "OggS", 4) != 0) {
            error = "damaged Ogg stream (bad page at byte " + std::to_string(pos) + ")";
            return false;
        }
        const uint8_t* page = bytes.data() + pos;
        const size_t segments = page[26];
        if (bytes.size() - pos < 27 + segments) {
            error = "damaged Ogg stream (truncated page header)";
            return false;
        }
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += page[27 + i];
        const size_t headerSize = 27 + segments;
        if (bytes.size() - pos - headerSize < body) {
            error = "damaged Ogg stream (truncated page)";
            return false;
        }
        const uint8_t* data = page + headerSize;
        const uint32_t pageSerial = ReadLe32(page + 14);
        if (first) {
            if (body < 30 || data[0] != 1 || std::memcmp(data + 1, "vorbis", 6) != 0) {
                error = "Ogg stream is not Vorbis audio";
                return false;
            }
            info.channels = data[11];
            info.frequency = static_cast<int>(ReadLe32(data + 12));
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial) {
            const int64_t granule = ReadLe64(page + 6);
            // -1 marks a page on which no packet ends; any other negative position is damage.
            if (granule < -1) {
                error = "damaged Ogg stream (granule position " + std::to_string(granule) +
                        " at byte " + std::to_string(pos) + ")";
                return false;
            }
            if (granule >= 0) lastGranule = granule;
        }
        pos += headerSize + body;
    }
    if (info.channels <= 0 || info.frequency <= 0) {
        error = "Vorbis header without channels or sample rate";
        return false;
    }
    if (lastGranule <= 0) {
        error = "Ogg Vorbis stream holds no audio";
        return false;
    }
    info.format = AudioFormat::OggVorbis;
    info.frames = lastGranule;
    return true;
}

// Catches what the headers alone can claim: a granule position or a sample rate that makes hours
// or centuries of sound out of a few bytes.
bool LengthIsUsable(const AudioInfo& info, std::string& error) {
    const double seconds = info.seconds();
    // An empty WAV is silent, not damaged (an Ogg stream without audio is refused above).
    if (seconds >= 0 && seconds <= kMaxAudioSeconds) return true;
    char text[160];
    std::snprintf(text, sizeof text,
                  "absurd length: %lld samples at %d Hz make %.6g s, a clip may last %.0f s",
                  static_cast<long long>(info.frames), info.frequency, seconds, kMaxAudioSeconds);
    error = text;
    return false;
}

}  // namespace

bool ProbeAudio(std::span<const uint8_t> bytes, AudioInfo& info, std::string& error) {
    info = AudioInfo{};
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return ProbeWav(bytes, info, error) && LengthIsUsable(info, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return ProbeOgg(bytes, info, error) && LengthIsUsable(info, error);
    error = bytes.empty() ? "no data" : "not a WAV or Ogg Vorbis file";
    return false;
}

}  // namespace engine
