/*
 * Starts SDL's video, image and font support when first needed. Video is counted and stops with
 * its last user, while the other two are started once.
 */
#include "engine/render/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine {

namespace {
int videoUsers = 0;
}

bool SdlVideo::AcquireVideo() {
    // Only the first user starts the subsystems. A failure leaves the count at zero, so a later
    // call tries again.
    if (videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(Str("SDL video could not start: ", SDL_GetError()));
        return false;
    }
    ++videoUsers;
    return true;
}

void SdlVideo::ReleaseVideo() {
    if (videoUsers <= 0) return;
    if (--videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlVideo::EnsureImage() {
    // The static runs its lambda once, so a failure is remembered too and not retried.
    static const bool ready = [] {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Error(Str("SDL_image could not start PNG support: ", IMG_GetError()));
            return false;
        }
        return true;
    }();
    return ready;
}

bool SdlVideo::EnsureTtf() {
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Log::Error(Str("SDL_ttf could not start: ", TTF_GetError()));
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace engine
