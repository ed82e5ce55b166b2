#pragma once

namespace engine {

// Reference-counted start-up of the SDL parts the renderer uses. The offscreen target needs no
// video driver; a window does. Each Acquire is paired with a Release.
class SdlVideo {
public:
    // Initialises SDL's video subsystem; false (with an Error log) when no driver is usable.
    static bool AcquireVideo();
    static void ReleaseVideo();
    // SDL_image and SDL_ttf; safe to call repeatedly, stays up for the process.
    static bool EnsureImage();
    static bool EnsureTtf();
};

}  // namespace engine
