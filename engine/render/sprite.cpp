/*
 * Builds sprites from textures and links them to names. Both factories cover the whole image and
 * end in the constructor, which fills in usable defaults; the name functions and the template
 * codec pass their work to the shared asset-name helpers.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/asset_names.h"

namespace engine {

namespace {
AssetNames<Sprite>& Names() {
    // Built on first use, so it exists whenever the first resolver is set.
    static AssetNames<Sprite> names("sprite");
    return names;
}
}  // namespace

// A pixelsPerUnit of zero or less becomes 100, which keeps the divisions in size() valid. A null
// texture becomes the white one, so texture() can be dereferenced.
Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      name_(std::move(name)) {
    if (!texture_) texture_ = Texture::White();
}

std::shared_ptr<Sprite> Sprite::FromPngBytes(std::span<const uint8_t> bytes, std::string name,
                                             float pixelsPerUnit, const Vector2& pivot,
                                             std::string* error) {
    auto texture = Texture::FromPngBytes(bytes, name, error);
    if (!texture) return nullptr;
    // The rect spans all pixels: a 200 x 100 image at 100 pixels per unit is 2 x 1 world units.
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<Sprite>(std::move(texture), whole, pivot, pixelsPerUnit,
                                    std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                       const Vector2& pivot) {
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The name is copied out before the texture pointer is moved away below.
    std::string name = texture->name();
    return std::make_shared<Sprite>(std::move(texture), whole, pivot, pixelsPerUnit,
                                    std::move(name));
}

void Sprite::SetResolver(Resolver resolver) {
    Names().SetResolver(std::move(resolver));
}

std::shared_ptr<Sprite> Sprite::Resolve(const std::string& name) {
    return Names().Resolve(name);
}

std::string Sprite::NameForTemplate(const std::shared_ptr<Sprite>& sprite) {
    return Names().NameFor(sprite, sprite->name());
}

bool ReadField(const nlohmann::json& j, std::shared_ptr<Sprite>& out, FieldReader&,
               std::string& error) {
    return ReadNamedAsset(j, out, "sprite", error);
}

nlohmann::json WriteField(const std::shared_ptr<Sprite>& value, FieldWriter&) {
    return WriteNamedAsset(value);
}

}  // namespace engine
