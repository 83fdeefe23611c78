/*
 * Declares each scheduling document twice, as a reply with the prefix AC and as a request with the
 * suffix Detail. The twins are separate types because they derive from different bases, yet their
 * member names must agree, since the shared key templates in WeekPlan.cpp take members by name. A
 * plan template ties the parts together by reference: it holds the guid of one week plan and a
 * list of holiday-group guids, not the plans or groups themselves.
 */
#pragma once
// Week plans, holidays, holiday groups and plan templates of access-control scheduling: the reply
// documents and their request twins. Times and dates are carried as texts.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// ---- reply documents ----

struct ACWeekPlanTimeGroup : IReturnData {
    std::string timeSegements;  // all segments of the group as one text
    std::string authenticationTimesEnabled;
    std::string authenticationTimes;
    PROTOCOL_RECORD(ACWeekPlanTimeGroup)
};

// The time-group list key is not recorded.
struct ACWeekPlanInfo : IReturnData {
    std::string weekPlanGuid;
    std::string weekPlanName;
    int weekPlanIndex = 0;
    int applyResType = 0;
    // The element type differs from that of the twin, WeekPlanTimeGroupDetail, but the member name
    // must stay equal because weekPlanKeys binds &R::weekPlanTimeGroup for both.
    std::vector<ACWeekPlanTimeGroup> weekPlanTimeGroup;
    std::string remark;
    PROTOCOL_RECORD(ACWeekPlanInfo)
};

struct ACHolidayInfo : IReturnData {
    std::string holidayGuid;
    std::string holidayGroupGuid;
    int holidayIndex = 0;
    int applyResType = 0;
    std::string timeSegements;
    std::string startDate;
    std::string endDate;
    std::string authenticationTimesEnabled;
    std::string authenticationTimes;
    PROTOCOL_RECORD(ACHolidayInfo)
};

// The holiday list key is not recorded.
struct ACHolidayGroupInfo : IReturnData {
    std::string holidayGroupGuid;
    std::string HolidayGroupName;
    int holidayGroupIndex = 0;
    int applyResType = 0;
    std::vector<ACHolidayInfo> holidayList;
    std::string remark;
    PROTOCOL_RECORD(ACHolidayGroupInfo)
};

// Wraps a single guid in a record, so the template's list is made of objects with a
// holidayGroupGuid key and not of bare strings.
struct ACHolidayGroupGuid : IReturnData {
    std::string holidayGroupGuid;
    PROTOCOL_RECORD(ACHolidayGroupGuid)
};

// The holiday-group list key is not recorded.
struct ACPlanTemplateInfo : IReturnData {
    std::string planTemplateGuid;
    std::string planTemplateName;
    int planIndex = 0;
    int ApplyResType = 0;
    std::string weekPlanGuid;
    std::vector<ACHolidayGroupGuid> holidayGroupGuidList;
    std::string remark;
    PROTOCOL_RECORD(ACPlanTemplateInfo)
};

// This and the three wrappers below hold one document each as a named member, which becomes the
// only key at the top of the reply.
struct ACWeekPlanInfoData : IReturnData {
    ACWeekPlanInfo weekPlanInfo;
    PROTOCOL_RECORD(ACWeekPlanInfoData)
};

struct ACHolidayInfoData : IReturnData {
    ACHolidayInfo holidayInfo;
    PROTOCOL_RECORD(ACHolidayInfoData)
};

struct ACHolidayGroupInfoData : IReturnData {
    ACHolidayGroupInfo holidayGroupInfo;
    PROTOCOL_RECORD(ACHolidayGroupInfoData)
};

struct ACPlanTemplateInfoData : IReturnData {
    ACPlanTemplateInfo planTemplateInfo;
    PROTOCOL_RECORD(ACPlanTemplateInfoData)
};

// ---- request twins ----

struct WeekPlanTimeGroupDetail : IInboundData {
    std::string timeSegements;
    std::string authenticationTimesEnabled;
    std::string authenticationTimes;
    PROTOCOL_INBOUND_RECORD(WeekPlanTimeGroupDetail)
};

struct WeekPlanInfoDetail : IInboundData {
    std::string weekPlanGuid;
    std::string weekPlanName;
    int weekPlanIndex = 0;
    int applyResType = 0;  // travels under "applyResType " (with the blank)
    std::vector<WeekPlanTimeGroupDetail> weekPlanTimeGroup;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(WeekPlanInfoDetail)
};

// The holiday as an element of HolidayGroupInfoDetail::holidayList; it has the same nine members
// as ACHolidayInfo.
struct HolidayDetail : IInboundData {
    std::string holidayGuid;
    std::string holidayGroupGuid;
    int holidayIndex = 0;
    int applyResType = 0;  // travels under "applyResType " (with the blank)
    std::string timeSegements;
    std::string startDate;
    std::string endDate;
    std::string authenticationTimesEnabled;
    std::string authenticationTimes;
    PROTOCOL_INBOUND_RECORD(HolidayDetail)
};

// The holiday as a request of its own, with seven members: it lacks the two authentication-times
// fields of HolidayDetail. Adding them here would also mean changing its schema to
// holidayWithAuthenticationKeys.
struct HolidayInfoDetail : IInboundData {
    std::string holidayGuid;
    std::string holidayGroupGuid;
    int holidayIndex = 0;
    int applyResType = 0;  // travels under "applyResType " (with the blank)
    std::string timeSegements;
    std::string startDate;
    std::string endDate;
    PROTOCOL_INBOUND_RECORD(HolidayInfoDetail)
};

struct HolidayGroupInfoDetail : IInboundData {
    std::string holidayGroupGuid;
    std::string HolidayGroupName;
    int holidayGroupIndex = 0;
    // Bound to the plain key without a blank, unlike the field of the same name in the holidays
    // listed below it.
    int applyResType = 0;
    std::vector<HolidayDetail> holidayList;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(HolidayGroupInfoDetail)
};

struct HolidayGroupGuidDetail : IInboundData {
    std::string holidayGroupGuid;
    PROTOCOL_INBOUND_RECORD(HolidayGroupGuidDetail)
};

struct PlanTemplateInfoDetail : IInboundData {
    std::string planTemplateGuid;
    std::string planTemplateName;
    int planIndex = 0;
    // The capital A matches the reply twin; planTemplateKeys names the member in this spelling, so
    // both must keep it.
    int ApplyResType = 0;
    std::string weekPlanGuid;
    std::vector<HolidayGroupGuidDetail> holidayGroupGuidList;
    std::string remark;
    PROTOCOL_INBOUND_RECORD(PlanTemplateInfoDetail)
};

}  // namespace protocol
