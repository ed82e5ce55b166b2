#include "engine/core/layers.h"

namespace engine {

namespace {

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

void LayerTable::SetName(int layer, std::string_view name) {
    if (layer >= 0 && layer < kLayerCount) Names()[layer] = std::string(name);
}

const std::string& LayerTable::Name(int layer) {
    static const std::string none;
    return (layer >= 0 && layer < kLayerCount) ? Names()[layer] : none;
}

int LayerTable::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

void LayerTable::Reset() {
    for (auto& n : Names()) n.clear();
    Names()[0] = "Default";
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto name : names) {
        int layer = LayerTable::NameToLayer(name);
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
