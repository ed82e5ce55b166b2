#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "publisher/callback_slot.h"
#include "publisher/kit_texts.h"
#include "publisher/loom.h"

namespace publisher {

enum class SlotAfterDelivery { Emptied, Kept };

// Queues the delivery of a slot's callback to the main thread. The slot is read when the action
// runs, not now; `args` are captured now (an ad's reward flag as it arrived).
template <class F, class... A>
void QueueSlotDelivery(CallbackSlot<F>& slot, SlotAfterDelivery after, A... args) {
    Loom::QueueOnMainThread(
        [&slot, after, args...](const std::any&) {
            F callback = after == SlotAfterDelivery::Emptied ? slot.Take() : slot.Get();
            if (callback) callback(args...);
        },
        std::string(KitTexts::kBlank));
}

// Runs a game callback on the native thread; a failure is logged instead of reaching the native
// caller.
template <class F, class... A>
void RunOnNativeThread(const F& callback, A&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<A>(args)...);
    } catch (const std::exception& error) {
        engine::Log::Error(
            engine::Str("publisher kit: native-thread callback failed: ", error.what()));
    } catch (...) {
        engine::Log::Error(
            "publisher kit: native-thread callback failed with an unknown exception");
    }
}

// Runs a slot's callback here, on the calling (native) thread, emptying the slot first.
template <class F, class... A>
void DeliverDirect(CallbackSlot<F>& slot, A&&... args) {
    RunOnNativeThread(slot.Take(), std::forward<A>(args)...);
}

}  // namespace publisher
