#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighters/boom.h"

namespace game {

class People;

// A strap-on bomb: lying free it attaches to the first fighter of its side without one that comes
// within TriggerRange; attached, it explodes when its wearer reaches opponents, and its blast
// spares no fighter, its wearer included.
class Boom_OnBody : public Boom {
public:
    engine::Ref<engine::SpriteRenderer> sp;
    engine::Ref<engine::Transform> allLightNode;
    bool isFree = true;
    // The bomb's own rigid body, fetched when the object is created.
    engine::Ref<engine::Rigidbody2D> rg;

    void Awake() override;
    void FixedUpdate() override;
    void BoomSelf() override;
    virtual void SetLookFor(LookForword lookFor);
    // Straps the bomb to `people`'s torso.
    virtual void SetPeople(People* people);
};

}  // namespace game
