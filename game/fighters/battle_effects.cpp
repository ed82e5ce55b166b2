/*
 * Makes effect objects from templates looked up by name and plays sounds by clip name. Both spawn
 * paths share one loader, and a missing name, manager or template ends in a null result or
 * silence, so callers test the returned reference before using it.
 */
#include "game/fighters/battle_effects.h"

#include "engine/core/template.h"
#include "game/core/audio_manager.h"
#include "game/core/game_set.h"
#include "game/core/resource_manager.h"

namespace game {

namespace {

std::shared_ptr<engine::Template> LoadTemplate(const std::string& name) {
    // An empty name stops here and never reaches the resource manager.
    if (name.empty()) return nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? resources->LoadRes<engine::Template>(name) : nullptr;
}

}  // namespace

engine::Ref<engine::GameObject> BattleEffects::Spawn(engine::Scene& scene, const std::string& name,
                                                     const engine::Vector3& position) {
    auto tpl = LoadTemplate(name);
    if (!tpl) return {};
    return scene.Instantiate(*tpl, position, engine::Quaternion::Identity());
}

engine::Ref<engine::GameObject> BattleEffects::SpawnChild(engine::Scene& scene,
                                                          const std::string& name,
                                                          engine::Transform* parent) {
    auto tpl = LoadTemplate(name);
    if (!tpl) return {};
    engine::Ref<engine::GameObject> made = scene.Instantiate(*tpl, parent);
    // The new child is moved onto its parent's origin, replacing whatever local position it was
    // made with.
    if (made) made->transform()->SetLocalPosition(engine::Vector3());
    return made;
}

void BattleEffects::PlaySound(const std::string& clip) {
    if (clip.empty()) return;
    if (AudioManager* audio = GameSet::instance().audioManager.get()) audio->PlayAudio(clip);
}

}  // namespace game
