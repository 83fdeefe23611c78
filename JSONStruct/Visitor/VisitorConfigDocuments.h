#pragma once
// Visitor configuration documents that terminals exchange through the device pass-through: visitor
// rights and the advanced visitor parameters.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct VisitorRight : IInboundData {
    std::string uuid;    // written only when not empty
    std::string remark;  // written only when not empty
    bool default_ = false;  // "default"
    PROTOCOL_INBOUND_RECORD(VisitorRight)
};

// One right, nested under "VisitorRight" (its root key too).
struct VisitorRightList : IInboundData {
    protocol::VisitorRight VisitorRight;
    PROTOCOL_INBOUND_RECORD(VisitorRightList)
};

struct VisitorRightListCfg : IInboundData {
    std::vector<VisitorRight> VisitorRightList;
    PROTOCOL_INBOUND_RECORD(VisitorRightListCfg)
};

struct VisitorAdvanceParamCfg : IInboundData {
    bool autoSyncInfoEnabled = false;
    int autoSyncInfoTimeInterval = 0;
    bool visitorAppointEnabled = false;
    bool currentEventConfirmEnabled = false;
    PROTOCOL_INBOUND_RECORD(VisitorAdvanceParamCfg)
};

}  // namespace protocol
