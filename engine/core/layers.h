#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;

// The process-wide table of layer names (0-31). Layer 0 is "Default".
class LayerTable {
public:
    static void SetName(int layer, std::string_view name);
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static void Reset();
};

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Only(int layer) { return LayerMask(1u << layer); }
    // Unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
