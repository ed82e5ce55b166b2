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
};

}  // namespace game
