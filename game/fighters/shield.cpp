/*
 * Gives a shield its life from the catalogue, wears it down hit by hit, and on the breaking hit
 * clears the holder's shield state and destroys the object.
 */
#include "game/fighters/shield.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/game_const.h"
#include "game/core/game_set.h"
#include "game/fighters/people.h"

namespace game {

void Shield::Init(People* father, const std::string& id, game::From from) {
    this->father.Reset(father);
    this->from = from;
    const Matter* matter = GameSet::instance().matter.get();
    const ShieldConfig* config = matter ? matter->GetShield(id) : nullptr;
    // Holder and side are already set here, but life keeps its old value, 0 by default, so the
    // next hit of 0 or more would break the shield.
    if (!config) {
        engine::Log::Error("shield '" + gameObject()->name() + "': no shield record '" + id +
                           "' in the catalogue");
        return;
    }
    life = config->life;
}

void Shield::HitMe(int power) {
    // A broken shield is on its way out: later hits in the same frame find nothing to break.
    if (broken_) return;
    // With life 10, a hit of 4 leaves 6; a following hit of 6 is not below that and breaks the
    // shield.
    if (power < life) {
        life -= power;
        return;
    }
    life = 0;
    Broken();
}

void Shield::Broken() {
    if (broken_) return;
    // Raised before the holder is told, so a call back into HitMe or Broken from there returns at
    // once.
    broken_ = true;
    if (People* holder = father.get()) holder->SetShieldState(std::string(GameConst::kBlank));
    scene()->Destroy(gameObject());
}

void Shield::SetLookFor(LookForword) {}

}  // namespace game
