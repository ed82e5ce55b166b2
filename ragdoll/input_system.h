#pragma once

namespace ragdoll {

// Every input-reading component of the kit reads input either by polling keys and axes each frame
// or through input-action callbacks; this chooses between the two.
class IInputSystem {
public:
    virtual ~IInputSystem() = default;
    // True while the implementer takes input-action callbacks.
    virtual bool UseNewInputSystem() = 0;
    virtual void SetUseNewInputSystem(bool useNewInputSystem) = 0;
};

}  // namespace ragdoll
