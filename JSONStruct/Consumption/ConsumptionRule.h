/*
 * Holds plain records in pairs: a request type based on IInboundData and a Result type based on
 * IReturnData with the same fields. The ResultList types gather the Result records in a vector.
 * The PROTOCOL macro closing each struct goes with a schema of the same type name in the source
 * file, where the fields get their keys, so a field added here also needs a key there, and in its
 * twin.
 */
#pragma once
// Charging rules of canteen consumption, and the schedule templates with their holidays.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ConsumptionRule : IInboundData {
    std::string RuleGuid;
    std::string RuleName;
    // The initializer gives a default-constructed record a defined 0; a bare int member would be
    // left indeterminate.
    int Index = 0;
    int ChargingType = 0;
    int AmountMode = 0;
    std::string AmountInfos;  // carried as one opaque text
    PROTOCOL_INBOUND_RECORD(ConsumptionRule)
};

struct ConsumptionRuleResult : IReturnData {
    std::string RuleGuid;
    std::string RuleName;
    int Index = 0;
    int ChargingType = 0;
    int AmountMode = 0;
    std::string AmountInfos;
    PROTOCOL_RECORD(ConsumptionRuleResult)
};

struct ConsumptionRuleResultList : IReturnData {
    // The member takes its name from the JSON key, not from its element type.
    std::vector<ConsumptionRuleResult> ConsumptionRule;
    PROTOCOL_RECORD(ConsumptionRuleResultList)
};

struct HolidayData : IInboundData {
    std::string HolidayGuid;
    std::string DataGroup;
    PROTOCOL_INBOUND_RECORD(HolidayData)
};

struct HolidayDataResult : IReturnData {
    std::string HolidayGuid;
    std::string DataGroup;
    PROTOCOL_RECORD(HolidayDataResult)
};

// One opaque text per weekday; Wednesday's key is "WednessdayDatas".
struct ScheduleTemplate : IInboundData {
    std::string Guid;
    std::string Name;
    int Index = 0;
    std::string MondayDatas;
    std::string TuesdayDatas;
    std::string WednessdayDatas;
    std::string ThursdayDatas;
    std::string FridayDatas;
    std::string SaturdayDatas;
    std::string SundayDatas;
    // The protocol:: qualifier is needed because the member has the same name as its element type;
    // unqualified, the name would change its meaning inside the struct.
    std::vector<protocol::HolidayData> HolidayData;
    PROTOCOL_INBOUND_RECORD(ScheduleTemplate)
};

struct ScheduleTemplateResult : IReturnData {
    std::string Guid;
    std::string Name;
    int Index = 0;
    std::string MondayDatas;
    std::string TuesdayDatas;
    std::string WednessdayDatas;
    std::string ThursdayDatas;
    std::string FridayDatas;
    std::string SaturdayDatas;
    std::string SundayDatas;
    // Must hold the Result twin, not HolidayData, so that the nested elements are reply records
    // too.
    std::vector<HolidayDataResult> HolidayData;
    PROTOCOL_RECORD(ScheduleTemplateResult)
};

struct ScheduleTemplateResultList : IReturnData {
    std::vector<ScheduleTemplateResult> ScheduleTemplate;
    PROTOCOL_RECORD(ScheduleTemplateResultList)
};

}  // namespace protocol
