/*
 * Turns each access-group operation into one platform request: pick a path and a method code,
 * attach a body where one is needed, then read the reply. Plain queries fetch straight into the
 * caller's record and the status commands only send. The others go through errorNumberReply,
 * successCodeReply or groupStateReply, so what a true result means depends on the form used.
 * Changes to a single group share one path and one method; the keys listed in the body tell them
 * apart. No state is kept between calls.
 */
#include "Application/AccessController/AccessGroupComm.h"

#include <memory>

#include "Application/AccessController/AccessReplyForms.h"
#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

const std::string kGroups = "/vireo/v1/accessController/accessGroups";

// Only the GUID is encoded; the slash before it is added outside the encoding and so stays a
// separator. Reading a group and changing it use this same address, so the method code alone
// decides which of the two happens.
std::string groupPath(const std::string& accessGroupGuid) {
    return kGroups + "/" + encodePathSegment(accessGroupGuid);
}

// The segment goes into the path as it is, so pass only literals that need no encoding. No body is
// attached and no reply record is filled: the caller learns nothing beyond the result of send().
bool statusCommand(const char* segment, const std::string& deviceGuid) {
    return ServiceRequest(std::string("/vireo/v1/accessController/") + segment + "/" + encodePathSegment(deviceGuid),
                          kMethodSet)
        .send();
}

}  // namespace

bool CAccessGroupComm::queryAccessGroups(protocol::AccessGroupQueryResponseListData& out) {
    return ServiceRequest(kGroups, kMethodGet).fetch(out);
}

bool CAccessGroupComm::queryAccessGroupsEx(protocol::AccessGroupQueryResponseListData& out) {
    return ServiceRequest(kGroups, kMethodZero).fetch(out);
}

bool CAccessGroupComm::getAccessGroup(protocol::AccessGroupQueryResponseData& out, const std::string& accessGroupGuid) {
    return ServiceRequest(groupPath(accessGroupGuid), kMethodGet).fetch(out);
}

// On false, accessGroupGuid keeps the caller's value. errorNo is written only when the reply body
// parsed, so give it a known value beforehand to tell a refusal from an unreadable reply.
bool CAccessGroupComm::addAccessGroup(const protocol::AccessGroupAddParam& param, std::string& accessGroupGuid,
                                      int& errorNo) {
    ServiceRequest request(kGroups, kMethodSet);
    request.body(param);
    // The reply envelope takes its data as a shared_ptr. Keeping a second reference here leaves
    // the record readable after errorNumberReply has returned and its envelope is gone.
    auto added = std::make_shared<protocol::AccessGroupAddedResult>();
    if (!errorNumberReply(request, added, errorNo)) return false;
    accessGroupGuid = added->accessGroupGuid;
    return true;
}

// An empty GUID list is still sent, as a download without entries. Flag and mode hold for the
// whole call, so groups that need different ones take separate calls.
bool CAccessGroupComm::downloadAccessGroups(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                            int downloadMode) {
    ServiceRequest request("/vireo/v1/accessController/accessDownload", kMethodSet);
    request.body(downloadOf(accessGroupGuids, deleteGroup, downloadMode));
    return successCodeReply(request);
}

bool CAccessGroupComm::modifyAccessGroupName(const std::string& name, const std::string& accessGroupGuid,
                                             int& errorNo) {
    protocol::AccessGroupModifyParam param = keeping({"name"});
    param.name_ = name;
    // A named object, because errorNumberReply takes a non-const reference, which cannot bind to a
    // temporary. The result record passed below serves the parse only; its group state is not
    // handed back.
    ServiceRequest request(groupPath(accessGroupGuid), kMethodSet);
    request.body(param);
    return errorNumberReply(request, std::make_shared<protocol::AccessGroupModifyResultData>(), errorNo);
}

// A true result does not mean the schedule was accepted, since a reply carrying an error code
// counts too once it parses. Callers have to look at groupState as well.
bool CAccessGroupComm::modifyAccessGroupSchedule(const std::string& scheduleGuid, const std::string& accessGroupGuid,
                                                 int& groupState) {
    // The string is a key of the document, not a C++ name: the member name_ above goes with the
    // key "name". Respelling it here would select a different key.
    protocol::AccessGroupModifyParam param = keeping({"secheduleGuid"});
    param.secheduleGuid = scheduleGuid;
    return groupStateReply(ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(param).timeout(60000),
                           &groupState);
}

bool CAccessGroupComm::modifyAccessGroupDescription(const std::string& description,
                                                    const std::string& accessGroupGuid) {
    protocol::AccessGroupModifyParam param = keeping({"description"});
    param.description = description;
    // Null drops the group state, so true says only that a reply was read, not that the
    // description was changed.
    return groupStateReply(ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(param), nullptr);
}

// Both lists are taken by value and moved on, so a caller done with them can pass them with
// std::move and save a copy. With both empty the request still goes out, listing no keys.
bool CAccessGroupComm::modifyAccessGroupPersons(std::vector<protocol::PersonnelAdd> adds,
                                                std::vector<protocol::PersonnelRemove> removes,
                                                const std::string& accessGroupGuid, int& groupState) {
    return groupStateReply(
        ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(personsChange(std::move(adds), std::move(removes))),
        &groupState);
}

// Builds one change element per group, those for adding first, then those for removing. The
// elements get no GUID here, so position is the link: with two groups in addGroupGuids and one in
// removeGroupGuids, elements 0 and 1 follow groupsAdd and element 2 belongs to groupsRemove[0].
// Keep each GUID push in step with its element push. A GUID present in both lists yields two
// elements.
bool CAccessGroupComm::modifyAccessGroupsPersons(std::vector<std::string>& addGroupGuids,
                                                 std::vector<std::string>& removeGroupGuids,
                                                 std::vector<protocol::PersonnelAdd> adds,
                                                 std::vector<protocol::PersonnelRemove> removes, int& groupState) {
    protocol::AccessGroupsModifyParam param;
    for (const std::string& guid : addGroupGuids) {
        param.groupsAdd.push_back(guid);
        protocol::AccessGroupModifyParam element = keeping({});
        // Copied rather than moved, because the next group in the loop needs the same list again.
        // With adds empty the element is still appended, without a key, so that the positions
        // hold.
        element.personnelAddList = adds;
        if (!adds.empty()) element.items.push_back("personnelAddList");
        param.accessGroupModifyParam.push_back(std::move(element));
    }
    for (const std::string& guid : removeGroupGuids) {
        param.groupsRemove.push_back(guid);
        protocol::AccessGroupModifyParam element = keeping({});
        element.personnelRemoveList = removes;
        if (!removes.empty()) element.items.push_back("personnelRemoveList");
        param.accessGroupModifyParam.push_back(std::move(element));
    }
    return groupStateReply(ServiceRequest("/vireo/v1/accessController/accessGroupsModify", kMethodSet).body(param),
                           &groupState);
}

bool CAccessGroupComm::modifyFaceStatusByDeviceGuid(const std::string& deviceGuid) {
    return statusCommand("modifyfacestatus", deviceGuid);
}

bool CAccessGroupComm::modifyIrisStatusByDeviceGuid(const std::string& deviceGuid) {
    return statusCommand("modifyirisstatus", deviceGuid);
}

bool CAccessGroupComm::modifyVoiceprintStatusByDeviceGuid(const std::string& deviceGuid) {
    return statusCommand("modifyvoiceprintstatus", deviceGuid);
}

bool CAccessGroupComm::modifyPPAndPVStatusByDeviceGuid(const std::string& deviceGuid) {
    // This segment is in mixed case, unlike the three above; it is part of the address, so keep
    // the spelling exact.
    return statusCommand("modifyPPAndPVStatus", deviceGuid);
}

bool CAccessGroupComm::modifyAccessGroupObjects(std::vector<protocol::ObjectAdd> adds,
                                                std::vector<protocol::ObjectRemove> removes,
                                                const std::string& accessGroupGuid, int& groupState) {
    return groupStateReply(
        ServiceRequest(groupPath(accessGroupGuid), kMethodSet).body(objectsChange(std::move(adds), std::move(removes))),
        &groupState);
}

bool CAccessGroupComm::getAccessGroupDownloadProgress(protocol::GroupDownloadProgressData& out,
                                                      const std::string& accessGroupGuid) {
    return ServiceRequest("/vireo/v1/accessController/downloadProgress/" + encodePathSegment(accessGroupGuid),
                          kMethodGet)
        .fetch(out);
}

// The condition travels as a body although the method is a get. The timeout is set explicitly
// here, while the person-state query below takes the same kind of condition and leaves the timeout
// alone.
bool CAccessGroupComm::queryDeviceDownloadDetails(protocol::DeviceDownloadDetailsResponseData& out,
                                                  const protocol::DeviceDownloadDetailsCont& cond) {
    return ServiceRequest("/vireo/v1/accessController/downloadDetails", kMethodGet).body(cond).timeout(60000).fetch(out);
}

bool CAccessGroupComm::queryDownloadPersonStateDetails(protocol::PersonStateDetailResponseData& out,
                                                       const protocol::DeviceDownloadDetailsCont& cond) {
    return ServiceRequest("/vireo/v1/accessController/personStateDetails", kMethodGet).body(cond).fetch(out);
}

// Null data means that only the envelope is read: the answer to the check is the reply's code
// itself. A false result with errorNo unchanged means that the body did not parse.
bool CAccessGroupComm::checkAccessParam(const protocol::AccessParamCheck& param, int& errorNo) {
    ServiceRequest request("/vireo/v1/accessController/accessParamCheck", kMethodGet);
    request.body(param);
    return errorNumberReply(request, nullptr, errorNo);
}

bool CAccessGroupComm::checkAccessParamForCertainGroups(const protocol::AccessParamCheckForCertainGroups& param,
                                                        int& errorNo) {
    ServiceRequest request("/vireo/v1/accessController/accessParamCheckForCertainAccessGroups", kMethodGet);
    request.body(param);
    return errorNumberReply(request, nullptr, errorNo);
}

}  // namespace svcbridge
