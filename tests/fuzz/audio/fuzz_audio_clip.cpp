// libFuzzer entry: AudioClip::FromBytes on any bytes (WAV through SDL, Ogg Vorbis through our page
// reader). A clip that loads is played on a source through the recording backend, the path of
// headless runs without an audio device.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    fuzz::Quiet();
    static const bool recording = (AudioSystem::UseRecording(), true);
    (void)recording;

    std::string error;
    std::shared_ptr<AudioClip> clip =
        AudioClip::FromBytes("fuzz", std::vector<uint8_t>(data, data + size), &error);
    if (!clip) {
        fuzz::Check(!error.empty(), "a rejected clip gives no error");
        return 0;
    }
    fuzz::Check(clip->frequency() > 0 && clip->channels() > 0, "a clip without a sample format");
    fuzz::Check(clip->samples() >= 0 && clip->length() >= 0, "a clip of negative length");

    Runtime runtime;
    GameObject* speaker = runtime.scene().CreateGameObject("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    runtime.RunFrames(3, 0.05f);
    source->isPlaying();
    source->Stop();
    return 0;
}
