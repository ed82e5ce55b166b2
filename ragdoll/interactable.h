#pragma once

namespace engine {
class GameObject;
}

namespace ragdoll {

// An item a ragdoll can hold and use (a sword swings, a rifle fires).
class IInteractable {
public:
    virtual ~IInteractable() = default;
    // `parent` is the carrier's body object: the one pushed by a swing or a recoil.
    virtual void interact(engine::GameObject* parent) = 0;
};

}  // namespace ragdoll
