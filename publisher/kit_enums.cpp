/*
 * Builds the name tables behind EnumName, IsDefined and ParseEnum. Each EnumEntries overload owns
 * one constant table and returns a span over it, which those templates scan from front to back, by
 * value or by name. Enumerator identifiers become the text itself, so renaming one changes what
 * EnumName returns and what ParseEnum accepts. A new enumerator must be added to its table as well
 * as to the enum: if it is left out the code still compiles, but EnumName gives its number and
 * IsDefined returns false.
 */
#include "publisher/kit_enums.h"

namespace publisher {

namespace {

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// update. The span only points at the table, which is why the tables are static: a plain local
// array would be gone once the function returned.
template <class E, size_t N>
std::span<const EnumEntry<E>> Entries(const EnumEntry<E> (&table)[N]) {
    return std::span<const EnumEntry<E>>(table, N);
}

}  // namespace

// The # operator turns the identifier into a string, so value and text come from one spelling and
// cannot drift apart: PUBLISHER_ENTRY(E, IV_Back) becomes { E::IV_Back, "IV_Back" }.
#define PUBLISHER_ENTRY(E, name) \
    { E::name, #name }

// The parameter is unnamed because only its type matters: it selects the overload when a template
// calls EnumEntries(E{}).
std::span<const EnumEntry<MVZRVPositionName>> EnumEntries(MVZRVPositionName) {
    using E = MVZRVPositionName;
    // RV_GetTips (1) and RV_Get_Tips (2) are separate positions whose names differ by one
    // underscore, so they must not be merged.
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, RV_GetDoubleCoin), PUBLISHER_ENTRY(E, RV_GetTips),
        PUBLISHER_ENTRY(E, RV_Get_Tips),      PUBLISHER_ENTRY(E, RV_Get_Skip),
        PUBLISHER_ENTRY(E, RV_Get_Revive),    PUBLISHER_ENTRY(E, RV_Get_SpecialLevel),
        PUBLISHER_ENTRY(E, Get_Role),         PUBLISHER_ENTRY(E, Get_Weapon),
        PUBLISHER_ENTRY(E, Get_Gun),          PUBLISHER_ENTRY(E, Get_Boom),
        PUBLISHER_ENTRY(E, Get_Animal),       PUBLISHER_ENTRY(E, Get_Shield),
        PUBLISHER_ENTRY(E, Get_Cloth),        PUBLISHER_ENTRY(E, Get_2000Coin),
    };
    return Entries(table);
}

std::span<const EnumEntry<MVZIVAdPositionName>> EnumEntries(MVZIVAdPositionName) {
    using E = MVZIVAdPositionName;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, Game_Autoiv),  PUBLISHER_ENTRY(E, IV_Success),
        PUBLISHER_ENTRY(E, IV_Fail),      PUBLISHER_ENTRY(E, IV_Retry),
        PUBLISHER_ENTRY(E, IV_NextLevel), PUBLISHER_ENTRY(E, IV_Back),
        PUBLISHER_ENTRY(E, IV_Place),
    };
    return Entries(table);
}

std::span<const EnumEntry<MVZNativePositionName>> EnumEntries(MVZNativePositionName) {
    using E = MVZNativePositionName;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, Native_Stage_Success),
        PUBLISHER_ENTRY(E, Native_Stage_Fail),
    };
    return Entries(table);
}

std::span<const EnumEntry<IVADType>> EnumEntries(IVADType) {
    using E = IVADType;
    // The lower-case iv8 is the text that ParseEnum matches; "IV8" finds no entry, is no decimal
    // number either, and gives nullopt. MAX is listed like the rest, so IsDefined accepts 8.
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, IV1), PUBLISHER_ENTRY(E, IV2), PUBLISHER_ENTRY(E, IV3),
        PUBLISHER_ENTRY(E, IV4), PUBLISHER_ENTRY(E, IV5), PUBLISHER_ENTRY(E, IV6),
        PUBLISHER_ENTRY(E, IV7), PUBLISHER_ENTRY(E, iv8), PUBLISHER_ENTRY(E, MAX),
    };
    return Entries(table);
}

std::span<const EnumEntry<StageResult>> EnumEntries(StageResult) {
    using E = StageResult;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, StageSucc),
        PUBLISHER_ENTRY(E, StageFail),
        PUBLISHER_ENTRY(E, StageRetry),
        PUBLISHER_ENTRY(E, StageBack),
    };
    return Entries(table);
}

// E{} is 0 here, which is no enumerator of this type; that does no harm, since the argument's
// value is never read.
std::span<const EnumEntry<MVZBannerAlign>> EnumEntries(MVZBannerAlign) {
    using E = MVZBannerAlign;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, BannerCenterBottomAlign),
        PUBLISHER_ENTRY(E, BannerCenterTopAlign),
    };
    return Entries(table);
}

std::span<const EnumEntry<MVZParamKey>> EnumEntries(MVZParamKey) {
    using E = MVZParamKey;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, RemoveAdsShowCount),
        PUBLISHER_ENTRY(E, LevelList),
        PUBLISHER_ENTRY(E, HasBlock),
    };
    return Entries(table);
}

std::span<const EnumEntry<AppChannel>> EnumEntries(AppChannel) {
    using E = AppChannel;
    // Values jump from 16 to 10000, so a table index is not the enumerator's value and lookups
    // must compare the value field. ParseEnum turns "10000" into AndroidRoot, while "17" parses to
    // a value for which IsDefined returns false.
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, None),        PUBLISHER_ENTRY(E, AppStore_GB),
        PUBLISHER_ENTRY(E, AppStore_CN), PUBLISHER_ENTRY(E, GooglePlay),
        PUBLISHER_ENTRY(E, DY012),       PUBLISHER_ENTRY(E, GW002),
        PUBLISHER_ENTRY(E, HY003),       PUBLISHER_ENTRY(E, OP004),
        PUBLISHER_ENTRY(E, VO005),       PUBLISHER_ENTRY(E, XM006),
        PUBLISHER_ENTRY(E, HW007),       PUBLISHER_ENTRY(E, TX008),
        PUBLISHER_ENTRY(E, TP009),       PUBLISHER_ENTRY(E, MM010),
        PUBLISHER_ENTRY(E, ZX011),       PUBLISHER_ENTRY(E, KS012),
        PUBLISHER_ENTRY(E, PJ000),       PUBLISHER_ENTRY(E, AndroidRoot),
    };
    return Entries(table);
}

std::span<const EnumEntry<SegmentType>> EnumEntries(SegmentType) {
    using E = SegmentType;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, Purchase), PUBLISHER_ENTRY(E, T0),     PUBLISHER_ENTRY(E, T1),
        PUBLISHER_ENTRY(E, T2),       PUBLISHER_ENTRY(E, Other1), PUBLISHER_ENTRY(E, Other2),
        PUBLISHER_ENTRY(E, Other3),   PUBLISHER_ENTRY(E, Other4), PUBLISHER_ENTRY(E, Other5),
        PUBLISHER_ENTRY(E, Other6),   PUBLISHER_ENTRY(E, Other7), PUBLISHER_ENTRY(E, Other8),
        PUBLISHER_ENTRY(E, Other9),
    };
    return Entries(table);
}

std::span<const EnumEntry<FunctionType>> EnumEntries(FunctionType) {
    using E = FunctionType;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, Function_wangz),  PUBLISHER_ENTRY(E, Function_bing),
        PUBLISHER_ENTRY(E, Function_IA),     PUBLISHER_ENTRY(E, Function_IP),
        PUBLISHER_ENTRY(E, Function_name),   PUBLISHER_ENTRY(E, Function_other1),
        PUBLISHER_ENTRY(E, Function_other2), PUBLISHER_ENTRY(E, Function_other3),
    };
    return Entries(table);
}

std::span<const EnumEntry<CommonCallbackCode>> EnumEntries(CommonCallbackCode) {
    using E = CommonCallbackCode;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, OstrelOnlineParamGet_Succ),
        PUBLISHER_ENTRY(E, OstrelOnlineParamGet_Failed),
    };
    return Entries(table);
}

std::span<const EnumEntry<TrackingEventType>> EnumEntries(TrackingEventType) {
    using E = TrackingEventType;
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, GuildStart),
        PUBLISHER_ENTRY(E, GuildEnd),
        PUBLISHER_ENTRY(E, FirstOperateGame),
        PUBLISHER_ENTRY(E, Max),
    };
    return Entries(table);
}

std::span<const EnumEntry<AdShowFailCodeType>> EnumEntries(AdShowFailCodeType) {
    using E = AdShowFailCodeType;
    // The codes start at 57: EnumName gives "AdIsNotReady" for 58, but "60" for 60, which has no
    // entry.
    static const EnumEntry<E> table[] = {
        PUBLISHER_ENTRY(E, AdShowFailReal),
        PUBLISHER_ENTRY(E, AdIsNotReady),
        PUBLISHER_ENTRY(E, AdIsReadyCannotShow),
    };
    return Entries(table);
}

#undef PUBLISHER_ENTRY

}  // namespace publisher
