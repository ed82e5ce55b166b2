#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace engine {

// What a template said about one persistent listener, kept so the event can be written out again
// (cloning a live object) with its bindings.
struct PersistentCall {
    Ref<Object> target;
    std::string component;  // type name, empty for "the first component with that method"
    std::string method;
    Value argument;  // monostate: pass the event's own first argument, if the method takes one
};

using ListenerId = uint64_t;

// Multicast event. Persistent listeners (bound by templates) run first, then run-time listeners in
// the order they were added. Listeners may add or remove listeners while the event is raised:
// removals take effect at once, additions from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(Handler handler) { return Add(runtime_, std::move(handler)); }
    ListenerId AddPersistentListener(Handler handler) {
        return Add(persistent_, std::move(handler));
    }

    // Removes one listener (run-time or persistent) by the id its Add returned.
    bool RemoveListener(ListenerId id) { return Remove(runtime_, id) || Remove(persistent_, id); }

    // Removes every run-time listener; persistent ones stay.
    void RemoveAllListeners() {
        for (auto& l : runtime_) l.removed = true;
        for (auto& p : pending_)
            if (!p.persistent) p.listener.removed = true;
        Compact(runtime_);
    }

    std::vector<PersistentCall>& persistentCalls() { return persistentCalls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistentCalls_; }

    void RemoveAllPersistentListeners() {
        persistentCalls_.clear();
        for (auto& l : persistent_) l.removed = true;
        for (auto& p : pending_)
            if (p.persistent) p.listener.removed = true;
        Compact(persistent_);
    }

    size_t ListenerCount() const { return RuntimeListenerCount() + PersistentListenerCount(); }
    size_t RuntimeListenerCount() const { return Count(runtime_) + PendingCount(false); }
    size_t PersistentListenerCount() const { return Count(persistent_) + PendingCount(true); }

    void Invoke(Args... args) {
        ++depth_;
        Raise(persistent_, args...);
        Raise(runtime_, args...);
        if (--depth_ == 0) {
            Compact(persistent_);
            Compact(runtime_);
        }
    }

private:
    struct Listener {
        ListenerId id;
        Handler handler;
        bool removed = false;
    };
    struct PendingListener {
        bool persistent;
        Listener listener;
    };

    ListenerId Add(std::vector<Listener>& list, Handler handler) {
        ListenerId id = ++nextId_;
        if (depth_ > 0) {
            // Never grow a list while it is being walked: the running handler lives in it.
            pending_.push_back({&list == &persistent_, {id, std::move(handler)}});
        } else {
            list.push_back({id, std::move(handler)});
        }
        return id;
    }

    bool Remove(std::vector<Listener>& list, ListenerId id) {
        for (auto& l : list) {
            if (l.id == id && !l.removed) {
                l.removed = true;
                Compact(list);
                return true;
            }
        }
        for (auto& p : pending_) {
            if (p.listener.id == id && !p.listener.removed &&
                (&list == &persistent_) == p.persistent) {
                p.listener.removed = true;
                return true;
            }
        }
        return false;
    }

    void Raise(std::vector<Listener>& list, Args&... args) {
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            if (!list[i].removed) list[i].handler(args...);
        }
    }

    void Compact(std::vector<Listener>& list) {
        if (depth_ > 0) return;
        std::erase_if(list, [](const Listener& l) { return l.removed; });
        if (pending_.empty()) return;
        for (auto& p : pending_) {
            if (!p.listener.removed)
                (p.persistent ? persistent_ : runtime_).push_back(std::move(p.listener));
        }
        pending_.clear();
    }

    static size_t Count(const std::vector<Listener>& list) {
        size_t n = 0;
        for (const auto& l : list)
            if (!l.removed) ++n;
        return n;
    }

    size_t PendingCount(bool persistent) const {
        size_t n = 0;
        for (const auto& p : pending_)
            if (p.persistent == persistent && !p.listener.removed) ++n;
        return n;
    }

    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
    std::vector<PendingListener> pending_;
    std::vector<PersistentCall> persistentCalls_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
