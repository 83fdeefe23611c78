#include "Application/AccessController/IntercomLogComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kFirstPersons = "/vireo/v1/accessController/firstPersonInfos";
const std::string kDialLogs = "/vireo/v1/accessController/interCom/dailInfos";
const std::string kNoticeLogs = "/vireo/v1/accessController/interCom/noticeLogs";

}  // namespace

bool FirstPersonOpenDoor::addDatas(const protocol::FirstPersonAddParam& request,
                                   protocol::FirstPersonAddReturnListData& result) {
    return ServiceRequest(kFirstPersons, kMethodSet).body(request).fetch(result);
}
bool FirstPersonOpenDoor::deleteDatas(const protocol::FirstPersonRemoveList& request,
                                      protocol::FirstPersonRemoveResultListData& result) {
    return ServiceRequest(kFirstPersons, kMethodDelete).body(request).fetch(result);
}
bool FirstPersonOpenDoor::queryDatas(const std::string& key, const protocol::FirstPersonCondition& request,
                                     protocol::FirstPersonQueryResultRspData& result) {
    return ServiceRequest(kFirstPersons + "/" + encodePathSegment(key), kMethodGet).body(request).fetch(result);
}

bool DialLogComm::getDialLogs(const protocol::DailInfosGet& request, protocol::DailInfosResponseDataData& result) {
    return ServiceRequest(kDialLogs, kMethodGet).body(request).fetch(result);
}
bool DialLogComm::addDialLog(const protocol::DialInfoAdd& request, protocol::DialInfoResultData& result) {
    return ServiceRequest(kDialLogs, kMethodSet).body(request).fetch(result);
}
bool DialLogComm::deleteDialLogs(const protocol::DialInfoDelete& request, protocol::DialInfoResultData& result) {
    return ServiceRequest(kDialLogs, kMethodDelete).body(request).fetch(result);
}

bool NoticeLogComm::getNoticeLogs(const protocol::NoticeGet& request, protocol::NoticeInfosResponseDataData& result) {
    return ServiceRequest(kNoticeLogs, kMethodGet).body(request).fetch(result);
}
bool NoticeLogComm::addNoticeLog(const protocol::NoticeInfoAdd& request, protocol::NoticeInfoResultData& result) {
    return ServiceRequest(kNoticeLogs, kMethodSet).body(request).fetch(result);
}
bool NoticeLogComm::deleteNoticeLogs(const protocol::NoticeInfoDelete& request,
                                     protocol::NoticeInfoResultData& result) {
    return ServiceRequest(kNoticeLogs, kMethodDelete).body(request).fetch(result);
}

}  // namespace svcbridge
