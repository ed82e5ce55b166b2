#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class RecordingAudioBackend;

// The process-wide audio backend that every AudioSource plays through. Until the app opens the
// mixer it is a recording backend, so headless runs stay silent and still know what plays.
class AudioSystem {
public:
    static AudioBackend& backend();
    // Null puts a fresh recording backend in place.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Installs a fresh recording backend and returns it (tests read its records).
    static RecordingAudioBackend& UseRecording();
    // Opens SDL2_mixer on the default device, or on SDL's dummy driver when there is none. On
    // failure the current backend stays and `error` says why.
    static bool UseMixer(std::string* error = nullptr);
    // Stops everything and closes the device (back to a recording backend).
    static void Shutdown();
};

}  // namespace engine
