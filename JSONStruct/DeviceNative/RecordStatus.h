#pragma once
// Record status of a device's event records: the state of the records kept for a period, with the
// period's start and end times as the texts the service gave. The same block stands in the entries
// of a device's access-control event search.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct RecordStatusData : IReturnData {
    std::string recordStatus;
    std::string startTime;
    std::string endTime;
    PROTOCOL_RECORD(RecordStatusData)
};

struct Korva_RecordInfo : IInboundData {
    std::string recordStatus;
    std::string startTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(Korva_RecordInfo)
};

}  // namespace protocol
