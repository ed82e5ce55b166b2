/*
 * Stores the parsed settings as static strings and ties each to its key through one table of
 * pairs. Code that walks the table writes through the field pointers, so it needs no code per
 * setting. Clear uses the same table to reset the fields, which means a field without a row would
 * keep its old text.
 */
#include "publisher/static_strings_key.h"

#include "publisher/config_keys.h"
#include "publisher/kit_texts.h"

namespace publisher {

std::string StaticStringsKey::appName{KitTexts::kBlank};
std::string StaticStringsKey::packageName{KitTexts::kBlank};
std::string StaticStringsKey::umAppKey{KitTexts::kBlank};
std::string StaticStringsKey::channel{KitTexts::kBlank};
std::string StaticStringsKey::gaKey{KitTexts::kBlank};
std::string StaticStringsKey::gaSecretKey{KitTexts::kBlank};
std::string StaticStringsKey::tenjinApiKey{KitTexts::kBlank};
std::string StaticStringsKey::admobId{KitTexts::kBlank};
std::string StaticStringsKey::adAppId{KitTexts::kBlank};
std::string StaticStringsKey::adAppKey{KitTexts::kBlank};
std::string StaticStringsKey::adInterstitialId{KitTexts::kBlank};
std::string StaticStringsKey::adRewardId{KitTexts::kBlank};
std::string StaticStringsKey::adSplashId{KitTexts::kBlank};
std::string StaticStringsKey::adNativeId{KitTexts::kBlank};
std::string StaticStringsKey::adBannerId{KitTexts::kBlank};
std::string StaticStringsKey::adNativeBannerId{KitTexts::kBlank};
std::string StaticStringsKey::adNativeSplashId{KitTexts::kBlank};
std::string StaticStringsKey::vlqAge{KitTexts::kBlank};
std::string StaticStringsKey::vlqTheme{KitTexts::kBlank};
std::string StaticStringsKey::vlqUrlPrivacy{KitTexts::kBlank};
std::string StaticStringsKey::vlqUrlAgreement{KitTexts::kBlank};
std::string StaticStringsKey::vlqUrlMoreGame{KitTexts::kBlank};

std::span<const StaticStringsKey::Binding> StaticStringsKey::Bindings() {
    using K = ConfigKeys;
    // Built once, on the first call, and kept for the program's life, so the returned span and its
    // pointers stay valid. It has 23 rows for 22 fields: both native ad keys point at adNativeId,
    // so when a reader applies both, the later write wins.
    static const Binding bindings[] = {
        {K::app_name, &appName},
        {K::package_name, &packageName},
        {K::um_app_key, &umAppKey},
        {K::channel, &channel},
        {K::ga_key, &gaKey},
        {K::ga_secretkey, &gaSecretKey},
        {K::tenjin_api_key, &tenjinApiKey},
        {K::admob_id, &admobId},
        {K::ad_appid, &adAppId},
        {K::ad_appkey, &adAppKey},
        {K::ad_interstital_id, &adInterstitialId},
        {K::ad_reward_id, &adRewardId},
        {K::ad_splash_id, &adSplashId},
        {K::ad_templete_natvie_id, &adNativeId},
        {K::ad_render_native_id, &adNativeId},
        {K::ad_banner_id, &adBannerId},
        {K::ad_native_banner_id, &adNativeBannerId},
        {K::ad_native_splash_id, &adNativeSplashId},
        {K::vlq_age, &vlqAge},
        {K::vlq_theme, &vlqTheme},
        {K::vlq_url_privacy, &vlqUrlPrivacy},
        {K::vlq_url_agreement, &vlqUrlAgreement},
        {K::vlq_url_moregame, &vlqUrlMoreGame},
    };
    return bindings;
}

// Overwrites the fields in place, so pointers taken from Bindings remain good; adNativeId is
// simply reset twice. Nothing locks here, so it must not run while another thread uses the
// strings.
void StaticStringsKey::Clear() {
    for (const Binding& binding : Bindings()) *binding.field = std::string(KitTexts::kBlank);
}

}  // namespace publisher
