/*
 * Covers the attendance settings for reports, leave types and precision, plus a test request and
 * the configuration guide. Plain reads and writes pass the caller's structures straight through.
 * Adding a leave type or deleting sub types decodes the reply into a local structure first and
 * hands on just the ids, so the caller's output changes only after a successful fetch.
 */
#include "Application/Attendance/ReportConfigComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {

namespace {
// Must stay above the four paths built from it, since these strings are initialised in order of
// definition.
const std::string kSetting = "/vireo/v1/attendance/setting/";
const std::string kReport = kSetting + "report";
const std::string kMainType = kSetting + "vacates/maintype";
const std::string kSubType = kSetting + "vacates/subtype";
const std::string kPrecision = kSetting + "precision";
const std::string kGuide = "/vireo/v1/attendance/guide";
// The result value that `removeSub` counts as removed.
constexpr int kRemoved = 3;
}  // namespace

bool ReportConfigComm::getInfo(protocol::ReportConfigResultData& result) {
    return ServiceRequest(kReport, kMethodGet).fetch(result);
}

bool ReportConfigComm::setInfo(const protocol::ReportConfig& configuration) {
    return ServiceRequest(kReport, kMethodSet).body(configuration).send();
}

bool VacateConfigComm::addMainInfo(std::string& mainTypeId, protocol::VacateMainType& mainType) {
    protocol::VacateMainTypeResultData result;
    // On failure `mainTypeId` keeps its earlier value, so callers should check the returned flag
    // before using it.
    if (!ServiceRequest(kMainType, kMethodSet).body(mainType).fetch(result)) return false;
    mainTypeId = result.vacateMainTypeResult.mainTypeID;
    return true;
}

bool VacateConfigComm::getMainInfos(protocol::VacateMainInfoData& result) {
    return ServiceRequest(kMainType, kMethodGet).fetch(result);
}

bool VacateConfigComm::removeMain(protocol::VacateMainTypeIDInfo& ids) {
    return ServiceRequest(kMainType, kMethodDelete).body(ids).send();
}

bool VacateConfigComm::addSubInfo(std::string& subTypeId, const protocol::VacateSubTypeInfo& subType) {
    protocol::VacateSubTypeResultData result;
    if (!ServiceRequest(kSubType, kMethodSet).body(subType).fetch(result)) return false;
    subTypeId = result.vacateSubTypeResult.subTypeID;
    return true;
}

bool VacateConfigComm::getSubInfo(protocol::VacateMainContainsVacateSubInfoData& result,
                                  const protocol::VacateSubCondition& condition) {
    return ServiceRequest(kSubType, kMethodGet).body(condition).fetch(result);
}

// True means that the request succeeded, not that every sub type is gone: compare `removed` with
// the ids passed in. With rows A:3, B:1 and C:3, A and C are appended and B is skipped. Entries
// already in `removed` stay, so pass an empty list to see this call's outcome alone.
bool VacateConfigComm::removeSub(const std::vector<std::string>& subTypeIds, std::vector<std::string>& removed) {
    protocol::VacateSubDeleteCondition condition;
    condition.subTypeIDList = subTypeIds;
    protocol::SubTypeResultListData result;
    if (!ServiceRequest(kSubType, kMethodDelete).body(condition).fetch(result)) return false;
    for (const protocol::SubTypeResult& row : result.subTypeResultList) {
        if (row.result == kRemoved) removed.push_back(row.subTypeID);
    }
    return true;
}

bool PrecisionConfigComm::getInfo(protocol::PrecisionResultData& result) {
    return ServiceRequest(kPrecision, kMethodGet).fetch(result);
}

bool PrecisionConfigComm::setInfo(const protocol::PrecisionList& rules) {
    return ServiceRequest(kPrecision, kMethodSet).body(rules).send();
}

// Takes no input: a freshly constructed rule is the whole body.
bool TestComm::setInfo() {
    return ServiceRequest("/vireo/v1/attendance/statistics/test", kMethodSet).body(protocol::BasicRule()).send();
}

bool QuickConfigGuideCom::updateGuide(protocol::Guide& guide) {
    return ServiceRequest(kGuide, kMethodSet).body(guide).send();
}

bool QuickConfigGuideCom::getGuide(protocol::GuideReturnData& result) {
    return ServiceRequest(kGuide, kMethodGet).fetch(result);
}

}  // namespace svcbridge
