#pragma once
// Precision of the attendance values: unit, precision, rounding and display per attendance type.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Precision : IInboundData {
    int AttendanceType = 0;
    int PrecisionUnit = 0;
    int Precision_ = 0;
    int RoundongControl = 0;
    int DisplayFormat = 0;
    PROTOCOL_INBOUND_RECORD(Precision)
};

// Its root key equals its one key: a body nests "PrecisionList" twice.
struct PrecisionList : IInboundData {
    std::vector<Precision> PrecisionList_;
    PROTOCOL_INBOUND_RECORD(PrecisionList)
};

struct PrecisionResult : IReturnData {
    int AttendanceType = 0;
    int PrecisionUnit = 0;
    int Precision = 0;
    int RoundongControl = 0;
    int DisplayFormat = 0;
    PROTOCOL_RECORD(PrecisionResult)
};

struct PrecisionResultData : IReturnData {
    std::vector<PrecisionResult> PrecisionList;
    PROTOCOL_RECORD(PrecisionResultData)
};

struct PrecisionData : IReturnData {
    ::protocol::Precision Precision;
    PROTOCOL_RECORD(PrecisionData)
};

}  // namespace protocol
