/*
 * Turns co_await into polling: each await_transform stores a WaitState in the promise, stamped
 * from Time::Current(), and the routine suspends. ResumeFrame and ResumeFixed then walk the slots
 * in start order and resume those whose wait is over. Start takes the coroutine frame out of the
 * Routine, so from then on the slot owns it and Kill destroys it. A running routine may start or
 * stop others, or itself, so removal has two stages: Kill marks the slot finished, and Compact
 * erases it once no routine is being resumed.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. The exception ends here: the routine goes on to its
        // final suspend, where Resume finds it done and destroys it, so the other routines keep
        // running.
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("routine ended by an exception: ", e.what()));
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    const Clock& c = Time::Current();
    wait = {WaitKind::NextFrame, c.frameCount, 0, nullptr};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds w) {
    const Clock& c = Time::Current();
    // The due time is absolute and on the scaled clock, so the wait stretches when game time slows
    // down.
    wait = {WaitKind::Seconds, c.frameCount, AddTicks(c.timeTicks, SecondsToTicks(w.seconds)),
            nullptr};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RealSeconds w) {
    const Clock& c = Time::Current();
    wait = {WaitKind::RealSeconds, c.frameCount,
            AddTicks(c.unscaledTicks, SecondsToTicks(w.seconds)), nullptr};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(FixedStep) {
    const Clock& c = Time::Current();
    // due holds the step time at which the wait began; ResumeFixed looks for a later one.
    wait = {WaitKind::FixedStep, c.frameCount, c.fixedTicks, nullptr};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Frames w) {
    const Clock& c = Time::Current();
    // due is a number of frames here, not a time: Frames{3} awaited in frame 10 stores 3 and comes
    // due in frame 13.
    wait = {WaitKind::Frames, c.frameCount, static_cast<Ticks>(w.count < 1 ? 1 : w.count), nullptr};
    return {};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    const Clock& c = Time::Current();
    wait = {WaitKind::Until, c.frameCount, 0, std::move(w.condition)};
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(const Component* host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing is running.
    RoutineId id = ++nextId_;
    slots_.push_back({id, handle, host});
    // The slot is in the list before the first resume, so the routine can already be stopped by id
    // or host during its first stretch.
    Resume(slots_.size() - 1);
    Compact();
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Resume(size_t index) {
    slots_[index].running = true;
    Routine::Handle handle = slots_[index].handle;
    // A counter, not a flag, because a resumed routine may call Start and nest another Resume.
    // Compact stays off until the outermost one returns; erasing earlier would shift the slot that
    // index refers to.
    ++resuming_;
    handle.resume();
    --resuming_;
    // The vector may have grown while the routine ran: index again.
    Slot& slot = slots_[index];
    slot.running = false;
    // A routine that ran to its end stays suspended at its final point, so its frame must be
    // destroyed here. This also completes a stop that was requested while it ran.
    if (handle.done() || slot.finished) Kill(slot);
}

void RoutineScheduler::Kill(Slot& slot) {
    if (slot.running) {
        // Destroying a frame that is executing is undefined: finish it once it suspends.
        slot.finished = true;
        return;
    }
    if (slot.handle) {
        slot.handle.destroy();
        slot.handle = {};
    }
    slot.finished = true;
    needsCompact_ = true;
}

void RoutineScheduler::Compact() {
    if (resuming_ > 0 || !needsCompact_) return;
    std::erase_if(slots_, [](const Slot& s) { return s.finished && !s.handle; });
    needsCompact_ = false;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& slot : slots_)
        if (slot.id == id && !slot.finished) Kill(slot);
    Compact();
}

void RoutineScheduler::StopAll(const Component* host) {
    for (auto& slot : slots_)
        if (slot.host == host && !slot.finished) Kill(slot);
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& slot : slots_)
        if (!slot.finished) Kill(slot);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& slot : slots_)
        if (slot.id == id) return !slot.finished;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& slot : slots_)
        if (!slot.finished) ++n;
    return n;
}

bool RoutineScheduler::HostLeaving(const Slot& slot) {
    // Stopped for good when the host goes at the end of the frame; until then it just waits.
    return slot.host && slot.host->IsBeingDestroyed();
}

bool RoutineScheduler::IsDue(const WaitState& wait, const Clock& clock) {
    // No wait ends in the frame it began. Without this, Seconds{0} awaited during Update would be
    // resumed by ResumeFrame in the same frame.
    if (clock.frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return clock.timeTicks >= wait.due;
        case WaitKind::RealSeconds:
            return clock.unscaledTicks >= wait.due;
        case WaitKind::Frames:
            return clock.frameCount - wait.frame >= wait.due;
        case WaitKind::Until:
            // An empty condition counts as met.
            return !wait.until || wait.until();
        case WaitKind::FixedStep:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame(const Clock& clock) {
    // Routines started by the ones resumed below have already run their first stretch in Start, so
    // they are left for a later call.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (slot.finished || slot.running || HostLeaving(slot)) continue;
        const WaitState& wait = slot.handle.promise().wait;
        if (wait.kind == WaitKind::FixedStep || !IsDue(wait, clock)) continue;
        // slot and wait may dangle after this call, since the routine can grow slots_.
        Resume(i);
    }
    Compact();
}

void RoutineScheduler::ResumeFixed(const Clock& clock) {
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (slot.finished || slot.running || HostLeaving(slot)) continue;
        const WaitState& wait = slot.handle.promise().wait;
        // A routine that began waiting inside this very step waits for the next one.
        if (wait.kind != WaitKind::FixedStep || clock.fixedTicks <= wait.due) continue;
        Resume(i);
    }
    Compact();
}

}  // namespace engine
