/*
 * Plays one-shot sounds by name, and in Awake makes itself reachable through GameSet and its
 * object survive scene loads.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"

namespace game {

void AudioManager::Awake() {
    scene()->DontDestroyOnLoad(gameObject());
    GameSet::instance().audioManager.Reset(this);
}

// Does nothing if there is no ResourceManager, the clip does not load or `source` is empty.
void AudioManager::PlayAudio(const std::string& clip) {
    ResourceManager* resources = ResourceManager::Instance();
    auto sound = resources ? resources->LoadRes<engine::AudioClip>(clip) : nullptr;
    if (engine::AudioSource* player = source.get(); player && sound) player->PlayOneShot(sound);
}

}  // namespace game
