/*
 * Builds images as ARGB8888 surfaces in main memory and uploads them to a renderer when they are
 * first drawn. The factories hand a finished surface to the private constructor, and the
 * destructor frees it. DeviceTexture keeps one device copy tagged with a renderer serial. SDL
 * destroys a renderer's textures along with it, so the copy is touched only while RendererSerials
 * still lists that serial, and a serial has to be closed when its renderer goes.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

#include "engine/core/log.h"
#include "engine/render/sdl_video.h"

namespace engine {

namespace {

std::set<uint64_t>& OpenSerials() {
    static std::set<uint64_t> serials;
    return serials;
}

// Takes over the surface: returns it unchanged, or frees it and returns a converted copy. Null
// gives null, and a failed conversion gives null with the source already freed, so callers must
// not use the argument afterwards.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

// Serials start at 1 and are not reused, so the initial deviceSerial_ of 0 matches no open
// renderer.
uint64_t RendererSerials::Open() {
    static uint64_t next = 0;
    uint64_t serial = ++next;
    OpenSerials().insert(serial);
    return serial;
}

void RendererSerials::Close(uint64_t serial) {
    OpenSerials().erase(serial);
}

bool RendererSerials::IsOpen(uint64_t serial) {
    return OpenSerials().count(serial) != 0;
}

// Needs a non-null surface, since it reads the size from it; the factories check for null first.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), width_(surface->w), height_(surface->h) {}

Texture::~Texture() {
    if (device_ && RendererSerials::IsOpen(deviceSerial_)) SDL_DestroyTexture(device_);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromPngBytes(std::span<const uint8_t> bytes, std::string name,
                                               std::string* error) {
    // Reads `name` by reference, so `name` may be moved from only after the last possible failure.
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture> {
        std::string message = "image '" + name + "' could not be decoded: " + why;
        if (error) *error = message;
        Log::Error(message);
        return nullptr;
    };
    if (bytes.empty()) return fail("no data");
    if (!SdlVideo::EnsureImage()) return fail("no PNG support");
    // The stream reads straight from `bytes` without copying, so they must stay alive until
    // decoding ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // The PNG loader alone: outside bytes never pick another decoder.
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (!surface) return fail(IMG_GetError());
    surface = ToArgb(surface);
    if (!surface) return fail(SDL_GetError());
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    surface = ToArgb(surface);
    if (!surface) return nullptr;
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba,
                                             std::string name) {
    // A 2x3 image needs 2 * 3 * 4 = 24 bytes; a longer buffer is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, because SDL may pad them beyond width * 4 bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The source has no padding: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
            // 36.
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            row[x] = SDL_MapRGBA(surface->format, p[0], p[1], p[2], p[3]);
        }
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& color,
                                        std::string name) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto b = color.ToBytes();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, b[0], b[1], b[2], b[3]));
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

const std::shared_ptr<Texture>& Texture::White() {
    // Made on the first call and then shared, so a filter mode set on it applies to everyone who
    // draws with it.
    static const std::shared_ptr<Texture> white = Solid(1, 1, Color::White(), "white");
    return white;
}

void Texture::SetFilterMode(FilterMode mode) {
    filter_ = mode;
    // An existing device copy is updated at once; otherwise DeviceTexture applies filter_ when it
    // uploads.
    if (device_ && RendererSerials::IsOpen(deviceSerial_))
        SDL_SetTextureScaleMode(
            device_, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    uint8_t r, g, b, a;
    SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

SDL_Texture* Texture::DeviceTexture(SDL_Renderer* renderer, uint64_t rendererSerial) const {
    // Only one copy is kept, so drawing with two live renderers in turn uploads the image again at
    // each switch.
    if (device_ && deviceSerial_ == rendererSerial) return device_;
    if (device_ && RendererSerials::IsOpen(deviceSerial_)) SDL_DestroyTexture(device_);
    device_ = SDL_CreateTextureFromSurface(renderer, surface_);
    deviceSerial_ = rendererSerial;
    // device_ stays null after a failure, so the next call tries the upload again.
    if (!device_) {
        Log::Error(Str("texture '", name_, "' could not be uploaded: ", SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        device_, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return device_;
}

}  // namespace engine
