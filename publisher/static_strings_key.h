#pragma once

#include <span>
#include <string>
#include <string_view>

namespace publisher {

// The kit's settings parsed from its properties file; each is the blank text until a parse sets
// it. Nothing reads them yet: the live settings come from the native services.
struct StaticStringsKey {
    static std::string appName;
    static std::string packageName;
    static std::string umAppKey;
    static std::string channel;
    static std::string gaKey;
    static std::string gaSecretKey;
    static std::string tenjinApiKey;
    static std::string admobId;
    static std::string adAppId;
    static std::string adAppKey;
    static std::string adInterstitialId;
    static std::string adRewardId;
    static std::string adSplashId;
    static std::string adNativeId;
    static std::string adBannerId;
    static std::string adNativeBannerId;
    static std::string adNativeSplashId;
    static std::string vlqAge;
    static std::string vlqTheme;
    static std::string vlqUrlPrivacy;
    static std::string vlqUrlAgreement;
    static std::string vlqUrlMoreGame;

    struct Binding {
        std::string_view key;
        std::string* field;
    };
    // Key to field, in ConfigKeys order; adNativeId takes two keys.
    static std::span<const Binding> Bindings();
    // Every field back to the blank text.
    static void Clear();
};

}  // namespace publisher
