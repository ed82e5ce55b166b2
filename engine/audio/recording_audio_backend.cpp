/*
 * Simulates playback without sound. A voice is a start tick, a length and some flags, and whether
 * it still plays is worked out from the clock at each question. Starts and early stops go into a
 * bounded list of records, while a voice that runs out adds none. Voices are timed in unscaled
 * ticks, but records carry game time.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {

Ticks RecordingAudioBackend::Now() {
    return Time::Current().unscaledTicks;
}

double RecordingAudioBackend::GameTime() {
    const Clock& c = Time::Current();
    return c.inFixedTimeStep ? c.fixedTime : c.time;
}

bool RecordingAudioBackend::Running(const Voice& voice) const {
    // A voice started at tick 100 with length 50 runs through tick 149 and is over at 150. One of
    // length 0 never runs unless it loops.
    return voice.loop || Now() - voice.start < voice.length;
}

void RecordingAudioBackend::Add(AudioRecord record) {
    records_.push_back(std::move(record));
    while (records_.size() > maxRecords_) records_.pop_front();
}

void RecordingAudioBackend::Prune() {
    std::erase_if(voices_, [this](const auto& entry) { return !Running(entry.second); });
}

VoiceId RecordingAudioBackend::Play(const AudioPlayRequest& request) {
    if (!request.clip) return 0;
    // Finished voices may linger in the map, since queries test Running themselves; they are swept
    // only when more than 256 have gathered.
    if (voices_.size() > 256) Prune();
    const float volume = std::clamp(request.volume, 0.0f, 1.0f);
    Voice voice{
        request.clip->name(), request.source,  Now(), SecondsToTicks(request.clip->lengthPrecise()),
        request.loop,         request.oneShot, volume};
    // The record copies the names out of `voice`, so it must come before the move into the map
    // below.
    Add({AudioRecord::Kind::Play, voice.clip, voice.source, GameTime(), voice.oneShot, voice.loop,
         volume});
    VoiceId id = NextVoiceId();
    voices_.emplace(id, std::move(voice));
    return id;
}

void RecordingAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    const Voice& v = it->second;
    // Recorded before the erase, because `v` refers to the map entry. A voice already over is
    // removed without a record.
    if (Running(v))
        Add({AudioRecord::Kind::Stop, v.clip, v.source, GameTime(), v.oneShot, v.loop, v.volume});
    voices_.erase(it);
}

bool RecordingAudioBackend::IsPlaying(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && Running(it->second);
}

void RecordingAudioBackend::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void RecordingAudioBackend::StopAll() {
    // In start order, so the record reads the same on every run.
    std::vector<VoiceId> ids;
    // The ids are collected first because Stop erases from the map being walked; ids only grow, so
    // sorting them gives start order.
    for (const auto& entry : voices_) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (VoiceId id : ids) Stop(id);
}

size_t RecordingAudioBackend::PlayingCount() const {
    return std::count_if(voices_.begin(), voices_.end(),
                         [this](const auto& e) { return Running(e.second); });
}

float RecordingAudioBackend::VolumeOf(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && Running(it->second) ? it->second.volume : -1.0f;
}

}  // namespace engine
