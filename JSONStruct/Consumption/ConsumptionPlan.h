#pragma once
// A consumption terminal's plans: time segments, week plans, holiday plans, holiday groups, plan
// templates and the plan in force. Each document has a request twin (sent to the terminal) and a
// reply twin (suffix Return) with the same keys; the DataReturn wrappers read a document under its
// name. Amounts are texts. A member named after the key "mode" is mode_ (the key filter owns mode).
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct TimeSegmentConsu : IInboundData {
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(TimeSegmentConsu)
};

struct TimeSegmentReturn : IReturnData {
    std::string beginTime;
    std::string endTime;
    PROTOCOL_RECORD(TimeSegmentReturn)
};

struct WeekPlaConsu : IInboundData {
    std::string week;
    int id = 0;
    bool enabled = false;
    std::string mode_;
    std::string maximumAmount;
    std::string specifiedAmount;
    int times = 0;
    TimeSegmentConsu TimeSegment;
    PROTOCOL_INBOUND_RECORD(WeekPlaConsu)
};

struct WeekPlaReturn : IReturnData {
    std::string week;
    int id = 0;
    bool enabled = false;
    std::string mode_;
    std::string maximumAmount;
    std::string specifiedAmount;
    int times = 0;
    TimeSegmentReturn TimeSegment;
    PROTOCOL_RECORD(WeekPlaReturn)
};

struct ModeWeekPlan : IInboundData {
    bool enabled = false;
    std::vector<WeekPlaConsu> WeekPlanCfg;
    PROTOCOL_INBOUND_RECORD(ModeWeekPlan)
};

struct ModeWeekPlanReturn : IReturnData {
    bool enabled = false;
    std::vector<WeekPlaReturn> WeekPlanCfg;
    PROTOCOL_RECORD(ModeWeekPlanReturn)
};

struct ModePlanTemplate : IInboundData {
    bool enabled = false;
    std::string templateName;
    int weekPlanNo = 0;
    std::vector<int> holidayGroupNo;
    PROTOCOL_INBOUND_RECORD(ModePlanTemplate)
};

struct ModePlanTemplateReturn : IReturnData {
    bool enabled = false;
    std::string templateName;
    int weekPlanNo = 0;
    std::vector<int> holidayGroupNo;
    PROTOCOL_RECORD(ModePlanTemplateReturn)
};

struct ModePlan : IInboundData {
    int templateNo = 0;
    PROTOCOL_INBOUND_RECORD(ModePlan)
};

struct ModePlanReturn : IReturnData {
    int templateNo = 0;
    PROTOCOL_RECORD(ModePlanReturn)
};

struct ModeWeekPlanDataReturn : IReturnData {
    ModeWeekPlanReturn ModeWeekPlan;
    PROTOCOL_RECORD(ModeWeekPlanDataReturn)
};

struct ModePlanTemplateDataReturn : IReturnData {
    ModePlanTemplateReturn ModePlanTemplate;
    PROTOCOL_RECORD(ModePlanTemplateDataReturn)
};

struct ModePlanDataReturn : IReturnData {
    ModePlanReturn ModePlan;
    PROTOCOL_RECORD(ModePlanDataReturn)
};

// ---- holiday plans and holiday groups ----

// Printed alone under "HolidayPla"; inside a holiday plan it stands in "HolidayPlanCfg".
struct HolidayPla : IInboundData {
    int id = 0;
    bool enabled = false;
    std::string mode_;
    std::string maximumAmount;
    std::string specifiedAmount;
    int times = 0;
    TimeSegmentConsu TimeSegment;
    PROTOCOL_INBOUND_RECORD(HolidayPla)
};

struct HolidayPlaReturn : IReturnData {
    int id = 0;
    bool enabled = false;
    std::string mode_;
    std::string maximumAmount;
    std::string specifiedAmount;
    int times = 0;
    TimeSegmentReturn TimeSegment;
    PROTOCOL_RECORD(HolidayPlaReturn)
};

struct ModeHolidayPlan : IInboundData {
    bool enabled = false;
    std::string beginDate;
    std::string endDate;
    std::vector<HolidayPla> HolidayPlanCfg;
    PROTOCOL_INBOUND_RECORD(ModeHolidayPlan)
};

struct ModeHolidayPlanReturn : IReturnData {
    bool enabled = false;
    std::string beginDate;
    std::string endDate;
    std::vector<HolidayPlaReturn> HolidayPlanCfg;
    PROTOCOL_RECORD(ModeHolidayPlanReturn)
};

struct ModeHolidayGroup : IInboundData {
    bool enabled = false;
    std::string groupName;
    std::vector<int> holidayPlanNo;
    PROTOCOL_INBOUND_RECORD(ModeHolidayGroup)
};

struct ModeHolidayGroupReturn : IReturnData {
    bool enabled = false;
    std::string groupName;
    std::vector<int> holidayPlanNo;
    PROTOCOL_RECORD(ModeHolidayGroupReturn)
};

struct ModeHolidayPlanDataReturn : IReturnData {
    ModeHolidayPlanReturn ModeHolidayPlan;
    PROTOCOL_RECORD(ModeHolidayPlanDataReturn)
};

struct ModeHolidayGroupDataReturn : IReturnData {
    ModeHolidayGroupReturn ModeHolidayGroup;
    PROTOCOL_RECORD(ModeHolidayGroupDataReturn)
};

}  // namespace protocol
