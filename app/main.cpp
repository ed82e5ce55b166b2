// The brawlsand executable: a window by default, `--headless` for an offscreen run.
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_app.h"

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
    app::GameApp game(*options);
    return game.Run();
}
