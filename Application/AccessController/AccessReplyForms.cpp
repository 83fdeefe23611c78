/*
 * Holds the ways of judging a reply and of building a request body that the access-group calls
 * share. The reply helpers run the exchange themselves, so a request must be complete, body and
 * timeout included, before it is passed in. The change builders all start from keeping() and then
 * list a key for each part they fill.
 */
#include "Application/AccessController/AccessReplyForms.h"

namespace svcbridge {

// Only the second number of the code is judged. After a successful exchange, code 3-0 gives
// errorNo 0 and true, whereas successCodeReply would refuse it; code 0-5 gives errorNo 5 and
// false.
bool errorNumberReply(ServiceRequest& request, const std::shared_ptr<protocol::IReturnData>& data, int& errorNo) {
    RspInfos rsp;
    // A failed exchange does not return at once, because errorNo can still be taken from the body;
    // the failure is applied in the last line.
    const bool sent = request.exchange(rsp);
    protocol::ReturnData envelope(data);
    if (!envelope.Parse(rsp.body)) return false;
    errorNo = envelope.code.second;
    return sent && envelope.code.second == 0;
}

bool successCodeReply(ServiceRequest& request) {
    Keel::Error::ErrorCode code = protocol::kDefaultErrorCode;
    return request.fetchCode(code) && code.first == 0 && code.second == 0;
}

// Takes the request by value so that callers can pass a whole chained expression. groupState stays
// untouched on false.
bool groupStateReply(ServiceRequest request, int* groupState) {
    protocol::AccessGroupModifyResultData result;
    if (!request.fetch(result)) return false;
    if (groupState != nullptr) *groupState = result.accessGroupModifyResult.accessGroupState;
    return true;
}

protocol::AccessGroupModifyParam keeping(std::vector<std::string> keys) {
    protocol::AccessGroupModifyParam param;
    param.mode = 1;
    param.items = std::move(keys);
    return param;
}

protocol::AccessGroupModifyParam personsChange(std::vector<protocol::PersonnelAdd> adds,
                                               std::vector<protocol::PersonnelRemove> removes) {
    protocol::AccessGroupModifyParam param = keeping({});
    // Test before moving: a moved-from vector has no guaranteed content, so the emptiness check
    // has to come first.
    if (!adds.empty()) {
        param.personnelAddList = std::move(adds);
        param.items.push_back("personnelAddList");
    }
    if (!removes.empty()) {
        param.personnelRemoveList = std::move(removes);
        param.items.push_back("personnelRemoveList");
    }
    return param;
}

protocol::AccessGroupModifyParam objectsChange(std::vector<protocol::ObjectAdd> adds,
                                               std::vector<protocol::ObjectRemove> removes) {
    protocol::AccessGroupModifyParam param = keeping({});
    if (!adds.empty()) {
        param.objectAddList = std::move(adds);
        param.items.push_back("objectAddList");
    }
    if (!removes.empty()) {
        param.objectRemoveList = std::move(removes);
        param.items.push_back("objectRemoveList");
    }
    return param;
}

protocol::AccessDownload downloadOf(const std::vector<std::string>& accessGroupGuids, bool deleteGroup,
                                    int downloadMode) {
    protocol::AccessDownload download;
    for (const std::string& guid : accessGroupGuids) {
        protocol::AccessGroupDown group;
        group.accessgroupGuid = guid;
        group.deleteGroup = deleteGroup;
        group.downloadMode = downloadMode;
        download.accessGroupDownList.push_back(std::move(group));
    }
    return download;
}

}  // namespace svcbridge
