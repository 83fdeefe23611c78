#pragma once
// The card deletion condition: employee and card numbers, operation type and terminals.
#include <string>
#include <vector>

#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Korva_CardNo : IInboundData {
    std::string cardNo;
    PROTOCOL_INBOUND_RECORD(Korva_CardNo)
};

struct Korva_EmployeeNoInfo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(Korva_EmployeeNoInfo)
};

struct Korva_CardInfoDelCond : IInboundData {
    std::vector<Korva_EmployeeNoInfo> EmployeeNoList;
    std::vector<Korva_CardNo> CardNoList;
    std::string operateType;
    std::vector<int> terminalNoList;
    PROTOCOL_INBOUND_RECORD(Korva_CardInfoDelCond)
};

}  // namespace protocol
