#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; `alive` drops to false when the object is destroyed
// for good (at the end of the frame in which Destroy was called).
struct LifeToken {
    Object* object = nullptr;
    bool alive = true;
};

// Base of everything that lives in a scene (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return instanceId_; }
    // False once the object has been destroyed for good.
    bool IsAlive() const { return life_->alive; }
    // True between Destroy and the end of the frame, while the object is still readable.
    bool IsDestroying() const { return destroying_; }

    virtual const std::string& Name() const = 0;

    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Looks up a live object by instance id (used when cloning references that point outside the
    // cloned tree). Null when no such object lives.
    static Object* FindByInstanceId(uint64_t id);

protected:
    friend class Scene;
    void MarkDestroying() { destroying_ = true; }
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instanceId_;
    bool destroying_ = false;
    bool queuedForDestroy_ = false;
};

}  // namespace engine
