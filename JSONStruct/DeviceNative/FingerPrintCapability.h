#pragma once
// The fingerprint configuration capability, the fingerprint configuration progress and the deletion
// progress of a device.
#include <string>
#include <vector>

#include "JSONStruct/DeviceNative/CapabilityLeaves.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// The capability of one card reader's status entry.
struct StatusList : IInboundData {
    IdCap id;
    CardReaderRecvStatus cardReaderRecvStatus;
    ErrorMsg errorMsg;
    PROTOCOL_INBOUND_RECORD(StatusList)
};

// Root key "FingerPrintCfg", shared with the fingerprint configuration document.
struct FingerPrintCfgCap : IInboundData {
    EmployeeNoCapa employeeNo;
    EnableCardReaderCap enableCardReader;
    FingerPrintIDCap fingerPrintID;
    FingerTypeCap fingerType;
    LeaderFPCap leaderFP;
    std::string checkEmployeeNo;
    StatusList statusList;
    TotalStatus totalStatus;
    bool isSupportFingerCover = false;
    bool isSupportSetUp = false;
    PROTOCOL_INBOUND_RECORD(FingerPrintCfgCap)
};

// The state of a fingerprint configuration at one card reader (root key "Status").
struct FingerStatus : IInboundData {
    int id = 0;
    int cardReaderRecvStatus = 0;
    std::string errorMsg;
    PROTOCOL_INBOUND_RECORD(FingerStatus)
};

// Root key "FingerPrintStatus".
struct FingerPrintProgress : IInboundData {
    std::vector<FingerStatus> statusList;
    int totalStatus = 0;
    PROTOCOL_INBOUND_RECORD(FingerPrintProgress)
};

struct FingerPrintDeleteProcess : IInboundData {
    std::string status;
    PROTOCOL_INBOUND_RECORD(FingerPrintDeleteProcess)
};

}  // namespace protocol
