/*
 * Keeps a renderer's named floats, colours and keywords in lists that are searched linearly, and
 * derives from them how strongly an overlay shows. Setting a name that is already present replaces
 * its value in place.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

namespace {
// Gives an iterator to the first entry with this name, or end() when there is none. Taking List as
// a template parameter lets const and non-const lists share it.
template <class List>
auto FindNamed(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
}
template <class List, class V>
void SetNamed(List& list, std::string_view name, const V& value) {
    auto it = FindNamed(list, name);
    if (it != list.end()) {
        it->value = value;
    } else {
        list.push_back({std::string(name), value});
    }
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    SetNamed(floats, name, value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = FindNamed(floats, name);
    // An unset float also reads as 0; HasFloat tells the two apart.
    return it == floats.end() ? 0.0f : it->value;
}

bool Material::HasFloat(std::string_view name) const {
    return FindNamed(floats, name) != floats.end();
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetNamed(colors, name, value);
}

Color Material::GetColor(std::string_view name) const {
    auto it = FindNamed(colors, name);
    return it == colors.end() ? Color::White() : it->value;
}

bool Material::HasColor(std::string_view name) const {
    return FindNamed(colors, name) != colors.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every copy, including duplicates put into the public list directly.
    std::erase(keywords, std::string(keyword));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

float Material::OverlayAlpha(const MaterialOverlay& overlay) const {
    if (!overlay.sprite) return 0.0f;
    if (!overlay.keyword.empty() && !IsKeywordEnabled(overlay.keyword)) return 0.0f;
    // An unset property is caught here because GetFloat would return 0 and hide the overlay. A
    // stored 1.7 ends up as 1 and -0.2 as 0.
    if (overlay.floatProperty.empty() || !HasFloat(overlay.floatProperty)) return 1.0f;
    return Mathf::Clamp01(GetFloat(overlay.floatProperty));
}

}  // namespace engine
