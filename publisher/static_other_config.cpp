/*
 * Sets the starting values: logging on, both review levels at -1.
 */
#include "publisher/static_other_config.h"

namespace publisher {

std::atomic<bool> StaticOtherConfig::logEnabled = true;
int StaticOtherConfig::reviewLevelFirstLogin = -1;
int StaticOtherConfig::reviewLevelLaterLogin = -1;

}  // namespace publisher
