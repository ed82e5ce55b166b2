#pragma once

#include <cstdint>
#include <string>

#include "engine/native/native_proxy.h"

namespace publisher {

// Listeners whose results run directly on the native callback thread; the game's callbacks for
// them must be safe there.

// Common callback: one result, then the slot is empty.
class AndroidMVZCommonCalllback : public engine::NativeProxy {
public:
    AndroidMVZCommonCalllback();
    void onCall(int32_t _code, const std::string& _msg);
};

// User source: one result, then the slot is empty.
class AndroidMVZUserSourceCalllback : public engine::NativeProxy {
public:
    AndroidMVZUserSourceCalllback();
    void onResult(bool _isOrganic, const std::string& _userSource);
};

class AndroidMVZUserSourceCalllbackWithCampaignName : public engine::NativeProxy {
public:
    AndroidMVZUserSourceCalllbackWithCampaignName();
    void onResult(bool _isOrganic, const std::string& _userSource, const std::string& campaignName);
};

// Function switches: every result reaches the callback, which stays registered. A key that names
// no function is dropped with a warning rather than reaching the game as some other function.
class AndroidFunctionSwitchCalllback : public engine::NativeProxy {
public:
    AndroidFunctionSwitchCalllback();
    void onFunctionSwitchResult(const std::string& _functionKey, bool _functionSwitch);
};

}  // namespace publisher
