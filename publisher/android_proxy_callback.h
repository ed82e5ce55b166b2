#pragma once

#include "engine/native/native_proxy.h"

namespace publisher {

// Init and focus listener handed to the native side at init. Every result is queued to the main
// thread: init success and failure run the init callback once; pause and resume reach the focus
// callback, which stays registered.
class AndroidProxyCallback : public engine::NativeProxy {
public:
    AndroidProxyCallback();

    void onInitSuccess();
    void onInitFail();
    void onPause();
    void onResume();
    void pauseGame();
    void resumeGame();
};

}  // namespace publisher
