#pragma once

#include <functional>
#include <map>
#include <string>

#include "publisher/kit_enums.h"

namespace publisher {

// The game's result callbacks, as the facade takes them.
using Action = std::function<void()>;
using BoolAction = std::function<void(bool)>;
using UserSourceAction = std::function<void(bool isOrganic, const std::string& userSource)>;
using UserSourceCampaignAction = std::function<void(bool isOrganic, const std::string& userSource,
                                                    const std::string& campaignName)>;
using FunctionSwitchAction = std::function<void(FunctionType function, bool on)>;
using CommonAction = std::function<void(CommonCallbackCode code, const std::string& message)>;

// Text-to-text maps of event parameters and product lists.
using StringMap = std::map<std::string, std::string>;

}  // namespace publisher
