#pragma once

#include <mutex>
#include <utility>

namespace publisher {

// One pending callback of the game. Written on the main thread, read there or on the native
// callback thread, so every access holds the slot's lock; the callback itself always runs outside
// it.
template <class F>
class CallbackSlot {
public:
    void Set(F callback) {
        std::lock_guard lock(mutex_);
        callback_ = std::move(callback);
    }
    // Empties the slot and hands back what it held, in one step: a callback that registers a
    // replacement while it runs keeps the replacement.
    F Take() {
        std::lock_guard lock(mutex_);
        F taken = std::move(callback_);
        callback_ = nullptr;
        return taken;
    }
    // A copy, leaving the slot as it is.
    F Get() const {
        std::lock_guard lock(mutex_);
        return callback_;
    }
    bool HasValue() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(callback_);
    }
    void Clear() { Set(nullptr); }

private:
    mutable std::mutex mutex_;
    F callback_;
};

}  // namespace publisher
