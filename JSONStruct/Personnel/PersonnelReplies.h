#pragma once
// Small replies shared by personnel and import jobs: a started job's GUID, failed rows with their
// error codes, and the completion percentage.
#include "Keel/Error.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// Reply data of a job that answers with one GUID.
struct GuidData : IReturnData {
    std::string guid;
    PROTOCOL_RECORD(GuidData)
};

// One failed row or item of a job.
struct FailureRecord : IInboundData {
    std::string index;  // the row, as text
    Keel::Error::ErrorCode code;
    std::string msg;
    PROTOCOL_INBOUND_RECORD(FailureRecord)
};

struct ErrorCodes : IInboundData {
    std::vector<FailureRecord> failureRecordList;
    PROTOCOL_INBOUND_RECORD(ErrorCodes)
};

struct PercentData : IReturnData {
    int percent = 0;
    std::vector<FailureRecord> failureRecordList;
    PROTOCOL_RECORD(PercentData)
};

}  // namespace personnelcommon
}  // namespace protocol
