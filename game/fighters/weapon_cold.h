#pragma once

#include <map>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "game/fighters/weapon_f.h"

namespace game {

// A blade or club: while a swing lasts it sweeps rays along its edge, late in every frame, from
// where each point was to where it is. An opposing shield stops a ray; a victim is hit once a
// swing.
class Weapon_Cold : public Weapon_F {
public:
    engine::LayerMask layer;
    std::vector<engine::Ref<engine::Transform>> Points;
    std::map<int, engine::Vector2> dic_lastPoints;
    std::map<int, engine::Ref<People>> hitEnemy;
    bool isAtk = false;

    void Init(People* father) override;
    void SetAtk(bool isAtk) override;
    void LateUpdate() override;

private:
    // One blade point's ray from where it was to where it is: opposing shields first, then, when
    // none stopped it, the victims it crosses.
    void Sweep(People& holder, const engine::Vector2& from, const engine::Vector2& to);
    // Whether `victim` may be hit by this swing; remembers it when so.
    bool Strike(const People& holder, People& victim);
};

}  // namespace game
