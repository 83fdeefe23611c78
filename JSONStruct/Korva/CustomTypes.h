#pragma once
// Custom types of a device, and the response status of the palm-print family.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_CustomType : IInboundData {
    std::string customType;
    std::string alias;
    PROTOCOL_INBOUND_RECORD(Korva_CustomType)
};

struct Korva_CustomTypeCfg : IInboundData {
    std::vector<Korva_CustomType> customTypeList;
    PROTOCOL_INBOUND_RECORD(Korva_CustomTypeCfg)
};

struct KORVA_PPPVResponseStatus : IInboundData {
    std::string status;
    std::string reason;
    std::string employeeNo;
    int PPID = 0;
    PROTOCOL_INBOUND_RECORD(KORVA_PPPVResponseStatus)
};

}  // namespace protocol
