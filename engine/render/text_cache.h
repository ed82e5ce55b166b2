#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/text_style.h"
#include "engine/render/texture.h"

namespace engine {

// Set text kept as textures while it is drawn; entries unused for a while are dropped.
class TextCache {
public:
    // Null for empty text or when no font is usable.
    std::shared_ptr<Texture> Get(std::string_view text, int pixelSize, int wrapWidth,
                                 HorizontalAlign align);
    // Ends a frame: drops entries not used for `keepFrames` frames.
    void EndFrame(int keepFrames = 90);
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        std::shared_ptr<Texture> texture;
        uint64_t lastUsed = 0;
    };
    std::map<Key, Entry, std::less<>> entries_;
    uint64_t frame_ = 0;
};

}  // namespace engine
