/*
 * Looks up set text by content and layout, renders it on a miss and ages entries by a frame
 * counter that Get stamps and EndFrame advances.
 */
#include "engine/render/text_cache.h"

#include "engine/render/font_library.h"

namespace engine {

std::shared_ptr<Texture> TextCache::Get(std::string_view text, int pixelSize, int wrapWidth,
                                        HorizontalAlign align) {
    if (text.empty()) return nullptr;
    // Alignment only matters for several lines.
    const bool multiline = wrapWidth > 0 || text.find('\n') != std::string_view::npos;
    Key key{std::string(text), pixelSize, wrapWidth, multiline ? static_cast<int>(align) : 0};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        SDL_Surface* surface = FontLibrary::Render(text, pixelSize, wrapWidth, align);
        std::shared_ptr<Texture> texture =
            surface ? Texture::FromSurface(surface, "text") : nullptr;
        // A failed render is stored as a null texture too, so it is not retried while the text
        // keeps being asked for.
        it = entries_.emplace(std::move(key), Entry{std::move(texture), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextCache::EndFrame(int keepFrames) {
    ++frame_;
    std::erase_if(entries_, [&](const auto& e) {
        // With keepFrames 90, an entry last used in frame 10 stays through frame 100 and goes when
        // frame_ reaches 101.
        return frame_ - e.second.lastUsed > static_cast<uint64_t>(keepFrames);
    });
}

}  // namespace engine
