/*
 * Keeps one table of classes behind one mutex. Entries are shared pointers to const classes, so
 * the lock covers only the table and not the calls made on a class that was found. Classes leaving
 * the table are released after the lock is dropped.
 */
#include "engine/native/native_class_registry.h"

#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

// std::less<> lets find take a string_view without building a std::string.
struct RegistryState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const NativeClass>, std::less<>> classes;
};

// Built on first use, which C++ makes thread-safe, so static initializers elsewhere can already
// register classes.
RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

void NativeClassRegistry::Register(NativeClass nativeClass) {
    auto shared = std::make_shared<const NativeClass>(std::move(nativeClass));
    std::shared_ptr<const NativeClass> replaced;
    {
        std::lock_guard lock(State().mutex);
        // A new name gets an empty slot here, which leaves `replaced` null.
        auto& slot = State().classes[shared->Name()];
        replaced = std::move(slot);
        slot = std::move(shared);
    }
    // `replaced` is released here, outside the lock: its handlers may own objects whose
    // destructors call back into the registry.
}

bool NativeClassRegistry::Unregister(std::string_view name) {
    // Declared before the lock so that it is destroyed after it: the mutex is not recursive, and a
    // destructor calling back into the registry would deadlock.
    std::shared_ptr<const NativeClass> removed;
    std::lock_guard lock(State().mutex);
    auto found = State().classes.find(name);
    if (found == State().classes.end()) return false;
    removed = std::move(found->second);
    State().classes.erase(found);
    return true;
}

std::shared_ptr<const NativeClass> NativeClassRegistry::Find(std::string_view name) {
    std::lock_guard lock(State().mutex);
    auto found = State().classes.find(name);
    // The pointer is copied while the lock is held, so the caller's share exists before another
    // thread can erase the entry.
    return found == State().classes.end() ? nullptr : found->second;
}

}  // namespace engine
