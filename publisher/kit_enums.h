#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "publisher/kit_text.h"

namespace publisher {

// Rewarded-ad positions, sent by name.
enum class MVZRVPositionName {
    RV_GetDoubleCoin = 0,
    RV_GetTips = 1,
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    Get_Role = 6,
    Get_Weapon = 7,
    Get_Gun = 8,
    Get_Boom = 9,
    Get_Animal = 10,
    Get_Shield = 11,
    Get_Cloth = 12,
    Get_2000Coin = 13,
};

// Interstitial positions, sent by name.
enum class MVZIVAdPositionName {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5,
    IV_Place = 6,
};

// Native-ad positions (declared only: native positions travel as free text).
enum class MVZNativePositionName { Native_Stage_Success = 0, Native_Stage_Fail = 1 };

enum class IVADType {
    IV1 = 0,
    IV2 = 1,
    IV3 = 2,
    IV4 = 3,
    IV5 = 4,
    IV6 = 5,
    IV7 = 6,
    iv8 = 7,
    MAX = 8
};

enum class StageResult { StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3 };

enum class MVZBannerAlign { BannerCenterBottomAlign = 34, BannerCenterTopAlign = 10 };

// Remote-configuration keys, sent by name.
enum class MVZParamKey { RemoveAdsShowCount = 0, LevelList = 1, HasBlock = 2 };

enum class AppChannel {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    AndroidRoot = 10000,
};

// User segments, sent by name.
enum class SegmentType {
    Purchase = 0,
    T0 = 1,
    T1 = 2,
    T2 = 3,
    Other1 = 4,
    Other2 = 5,
    Other3 = 6,
    Other4 = 7,
    Other5 = 8,
    Other6 = 9,
    Other7 = 10,
    Other8 = 11,
    Other9 = 12,
};

// Remotely switched functions, sent and received by name.
enum class FunctionType {
    Function_wangz = 0,
    Function_bing = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};

enum class CommonCallbackCode {
    OstrelOnlineParamGet_Succ = 990001,
    OstrelOnlineParamGet_Failed = 990002,
};

// Tracking events, sent as their number.
enum class TrackingEventType { GuildStart = 0, GuildEnd = 1, FirstOperateGame = 2, Max = 3 };

// Codes of a failed ad show.
enum class AdShowFailCodeType { AdShowFailReal = 57, AdIsNotReady = 58, AdIsReadyCannotShow = 59 };

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The value names of each enumeration, in declaration order.
std::span<const EnumEntry<MVZRVPositionName>> EnumEntries(MVZRVPositionName);
std::span<const EnumEntry<MVZIVAdPositionName>> EnumEntries(MVZIVAdPositionName);
std::span<const EnumEntry<MVZNativePositionName>> EnumEntries(MVZNativePositionName);
std::span<const EnumEntry<IVADType>> EnumEntries(IVADType);
std::span<const EnumEntry<StageResult>> EnumEntries(StageResult);
std::span<const EnumEntry<MVZBannerAlign>> EnumEntries(MVZBannerAlign);
std::span<const EnumEntry<MVZParamKey>> EnumEntries(MVZParamKey);
std::span<const EnumEntry<AppChannel>> EnumEntries(AppChannel);
std::span<const EnumEntry<SegmentType>> EnumEntries(SegmentType);
std::span<const EnumEntry<FunctionType>> EnumEntries(FunctionType);
std::span<const EnumEntry<CommonCallbackCode>> EnumEntries(CommonCallbackCode);
std::span<const EnumEntry<TrackingEventType>> EnumEntries(TrackingEventType);
std::span<const EnumEntry<AdShowFailCodeType>> EnumEntries(AdShowFailCodeType);

// The value's name; a value outside the enumeration gives its decimal number.
template <class E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int64_t>(value));
}

template <class E>
bool IsDefined(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return true;
    return false;
}

// A value name (exact case) or a decimal number taken as the value, which need not be defined.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == text) return entry.value;
    std::optional<int64_t> number = ParseDecimal(text);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    return static_cast<E>(*number);
}

}  // namespace publisher
