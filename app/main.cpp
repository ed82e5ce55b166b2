// The brawlsand executable. The battle itself is assembled from the game modules as they land;
// until then the window (or the headless run) shows the engine running an empty scene.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

int RunHeadless(const app::AppOptions& options) {
    engine::Runtime runtime;
    const float dt = options.fixedDt.value_or(1.0f / 60.0f);
    if (options.frames) {
        runtime.RunFrames(static_cast<int>(*options.frames), dt);
    } else {
        runtime.RunSeconds(static_cast<float>(options.seconds.value_or(1.0)), dt);
    }
    std::printf("brawlsand: ran %lld frames headless\n",
                static_cast<long long>(engine::Time::frameCount()));
    return 0;
}

int RunWindow(const app::AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        engine::Log::Warning(engine::Str("no display (", SDL_GetError(), "), running headless"));
        return RunHeadless(options);
    }
    SDL_Window* window = SDL_CreateWindow("Brawlsand", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_RESIZABLE);
    if (!window) {
        engine::Log::Warning(
            engine::Str("cannot open a window (", SDL_GetError(), "), running headless"));
        SDL_Quit();
        return RunHeadless(options);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    const double limit = options.seconds.value_or(-1);
    runtime.RunRealtime([&] {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return false;
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        return limit < 0 || engine::Time::unscaledTime() < limit;
    });
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brawlsand: %s\n%s", error.c_str(), app::AppUsage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::AppUsage());
        return 0;
    }
    return options->headless ? RunHeadless(*options) : RunWindow(*options);
}
