#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1 };

// An image in main memory (32-bit ARGB) with a lazily made device copy for the renderer that draws
// it. Shared by sprites (std::shared_ptr); never owned by a scene.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG bytes (asset packages hand over bytes, not files). Null with `error` set on
    // damaged or non-PNG data.
    static std::shared_ptr<Texture> FromPngBytes(std::span<const uint8_t> bytes,
                                                 std::string name = {},
                                                 std::string* error = nullptr);
    // Takes ownership of `surface` (converted to ARGB8888 when needed).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
    // Row-major RGBA bytes, top row first.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                               std::string name = {});
    static std::shared_ptr<Texture> Solid(int width, int height, const Color& color,
                                          std::string name = {});
    // A shared 1x1 white texture (untextured quads, particles).
    static const std::shared_ptr<Texture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);
    // Reads a pixel (top-left origin); transparent outside the image.
    Color GetPixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }

    // The device texture for `renderer`, made on first use per renderer. `rendererSerial` tells
    // renderers apart even when SDL reuses an address.
    SDL_Texture* DeviceTexture(SDL_Renderer* renderer, uint64_t rendererSerial) const;

private:
    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_;
    std::string name_;
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Bilinear;
    mutable SDL_Texture* device_ = nullptr;
    mutable uint64_t deviceSerial_ = 0;
};

// Which renderers are alive, so textures never free a device copy that died with its renderer.
class RendererSerials {
public:
    static uint64_t Open();
    static void Close(uint64_t serial);
    static bool IsOpen(uint64_t serial);
};

}  // namespace engine
