/*
 * Sends two kinds of request. Stored records are queried, added and deleted through
 * ServiceRequest, where one path serves several operations and the method constant tells them
 * apart. Device commands go through DagPassThrough with a GUID and are either acknowledged or
 * parsed into a record. The first-person calls use only the service, while the dial and notice
 * classes use both routes.
 */
#include "Application/AccessController/IntercomLogComm.h"

#include "Application/AccessController/DeviceCommand.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kFirstPersons = "/vireo/v1/accessController/firstPersonInfos";
// The spelling of the last segment is part of the request path, so correcting it here alone would
// address a different resource.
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
    // The key becomes a path segment of its own and is encoded before it is joined, so that its
    // characters are not taken as path syntax. The remaining conditions travel in the body.
    return ServiceRequest(kFirstPersons + "/" + encodePathSegment(key), kMethodGet).body(request).fetch(result);
}

bool DialLogComm::getDialLogs(const protocol::DailInfosGet& request, protocol::DailInfosResponseDataData& result) {
    // The filter is sent as a body even though the method is the get one, so it does not appear in
    // the path.
    return ServiceRequest(kDialLogs, kMethodGet).body(request).fetch(result);
}
bool DialLogComm::addDialLog(const protocol::DialInfoAdd& request, protocol::DialInfoResultData& result) {
    return ServiceRequest(kDialLogs, kMethodSet).body(request).fetch(result);
}
bool DialLogComm::deleteDialLogs(const protocol::DialInfoDelete& request, protocol::DialInfoResultData& result) {
    return ServiceRequest(kDialLogs, kMethodDelete).body(request).fetch(result);
}

bool DialLogComm::resourceControlGateway(const protocol::ResourceControl& control, std::string& deviceGuid) {
    // The GUID is only passed on, but the non-const reference means callers need a named string.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(4220, control)).acknowledge();
}
bool DialLogComm::remoteControlGateway(const protocol::RemoteControlGateway& control, std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(4221, control)).acknowledge();
}
bool DialLogComm::getOutDoorUnitInfo(protocol::OutDoorUnitInfo& out, std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(2135)).fetch(out);
}
bool DialLogComm::getKorvaControlGatewayCap(protocol::RemoteControlDoor& out, std::string& deviceGuid) {
    return DagPassThrough(deviceGuid, PathForm::Public, dagCommand(1304)).fetch(out);
}
bool DialLogComm::farlinkKorvaControlGateway(const protocol::ResourceControl& control, std::string& deviceGuid) {
    // Sends the same record type as command 4220, but also names the resource in the condition:
    // resourceNo 2 gives the condition "2", while the whole record still travels as the payload.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(4230, control, itemCondition(control.resourceNo)))
        .acknowledge();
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

bool NoticeLogComm::sendNotice(const protocol::NoticeInfo& notice, std::string& deviceGuid) {
    // Goes to the device and writes nothing to the notice log; a caller that wants a log entry has
    // to call addNoticeLog as well.
    return DagPassThrough(deviceGuid, PathForm::Public, rooted(4222, notice)).acknowledge();
}

}  // namespace svcbridge
