#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A weak handle to a scene object or component. It tests as null once its target has been destroyed
// for good; until the end of the frame in which Destroy was called the target stays readable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {
        Reset(static_cast<T*>(other.get()));
    }

    T* get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* target = nullptr) {
        target_ = target;
        if (!target) {
            life_.reset();
            return;
        }
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<const Object*>(target);
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        life_ = object ? object->Life() : nullptr;
        if (!life_) target_ = nullptr;
    }

    // Casts to a related type; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<LifeToken> life_;
    T* target_ = nullptr;
};

}  // namespace engine
