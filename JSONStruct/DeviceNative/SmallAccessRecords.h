#pragma once
// Small access-control records.
#include <string>
#include <vector>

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

// The names of the functions a device supports.
struct SupportedFunc : IInboundData {
    std::vector<std::string> SupportedFuncList;
    PROTOCOL_INBOUND_RECORD(SupportedFunc)
};

struct ValidPeriodCfg : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;
    PROTOCOL_INBOUND_RECORD(ValidPeriodCfg)
};

// One group combination of a multi-credential authentication group.
struct GroupCombination : IInboundData {
    bool enable = false;
    int memberNum = 0;
    int sequenceNo = 0;
    int groupNo = 0;
    PROTOCOL_INBOUND_RECORD(GroupCombination)
};

// An authentication group's configuration (root key "GroupCfg"); a template number of 0 is not sent.
struct AuthGroupCfg : IInboundData {
    int id = 0;
    bool enable = false;
    bool enableOfflineVerifyMode = false;
    int templateNo = 0;
    std::vector<GroupCombination> GroupCombinationList;
    PROTOCOL_INBOUND_RECORD(AuthGroupCfg)
};

// One employee number of a search condition.
struct EmployeeNo : IInboundData {
    std::string employeeNo;
    PROTOCOL_INBOUND_RECORD(EmployeeNo)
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
