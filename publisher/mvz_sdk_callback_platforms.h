#pragma once

namespace publisher {

// Per-platform callback holders without behaviour; MVZSDKCallback does the work on every platform.
class MVZSDKCallbackAndroid {};
class MVZSDKCallbackIOS {};

}  // namespace publisher
