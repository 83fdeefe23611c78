#pragma once
// Report layout, leave types, precision rules, the statistics test rule and the quick configuration
// guide of attendance.
#include <string>
#include <vector>

#include "JSONStruct/Attendance/BasicRule.h"
#include "JSONStruct/Attendance/CustomExport.h"
#include "JSONStruct/Attendance/LeaveTypes.h"
#include "JSONStruct/Attendance/Precision.h"
#include "JSONStruct/Attendance/ReportConfig.h"

namespace svcbridge {

class ReportConfigComm {
public:
    static bool getInfo(protocol::ReportConfigResultData& result);
    static bool setInfo(const protocol::ReportConfig& configuration);
};

class VacateConfigComm {
public:
    // `mainTypeId` takes the id the reply carries (empty when it carries none).
    static bool addMainInfo(std::string& mainTypeId, protocol::VacateMainType& mainType);
    static bool getMainInfos(protocol::VacateMainInfoData& result);
    static bool removeMain(protocol::VacateMainTypeIDInfo& ids);
    static bool addSubInfo(std::string& subTypeId, const protocol::VacateSubTypeInfo& subType);
    static bool getSubInfo(protocol::VacateMainContainsVacateSubInfoData& result,
                           const protocol::VacateSubCondition& condition);
    // Appends to `removed` each sub type the reply reports with result 3.
    static bool removeSub(const std::vector<std::string>& subTypeIds, std::vector<std::string>& removed);
};

class PrecisionConfigComm {
public:
    static bool getInfo(protocol::PrecisionResultData& result);
    static bool setInfo(const protocol::PrecisionList& rules);
};

class TestComm {
public:
    // Posts a basic rule in its default state.
    static bool setInfo();
};

class QuickConfigGuideCom {
public:
    static bool updateGuide(protocol::Guide& guide);
    static bool getGuide(protocol::GuideReturnData& result);
};

}  // namespace svcbridge
