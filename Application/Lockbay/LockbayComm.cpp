/*
 * Each call here builds a path from a fixed prefix and encoded ids, sends a single request and
 * reports the outcome as a bool. Access group calls go to the platform's own group paths, while
 * cabinet calls go to the path of one device. Reads fill the caller's record; changes return a
 * plain result, an error number or a group state, depending on the helper that reads the reply.
 * The classes hold no state, so no order of calls is kept here.
 */
#include "Application/Lockbay/LockbayComm.h"

#include <memory>

#include "Application/AccessController/AccessReplyForms.h"
#include "Application/Core/ServiceRequest.h"
#include "JSONStruct/HTTP/PassThrough.h"

namespace svcbridge {
namespace {

const std::string kBase = "/vireo/v1/lockbay/";
// Built from kBase at start-up, so it must stay below it: constants of one source file are
// initialised in the order they are written.
const std::string kGroups = kBase + "accessGroups";

std::string groupPath(const std::string& accessGroupGuid) { return kGroups + "/" + encodePathSegment(accessGroupGuid); }

// The suffix is appended as it stands, so it must bring its own leading slash and already be fit
// for a path. Device "D1" with "/lockbay/openSpace" ends in "devices/D1/lockbay/openSpace".
std::string cabinetPath(const std::string& deviceGuid, const char* suffix) {
    return "/vireo/v1/deviceManagement/devices/" + encodePathSegment(deviceGuid) + suffix;
}

}  // namespace

bool CLockbayAccessGroupComm::queryAccessGroups(protocol::AccessGroupQueryResponseListData& out) {
    return ServiceRequest(kGroups, kMethodGet).fetch(out);
}
bool CLockbayAccessGroupComm::getAccessGroup(protocol::AccessGroupQueryResponseData& out,
                                             const std::string& accessGroupGuid) {
    return ServiceRequest(groupPath(accessGroupGuid), kMethodGet).fetch(out);
}
bool CLockbayAccessGroupComm::addAccessGroup(const protocol::AccessGroupAddParam& group, std::string& accessGroupGuid,
                                             int& errorNo) {
    ServiceRequest request(kGroups, kMethodSet);
    request.body(group);
    auto added = std::make_shared<protocol::AccessGroupAddedResult>();
    // The new GUID is read into a record of its own, so a failed add leaves the caller's
    // accessGroupGuid as it was.
    if (!errorNumberReply(request, added, errorNo)) return false;
    accessGroupGuid = added->accessGroupGuid;
    return true;
}
bool CLockbayAccessGroupComm::downloadAccessGroups(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                                   int downloadMode) {
    ServiceRequest request(kBase + "accessDownload", kMethodSet);
    request.body(downloadOf(accessGroupGuids, deleteGroup, downloadMode));
    return successCodeReply(request);
}
bool CLockbayAccessGroupComm::modifyAccessGroupPersons(std::vector<protocol::PersonnelAdd> adds,
                                                       std::vector<protocol::PersonnelRemove> removes,
                                                       const std::string& accessGroupGuid, int& groupState) {
    // Person and object changes go to the same group path with the same method; only the body
    // built here tells them apart. The lists are taken by value so that they can be moved into it.
    return groupStateReply(
        ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(personsChange(std::move(adds), std::move(removes))),
        &groupState);
}
bool CLockbayAccessGroupComm::modifyAccessGroupObjects(std::vector<protocol::ObjectAdd> adds,
                                                       std::vector<protocol::ObjectRemove> removes,
                                                       const std::string& accessGroupGuid, int& groupState) {
    return groupStateReply(
        ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(objectsChange(std::move(adds), std::move(removes))),
        &groupState);
}
bool CLockbayAccessGroupComm::getAccessGroupDownloadProgress(protocol::GroupDownloadProgressData& out,
                                                             const std::string& guid) {
    return ServiceRequest(kBase + "downloadProgress/" + encodePathSegment(guid), kMethodGet).fetch(out);
}
bool CLockbayAccessGroupComm::queryDeviceDownloadDetails(protocol::DownloadedPersonDatas& out,
                                                         const std::string& guid) {
    return ServiceRequest(kBase + "downloadPersons/" + encodePathSegment(guid), kMethodGet).fetch(out);
}
bool CLockbayAccessGroupComm::checkAccessParam(const protocol::AccessParamCheck& check, int& errorNo) {
    ServiceRequest request(kBase + "accessParamCheck", kMethodGet);
    request.body(check);
    // No result record is passed, because only the error number is wanted from this reply.
    return errorNumberReply(request, nullptr, errorNo);
}

bool CLockbayOperationComm::queryCabinetStates(protocol::SearchIDData& out, const std::string& deviceGuid) {
    protocol::DagPassThroughRspData reply;
    if (!ServiceRequest(cabinetPath(deviceGuid, "/lockbay/cabinetStatus"), kMethodGet).fetch(reply)) return false;
    // The answer is unpacked twice: the outer reply first, then the JSON text in its outBuffer. If
    // the first step fails, out is not touched.
    return protocol::TParseJSONStrWithoutRoot(out, reply.dagPassThroughRsp.outBuffer);
}
bool CLockbayOperationComm::doControlCabinet(const protocol::CabinetControlInfo& command,
                                             const std::string& deviceGuid) {
    return ServiceRequest(cabinetPath(deviceGuid, "/lockbay/openSpace"), kMethodSet).body(command).send();
}

}  // namespace svcbridge
