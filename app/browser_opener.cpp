#include "app/browser_opener.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "publisher/url_opener.h"

namespace app {

void BrowserOpener::Install() {
    publisher::UrlOpener::SetHandler([](const std::string& url) {
        // The address stays out of the log: it may carry the player's identifiers.
        if (SDL_OpenURL(url.c_str()) != 0)
            engine::Log::Warning(engine::Str("cannot open the browser: ", SDL_GetError()));
    });
}

void BrowserOpener::Uninstall() {
    publisher::UrlOpener::SetHandler({});
}

}  // namespace app
