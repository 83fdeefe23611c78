/*
 * Turns each call into one request below a common base path. The records to send become the body,
 * ids go into the path percent-encoded, and the reply is either parsed into a result record or
 * reduced to success or failure. Person groups and authentication groups follow the same pattern
 * on two sibling paths. Adding and modifying share a method, so the group guid at the end of the
 * path is what tells them apart.
 */
#include "Application/AccessController/PersonGroupComm.h"

#include "Application/Core/ServiceRequest.h"

namespace svcbridge {
namespace {

// Must stay above the two constants below: they are built from it during initialisation, which
// runs in order of definition within a source file. Its trailing slash is why the names appended
// to it have none.
const std::string kBase = "/vireo/v1/accessController/";
const std::string kPerGroups = kBase + "perGroups";
const std::string kAuthGroups = kBase + "authGroups";

// Adds the slash itself, so the base must not end in one: kPerGroups with id "7" gives
// "/vireo/v1/accessController/perGroups/7".
std::string under(const std::string& base, const std::string& id) { return base + "/" + encodePathSegment(id); }

}  // namespace

bool CAddPerGroup::request(protocol::PerGroupResultListData& result, const protocol::PerGroupAddReq& request) {
    return ServiceRequest(kPerGroups, kMethodSet).body(request).fetch(result);
}
bool CDelPerGroup::request(protocol::PerGroupDelRspListData& result, const protocol::PerGroupDelReq& request) {
    // The groups to delete are described in the body, not in the path, and the reply is a list
    // record.
    return ServiceRequest(kPerGroups, kMethodDelete).body(request).fetch(result);
}
bool CModPerGroup::request(protocol::PerGroupResultData& result, const protocol::PerGroupModReq& request) {
    // The guid is taken from the record that is also the body, so path and body name the same
    // group. Fill it in before the call.
    return ServiceRequest(under(kPerGroups, request.perGroupInfo.perGroupGuid), kMethodSet).body(request).fetch(result);
}
bool CSearchPerGroup::request(protocol::PerGroupQueryRspListData& result, const protocol::PerGroupQueryReq& request) {
    return ServiceRequest(kPerGroups, kMethodGet).body(request).fetch(result);
}
bool CGetPerGroupMember::request(protocol::PerGroupMemberInfoDataRspData& result, const std::string& deviceGuid) {
    // The device in the path is the whole query; no body is set.
    return ServiceRequest(kBase + "belongGroup/devices/" + encodePathSegment(deviceGuid), kMethodGet).fetch(result);
}
bool CSetPerGroupMember::request(protocol::PerGroupMemberInfoData& members) {
    // The target device comes from the record itself, so deviceGuid must be set beforehand.
    return ServiceRequest(kBase + "belongGroup/devices/" + encodePathSegment(members.deviceGuid), kMethodSet)
        .body(members)
        .send();
}
// The person record is both query and answer: it goes out as the body and is then updated from the
// reply.
bool CGetPerBelongGroupNum::request(protocol::UserBelongGroupNumIInboundData& person, const std::string& deviceGuid) {
    // A separate reply record keeps a failed request from disturbing the caller's data.
    protocol::UserBelongGroupNumIReturnData reply;
    if (!ServiceRequest(kBase + "belongGroupnum/devices/" + encodePathSegment(deviceGuid), kMethodGet)
             .body(person)
             .fetch(reply)) {
        return false;
    }
    // Reached after a successful fetch only; other fields of the person record keep what the
    // caller put there.
    person.employeeNo = reply.employeeNo;
    person.cardNum = reply.cardNum;
    person.belongGroupNUm = reply.belongGroupNUm;
    return true;
}
bool CAddAuthGroup::request(protocol::AuthGroupResultListData& result, const protocol::AuthGroupAddReq& request) {
    return ServiceRequest(kAuthGroups, kMethodSet).body(request).fetch(result);
}
bool CDelAuthGroup::request(protocol::AuthGroupDelRspListData& result, const protocol::AuthGroupDelReq& request) {
    return ServiceRequest(kAuthGroups, kMethodDelete).body(request).fetch(result);
}
bool CModAuthGroup::request(protocol::AuthGroupResultData& result, const protocol::AuthGroupModReq& request) {
    // As with person groups, the guid inside the record selects the group to change.
    return ServiceRequest(under(kAuthGroups, request.authGroupInfo.authGroupGuid), kMethodSet)
        .body(request)
        .fetch(result);
}
bool CSearchAuthGroup::request(protocol::AuthGroupQueryRspListData& result,
                               const protocol::AuthGroupQueryReq& request) {
    return ServiceRequest(kAuthGroups, kMethodGet).body(request).fetch(result);
}
bool CStopApplyPerGroup::request(const std::string& identifier) {
    // The identifier in the path is the entire request, and the reply's content is not handed on.
    return ServiceRequest(kBase + "stopDownload/" + encodePathSegment(identifier), kMethodSet).send();
}
bool CReApplyFailedInfo::request(const std::string& identifier) {
    // Differs from the stop request by its path alone, so the two are easily confused when
    // editing.
    return ServiceRequest(kBase + "reDownload/" + encodePathSegment(identifier), kMethodSet).send();
}

}  // namespace svcbridge
