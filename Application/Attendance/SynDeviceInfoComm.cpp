/*
 * Unpacks one batch pass-through reply into event records and hands back the batch's guid and
 * finish flag.
 */
#include "Application/Attendance/SynDeviceInfoComm.h"

#include "Application/Core/PassThrough.h"

namespace svcbridge {

bool SynDeviceInfoComm::request(protocol::AcsEventSearch& result, const std::string& deviceGuid,
                                const protocol::BatchPassThroughReq& task, bool& finished) {
    protocol::BatchPassThroughRspData reply;
    if (!BatchPassThrough(deviceGuid, PathForm::Internal, task).fetchReply(reply)) return false;
    const protocol::BatchPassThroughRsp& batch = reply.batchPassThroughRsp;
    bool allRead = true;
    for (const protocol::BatchReturnData& item : batch.batchReturnDataList) {
        protocol::Info event;
        // The parse stands left of && so that it runs even after an earlier item failed; swapped,
        // later events would be appended unread.
        allRead = protocol::TParseJSONStr(event, item.outBuffer) && allRead;
        result.infoList.push_back(std::move(event));
    }
    result.searchID = batch.guid;
    finished = batch.isFinish;
    return allRead;
}

}  // namespace svcbridge
