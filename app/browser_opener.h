#pragma once

namespace app {

// Opens the pages the publisher kit asks for in the desktop's default browser. Window mode only:
// headless runs keep the kit's default, which logs the request and opens nothing.
class BrowserOpener {
public:
    static void Install();
    // Restores the kit's logging default.
    static void Uninstall();
};

}  // namespace app
