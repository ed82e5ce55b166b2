#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace engine {

class Component;

// Waits a routine can co_await.
struct NextFrame {};
struct Seconds {  // scaled game time; resumes on a later frame even for 0
    double seconds = 0;
};
struct RealSeconds {  // unscaled time; also resumes on a later frame
    double seconds = 0;
};
struct FixedStep {};  // resumes after the next fixed step's physics
struct Frames {       // resumes `count` frames later (at least one)
    int count = 1;
};
struct WaitUntil {  // checked once a frame from the next frame on
    std::function<bool()> condition;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, FixedStep, Frames, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;  // frame in which the wait began
    Ticks due = 0;      // clock ticks for time waits, a frame count for Frames
    std::function<bool()> until;
};

// The return type of a routine: `engine::Routine Walk() { co_await engine::Seconds{1}; }`.
// Routines are started by a component (Component::StartRoutine) and die with it.
class Routine {
public:
    struct promise_type {
        WaitState wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(Seconds wait);
        Awaiter await_transform(RealSeconds wait);
        Awaiter await_transform(FixedStep);
        Awaiter await_transform(Frames wait);
        Awaiter await_transform(WaitUntil wait);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

using RoutineId = uint64_t;

// Runs the routines of one scene in start order.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine synchronously up to its first wait. Returns 0 when it already finished.
    RoutineId Start(const Component* host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    void StopEverything();
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Resumes routines waiting on frames, seconds or conditions that are due.
    void ResumeFrame(const Clock& clock);
    // Resumes routines waiting for a fixed step.
    void ResumeFixed(const Clock& clock);

private:
    struct Slot {
        RoutineId id;
        Routine::Handle handle;
        const Component* host;
        bool running = false;
        bool finished = false;
    };

    void Resume(size_t index);
    void Kill(Slot& slot);
    void Compact();
    static bool IsDue(const WaitState& wait, const Clock& clock);
    static bool HostLeaving(const Slot& slot);

    std::vector<Slot> slots_;
    RoutineId nextId_ = 0;
    int resuming_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
