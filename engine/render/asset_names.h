#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_excerpt.h"
#include "engine/core/log.h"

namespace engine {

// Name <-> shared asset for template fields that name an asset (sprites, meshes). Templates name
// assets; the game installs a resolver that loads them. Assets written out by a clone are
// remembered weakly under their name (an unnamed one gets a generated "@kind:N" name), so a copy
// finds the very same asset even when no resolver knows it.
template <class T>
class AssetNames {
public:
    using Resolver = std::function<std::shared_ptr<T>(const std::string&)>;

    explicit AssetNames(const char* kind) : kind_(kind) {}

    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

    // Live remembered assets first, then the resolver. A miss logs an error naming the asset.
    std::shared_ptr<T> Resolve(const std::string& name) {
        if (auto it = live_.find(name); it != live_.end()) {
            if (auto found = it->second.lock()) return found;
            live_.erase(it);
        }
        std::shared_ptr<T> found = resolver_ ? resolver_(name) : nullptr;
        if (!found) Log::Error(Str(kind_, " '", name, "' not found"));
        return found;
    }

    // The name under which `asset` can be resolved again; remembers it while it lives.
    std::string NameFor(const std::shared_ptr<T>& asset, const std::string& ownName) {
        std::string name = ownName.empty() ? Str("@", kind_, ":", ++counter_) : ownName;
        live_[name] = asset;
        // Every clone of an object holding a made-up asset (a cut mesh) adds a name, and most of
        // those assets die soon after; sweep them whenever the table has doubled since the last
        // sweep, so it stays as large as the live assets at little cost per name.
        if (live_.size() >= sweepAt_) {
            std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
            sweepAt_ = std::max<size_t>(kFirstSweep, live_.size() * 2);
        }
        return name;
    }

    // Names remembered, live or not yet swept.
    size_t rememberedCount() const { return live_.size(); }

private:
    const char* kind_;
    Resolver resolver_;
    std::map<std::string, std::weak_ptr<T>> live_;
    uint64_t counter_ = 0;
    static constexpr size_t kFirstSweep = 64;
    size_t sweepAt_ = kFirstSweep;
};

// Template codec for a field naming an asset of type T (T::Resolve, T::NameForTemplate): null for
// none; a missing asset is logged by name and leaves the field empty, so the object still loads.
template <class T>
bool ReadNamedAsset(const nlohmann::json& j, std::shared_ptr<T>& out, const char* kind,
                    std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        error = Str("expected a ", kind, " name, got ", JsonExcerpt(j));
        return false;
    }
    out = T::Resolve(j.get<std::string>());
    return true;
}

template <class T>
nlohmann::json WriteNamedAsset(const std::shared_ptr<T>& value) {
    if (!value) return nullptr;
    return T::NameForTemplate(value);
}

}  // namespace engine
