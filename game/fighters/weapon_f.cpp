/*
 * Holds what the weapons share: the firing of one projectile and the test whether a creature
 * bleeds. Shoot makes the projectile from its template at the muzzle, then hands it the holder's
 * power and side, so father must be set beforehand. Init and SetAtk do nothing here, so a weapon
 * class has to override Init to store its holder.
 */
#include "game/fighters/weapon_f.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/core/game_const.h"
#include "game/core/resource_manager.h"
#include "game/fighters/people.h"
#include "game/fighters/shell.h"

namespace game {

void Weapon_F::Init(People*) {}

void Weapon_F::SetAtk(bool) {}

// typeid gives the runtime class, and only an exact name match in the list counts.
bool Weapon_F::Bleeds(const People& creature) {
    const std::string name = engine::ComponentRegistry::NameOf(typeid(creature));
    return std::find(GameConst::kNoBloodClasses.begin(), GameConst::kNoBloodClasses.end(),
                     std::string_view(name)) == GameConst::kNoBloodClasses.end();
}

void Weapon_F::Shoot(engine::ParticleSystem* flash, const engine::Transform* muzzle,
                     const std::string& shell) {
    People* holder = father.get();
    if (!holder || !holder->weaponConfig) return;
    if (flash) flash->Play();
    const engine::Transform* from = muzzle ? muzzle : transform();
    ResourceManager* resources = ResourceManager::Instance();
    // An empty name or an absent resource manager ends in the same error as a failed load; the
    // flash has been started by then.
    auto tpl = resources && !shell.empty() ? resources->LoadRes<engine::Template>(shell) : nullptr;
    if (!tpl) {
        engine::Log::Error("weapon '" + gameObject()->name() + "': no projectile template '" +
                           shell + "'");
        return;
    }
    engine::Ref<engine::GameObject> made =
        scene()->Instantiate(*tpl, from->position(), from->rotation());
    Shell* projectile = made ? made->GetComponent<Shell>() : nullptr;
    if (!projectile) {
        engine::Log::Error("projectile template '" + shell + "' has no Shell on its root");
        // Every shot would leave one more of them behind.
        if (made) scene()->Destroy(made.get());
        return;
    }
    projectile->Init(holder->weaponConfig->Power, holder->from);
}

}  // namespace game
