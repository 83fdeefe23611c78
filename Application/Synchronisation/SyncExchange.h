#pragma once
// The one exchange shared by the synchronisation requests.
#include <string>

#include "Application/Core/PassThrough.h"
#include "JSONStruct/HTTP/ReturnData.h"
#include "Keel/Error.h"

namespace svcbridge {
namespace sync {

struct Exchange {
    const protocol::BatchPassThroughReq& request;
    const std::string& deviceGuid;
    PathForm form;
    int transportFlag;
    std::string& taskGuid;
    bool& isFinish;
    std::string* errorText;  // null: the request has none
};

// Posts the request; reads each answer into a fresh `Record` and hands it to `append` with whether it
// read. `stopOnUnreadable`: an answer that does not read ends the loop with its code as the error text.
template <class Record, class Append>
bool run(const Exchange& x, bool stopOnUnreadable, Append append) {
    RspInfos rsp;
    const std::string path = devicePassThroughPath(x.deviceGuid, BatchKind::kSuffix, x.form);
    if (!postPassThrough(rsp, path, 2, StructToJSONString(x.request), 15000, x.transportFlag)) {
        if (x.errorText != nullptr) *x.errorText = protocol::ErrorCode2Str(Keel::Error::GetLastError());
        return false;
    }
    protocol::BatchPassThroughRspData reply;
    if (!ParseReturnData(reply, rsp.body)) return false;
    const protocol::BatchPassThroughRsp& batch = reply.batchPassThroughRsp;
    for (const protocol::BatchReturnData& answer : batch.batchReturnDataList) {
        Record record;
        const bool read = protocol::TParseJSONStr(record, answer.outBuffer);
        if (!read && stopOnUnreadable) {
            if (x.errorText != nullptr) *x.errorText = answer.code;
            break;
        }
        append(std::move(record));
    }
    x.taskGuid = batch.guid;
    x.isFinish = batch.isFinish;
    return true;
}

template <class Record>
bool appendAll(std::vector<Record>& out, const Exchange& x, bool stopOnUnreadable) {
    return run<Record>(x, stopOnUnreadable, [&](Record&& r) { out.push_back(std::move(r)); });
}

}  // namespace sync
}  // namespace svcbridge
