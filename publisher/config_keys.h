#pragma once

#include <string_view>

namespace publisher {

// The configuration key names of the kit's files, in the order StaticStringsKey's fields take
// them.
struct ConfigKeys {
    static constexpr std::string_view app_name = "app_name";
    static constexpr std::string_view package_name = "package_name";
    static constexpr std::string_view um_app_key = "um_app_key";
    static constexpr std::string_view channel = "channel";
    static constexpr std::string_view ga_key = "ga_key";
    static constexpr std::string_view ga_secretkey = "ga_secretkey";
    static constexpr std::string_view tenjin_api_key = "tenjin_api_key";
    static constexpr std::string_view admob_id = "admob_id";
    static constexpr std::string_view ad_appid = "ad_appid";
    static constexpr std::string_view ad_appkey = "ad_appkey";
    static constexpr std::string_view ad_interstital_id = "ad_interstital_id";
    static constexpr std::string_view ad_reward_id = "ad_reward_id";
    static constexpr std::string_view ad_splash_id = "ad_splash_id";
    static constexpr std::string_view ad_templete_natvie_id = "ad_templete_natvie_id";
    static constexpr std::string_view ad_render_native_id = "ad_render_native_id";
    static constexpr std::string_view ad_banner_id = "ad_banner_id";
    static constexpr std::string_view ad_native_banner_id = "ad_native_banner_id";
    static constexpr std::string_view ad_native_splash_id = "ad_native_splash_id";
    static constexpr std::string_view vlq_age = "vlq_age";
    static constexpr std::string_view vlq_theme = "vlq_theme";
    static constexpr std::string_view vlq_url_privacy = "vlq_url_privacy";
    static constexpr std::string_view vlq_url_agreement = "vlq_url_agreement";
    static constexpr std::string_view vlq_url_moregame = "vlq_url_moregame";
};

}  // namespace publisher
