/*
 * Builds sound clips from encoded bytes once a probe accepts them, and finds them again by name.
 * Find asks the installed resolver first, then a process-wide table that FromBytes fills with weak
 * references, so being listed there keeps no clip alive.
 */
#include "engine/audio/audio_clip.h"

#include <unordered_map>

namespace engine {

namespace {

AudioClip::Resolver& ClipResolver() {
    static AudioClip::Resolver resolver;
    return resolver;
}

// Clips made from bytes, by name, so a clip set from code can be found again when its source is
// cloned through a template.
std::unordered_map<std::string, std::weak_ptr<const AudioClip>>& LiveClips() {
    static std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips;
    return clips;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes,
                                                std::string* error) {
    AudioInfo info;
    std::string why;
    if (!ProbeAudio(bytes, info, why)) {
        if (error) *error = "audio clip '" + name + "': " + why;
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), std::move(bytes), info));
    auto& live = LiveClips();
    // The sweep waits until the table passes 64 names and drops expired entries only.
    if (live.size() > 64)
        std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
    // A later clip of the same name takes over the entry; the earlier one lives on with its
    // owners, but this table no longer leads to it.
    live[clip->name_] = clip;
    return clip;
}

void AudioClip::SetResolver(Resolver resolver) {
    ClipResolver() = std::move(resolver);
}

bool AudioClip::HasResolver() {
    return static_cast<bool>(ClipResolver());
}

std::shared_ptr<const AudioClip> AudioClip::Find(const std::string& name) {
    if (const Resolver& resolver = ClipResolver()) {
        if (auto clip = resolver(name)) return clip;
    }
    auto& live = LiveClips();
    auto it = live.find(name);
    return it == live.end() ? nullptr : it->second.lock();
}

}  // namespace engine
