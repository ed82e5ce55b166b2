/*
 * Plays voices on SDL2_mixer channels. A request has its clip decoded into a cached chunk, takes a
 * free channel and is then noted in two tables, one from channel to voice and clip, the other from
 * voice id to channel. Later calls find their channel through ChannelOf, which accepts an id only
 * when both tables agree. A voice that ends by itself stays in the tables until its channel is
 * reused or everything is stopped or closed.
 */
#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// Guards the process-wide mixer device: set once Open has succeeded, cleared at the end of the
// destructor.
bool mixerOpen = false;

// Success holds one reference on SDL's audio subsystem, which the destructor gives back. If only
// the mixer fails, the reference is returned here, so a failed attempt leaves nothing held.
bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Scales 0..1 to the mixer's 0..128 and rounds to the nearest step: 0.3 becomes 38.4, then 38.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    if (mixerOpen) {
        if (error) *error = "the SDL2_mixer device is already open";
        return nullptr;
    }
    // Kept through the second attempt so that the final message can name both failures.
    std::string first;
    if (!OpenDevice(first)) {
        // No device (servers, CI): the dummy driver keeps every code path alive, silently.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_WasInit(SDL_INIT_AUDIO)) {
            // Another part of the program holds SDL's audio subsystem: switch its driver in place.
            SDL_AudioQuit();
            SDL_AudioInit("dummy");
        }
        std::string second;
        if (!OpenDevice(second)) {
            if (error)
                *error = "cannot open an audio device (" + first + "), nor the dummy driver (" +
                         second + ")";
            return nullptr;
        }
        Log::Warning("audio: no audio device (" + first + "); using the dummy driver");
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    mixerOpen = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->driver_ = driver ? driver : "";
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->frequency_ = frequency;
    // Sized by the count the mixer reports, not the one asked for, so that each mixer channel has
    // a slot at its own index.
    backend->channels_.resize(Mix_AllocateChannels(kInitialChannels));
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: channels halt before the chunks they read are freed, and chunks are freed
    // before the mixer closes.
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& entry : chunks_)
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

// Decodes a clip on first use and caches the chunk under the clip's address. A failure is cached
// as null, so later plays of that clip fail without another attempt or log line.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        // A new clip at the address of one that is gone: its chunk is stale.
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    const auto& bytes = clip->bytes();
    Mix_Chunk* chunk = nullptr;
    if (bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max())) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands `rw` to the mixer, which closes it whether or not decoding works.
        if (rw) chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!chunk)
        Log::Error("audio clip '" + clip->name() + "' cannot be decoded: " + Mix_GetError());
    chunks_[clip.get()] = Chunk{clip, chunk};
    return chunk;
}

bool MixerAudioBackend::Grow() {
    const int current = static_cast<int>(channels_.size());
    if (current >= kMaxChannels) return false;
    // Doubles up to the limit, so 32 channels become 64, 128 and then 256. The result tells
    // whether any were gained.
    channels_.resize(Mix_AllocateChannels(std::min(kMaxChannels, current * 2)));
    return static_cast<int>(channels_.size()) > current;
}

VoiceId MixerAudioBackend::Play(const AudioPlayRequest& request) {
    if (!request.clip) return 0;
    Mix_Chunk* chunk = ChunkFor(request.clip);
    if (!chunk) return 0;
    // Channel -1 takes any free one. The loop count is the number of repeats, so 0 plays once and
    // -1 repeats until stopped.
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 && Grow()) channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        Log::Warning("audio: no free channel for '" + request.clip->name() + "'");
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set for every play.
    Mix_Volume(channel, MixVolume(request.volume));
    Channel& slot = channels_[channel];
    // The mixer saw this channel as free, but the slot may still name a voice that ran out.
    // Without this, ids of finished voices would pile up in voices_.
    if (slot.voice) voices_.erase(slot.voice);
    VoiceId id = NextVoiceId();
    slot = Channel{id, request.clip};
    voices_[id] = channel;
    return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    // A finished voice's channel may since carry another voice.
    return channels_[it->second].voice == voice ? it->second : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Emptying the slot lets go of the clip, so it comes after the halt.
    channels_[channel] = Channel{};
    voices_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    // A finished voice can still own its slot, so the mixer has the last word.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    for (auto& c : channels_) c = Channel{};
    voices_.clear();
}

}  // namespace engine
