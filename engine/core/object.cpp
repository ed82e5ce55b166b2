/*
 * Gives each object a unique id and a registry entry for its lifetime, plus a shared token that
 * can outlast it.
 */
#include "engine/core/object.h"

#include <unordered_map>

namespace engine {

namespace {

// Objects are created and destroyed on the main thread only.
std::unordered_map<uint64_t, Object*>& Registry() {
    static std::unordered_map<uint64_t, Object*> registry;
    return registry;
}

uint64_t nextInstanceId = 1;

}  // namespace

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(nextInstanceId++) {
    life_->object = this;
    Registry().emplace(instanceId_, this);
}

Object::~Object() {
    // Holders of the token may outlive this object, so they must find it dead and its pointer
    // null.
    life_->alive = false;
    life_->object = nullptr;
    Registry().erase(instanceId_);
}

Object* Object::FindByInstanceId(uint64_t id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
