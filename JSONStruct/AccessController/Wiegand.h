#pragma once
// Custom Wiegand card formats, as the platform and the devices hold them, and the outcome replies of
// settings (Wiegand rules and cross-device anti-passback).
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct OutRule : IInboundData {
    int outType = 0;
    int beginBit = 0;
    int length = 0;
    int decimalLength = 0;
    PROTOCOL_INBOUND_RECORD(OutRule)
};

// One rule; also the element of the rule list the platform returns. List keys are not recorded.
struct WiegandModifyParam : IInboundData {
    std::string guid;
    std::string name_;
    bool enabled = false;
    bool newRule = false;
    int totalLength = 0;
    int checkType = 0;
    int oddBeginBit = 0;
    int oddLength = 0;
    int evenBeginBit = 0;
    int evenLength = 0;
    int xorBeginBit = 0;
    int xorPerLength = 0;
    int xorTotalLength = 0;
    std::vector<std::string> deviceGuidList;
    std::vector<OutRule> outRuleList;
    PROTOCOL_INBOUND_RECORD(WiegandModifyParam)
};

struct WiegandQueryResultListData : IReturnData {
    std::vector<WiegandModifyParam> wiegandQueryResultList;
    PROTOCOL_RECORD(WiegandQueryResultListData)
};

// ---- outcomes of settings ----

struct OperationResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;
    PROTOCOL_RECORD(OperationResult)
};

struct OperationResultListData : IReturnData {
    std::vector<OperationResult> operationResultList;
    PROTOCOL_RECORD(OperationResultListData)
};

// The outcome of an anti-passback setting; the two numbers of an error code when it could not be sent.
struct MultiAntiBackReturn : IReturnData {
    int firstCode = 0;
    int secondCode = 0;
    bool bSuccess = false;  // any non-zero value reads as true
    PROTOCOL_RECORD(MultiAntiBackReturn)
};

}  // namespace protocol
