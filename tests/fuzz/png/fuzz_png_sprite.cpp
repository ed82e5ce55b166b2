// libFuzzer entry: Sprite::FromPngBytes (and so Texture::FromPngBytes) on any bytes. Decoding
// needs no window or renderer: the image stays in main memory until a renderer draws it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/fuzz/fuzz_support.h"

// libpng reports damaged images on stderr by itself. libFuzzer closes the target's stderr on
// request and keeps its own and the sanitizers' reports; a later -close_fd_mask on the command
// line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char closeStderr[] = "-close_fd_mask=2";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, closeStderr);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    fuzz::Quiet();
    std::string error;
    std::shared_ptr<Sprite> sprite = Sprite::FromPngBytes(std::span<const uint8_t>(data, size),
                                                          "fuzz", 100.0f, {0.5f, 0.5f}, &error);
    if (!sprite) {
        fuzz::Check(!error.empty(), "a rejected image gives no error");
        return 0;
    }
    const Texture& texture = *sprite->texture();
    fuzz::Check(texture.width() > 0 && texture.height() > 0, "a decoded image without pixels");
    // Corners and the middle: every pixel inside must be readable.
    texture.GetPixel(0, 0);
    texture.GetPixel(texture.width() - 1, texture.height() - 1);
    texture.GetPixel(texture.width() / 2, texture.height() / 2);
    sprite->size();
    return 0;
}
