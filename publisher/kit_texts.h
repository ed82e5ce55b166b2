#pragma once

#include <string_view>

namespace publisher {

// Fixed texts of the kit. They must stay the same across versions: the facade's counters persist
// under its keys, and the native side tells requests apart by these names.
struct KitTexts {
    // The one blank value: unset configuration values, keys written without "=", the native ads'
    // position name, the inert bridge's channel.
    static constexpr std::string_view kBlank = "";
    // What the native side reports for a rooted device; differs from every AppChannel name.
    static constexpr std::string_view kRootChannel = "android-root";
    // Remote default of LevelList.
    static constexpr std::string_view kLevelListDefault = "1,2,3,4,5,6,7,8,9,10";
    // The event sent when a rewarded-ad button appears.
    static constexpr std::string_view kRewardButtonEvent = "reward_button_show";
    static constexpr std::string_view kRewardButtonPositionKey = "position";
    // Sent to the native side at init, after kKitVersionTag.
    static constexpr std::string_view kKitVersion = "1.0.0";
    static constexpr std::string_view kKitVersionTag = "brawlsand-publisher-kit";
    // Save-store keys of the facade's counters, used whole.
    static constexpr std::string_view kLoginCountKey = "MVZSDKManager.LoginCount";
    static constexpr std::string_view kPassCountKey = "MVZSDKManager.PassCount";
    static constexpr std::string_view kHasPoppedReviewKey = "MVZSDKManager.HasPoppedReview";
};

}  // namespace publisher
