// Where the window test should click: plays a script headless on the shipped game, then prints
// the screen point of each target, in the top-left-origin pixels that X counts in, one
// "where TARGET X Y" line each. A target is an object's name (the centre of its rectangle, as the
// script command click taps it) or world:X,Y (a world point through the game's camera).
// usage: e2e_where DATA_DIR SCRIPT TARGET...
#include <cmath>
#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "app/script_runner.h"
#include "engine/render/screen.h"
#include "game/core/builtin_resources.h"

namespace {

bool WorldPoint(const std::string& target, engine::Vector2& out) {
    float x = 0, y = 0;
    if (std::sscanf(target.c_str(), "world:%f,%f", &x, &y) != 2) return false;
    return app::ScriptRunner::WorldToScreen({x, y}, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: e2e_where DATA_DIR SCRIPT TARGET...\n");
        return 2;
    }
    game::BuiltinResources::SetFolder(BRAWLSAND_ASSETS_DIR);
    app::AppOptions options;
    options.headless = true;
    options.fixedDt = 1.0f / 60.0f;
    options.dataDir = argv[1];
    options.scriptFile = argv[2];
    app::GameApp game(options);
    if (game.Run() != 0) return 1;
    int code = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string target = argv[i];
        engine::Vector2 point;
        bool found = target.rfind("world:", 0) == 0 && WorldPoint(target, point);
        if (!found) {
            const auto objects = game.runtime().scene().FindAllByName(target);
            found = objects.size() == 1 && app::ScriptRunner::TargetCentre(objects[0], point);
        }
        if (!found) {
            std::fprintf(stderr, "e2e_where: no single active '%s'\n", target.c_str());
            code = 1;
            continue;
        }
        std::printf("where %s %d %d\n", target.c_str(), static_cast<int>(std::lround(point.x)),
                    static_cast<int>(std::lround(engine::Screen::height() - point.y)));
    }
    return code;
}
