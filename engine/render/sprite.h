#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/rect.h"
#include "engine/core/vector2.h"
#include "engine/render/texture.h"

namespace engine {

class FieldReader;
class FieldWriter;

// A region of a texture placed in the world: `rect` in texture pixels (top-left origin, as images
// are stored), `pivot` normalised within the rect with (0, 0) its bottom-left corner, and
// `pixelsPerUnit` texture pixels per world unit.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = {});

    // The whole image as one sprite. Null (error logged) for undecodable bytes.
    static std::shared_ptr<Sprite> FromPngBytes(std::span<const uint8_t> bytes,
                                                std::string name = {}, float pixelsPerUnit = 100.0f,
                                                const Vector2& pivot = {0.5f, 0.5f},
                                                std::string* error = nullptr);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          float pixelsPerUnit = 100.0f,
                                          const Vector2& pivot = {0.5f, 0.5f});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local-space corners (units, pivot at the origin): bottom-left and top-right.
    Vector2 localMin() const { return {-pivot_.x * size().x, -pivot_.y * size().y}; }
    Vector2 localMax() const { return localMin() + size(); }

    // Templates name sprites; the game sets how names become sprites (e.g. from its asset package).
    using Resolver = std::function<std::shared_ptr<Sprite>(const std::string&)>;
    static void SetResolver(Resolver resolver);
    // Null, with an Error log naming the sprite, when nothing resolves it.
    static std::shared_ptr<Sprite> Resolve(const std::string& name);
    // The name a template would use for `sprite` (remembered so clones find the same sprite).
    static std::string NameForTemplate(const std::shared_ptr<Sprite>& sprite);

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

// Template codec for sprite fields: a sprite is written as its name (null for none).
bool ReadField(const nlohmann::json& j, std::shared_ptr<Sprite>& out, FieldReader& reader,
               std::string& error);
nlohmann::json WriteField(const std::shared_ptr<Sprite>& value, FieldWriter& writer);

}  // namespace engine
