#pragma once
// One face library of a device: identifier, library type, name and custom information.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct FDLib : IInboundData {
    std::string FDID;
    std::string faceLibType;
    std::string name_;  // key "name"
    std::string customInfo;
    PROTOCOL_INBOUND_RECORD(FDLib)
};

}  // namespace protocol
