#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0;
};

struct MaterialColor {
    std::string name;
    Color value;
};

// An extra sprite drawn over the base sprite with the same placement. It shows while `keyword` is
// enabled (always when empty); a named `floatProperty` scales its alpha (clamped to 0..1; a float
// that was never set counts as 1).
struct MaterialOverlay {
    std::shared_ptr<Sprite> sprite;
    std::string keyword;
    std::string floatProperty;
    Color color;
};

// Per-renderer drawing properties: named floats and colours, enabled keywords, and the overlays
// they select. The colour property named `colorProperty` tints the whole drawing (base and
// overlays).
class Material {
public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    // White when unset.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // The tint of the colour property (white when unset).
    Color tint() const { return GetColor(colorProperty); }
    // Alpha of an overlay now; 0 when it is hidden.
    float OverlayAlpha(const MaterialOverlay& overlay) const;

    // Serialised state (template record "Material").
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<std::string> keywords;
    std::vector<MaterialOverlay> overlays;
    std::string colorProperty = "_Color";
};

}  // namespace engine
