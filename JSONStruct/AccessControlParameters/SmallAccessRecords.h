#pragma once
// Small access-control records.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The usage of one resource: how many of it are used out of how many.
struct ResourceOverview : ILPCData {
    std::string resourceName;
    std::string resourceType;
    int used = 0;
    int total = 0;
    PROTOCOL_RECORD(ResourceOverview)
};

// The result of one interface of a device set operation.
struct InterfaceResult : IInboundData {
    std::string SingleInterface;
    std::string SingleResult;
    PROTOCOL_INBOUND_RECORD(InterfaceResult)
};

// The result of a device set operation: its command number and one result per interface.
struct ReturnRst : IInboundData {
    int OperateCommand = 0;
    std::vector<InterfaceResult> InterfaceResultList;
    PROTOCOL_INBOUND_RECORD(ReturnRst)
};

}  // namespace protocol
