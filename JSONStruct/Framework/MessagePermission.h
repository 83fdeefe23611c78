#pragma once
// Message subscriptions, alarm registration and the permission items and codes of the components.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct Subscribe : IInboundData {
    std::vector<std::string> typeList;
    PROTOCOL_INBOUND_RECORD(Subscribe)
};

struct Unsubscribe : IInboundData {
    std::vector<std::string> typeList;
    PROTOCOL_INBOUND_RECORD(Unsubscribe)
};

struct AlarmSubscribe : IInboundData {
    unsigned int linkageType = 0;
    unsigned int alarmClass = 0;
    bool needAlarmPic = false;
    PROTOCOL_INBOUND_RECORD(AlarmSubscribe)
};

// Sent inside PermissionItemInfos and read inside PermissionItemListData.
struct PermissionItem : IInboundData, IReturnData {
    std::string permissionCode;
    std::string describe;
    PROTOCOL_INBOUND_RECORD(PermissionItem)
};

struct PermissionItemInfos : IInboundData {
    std::vector<PermissionItem> permissionItemList;
    PROTOCOL_INBOUND_RECORD(PermissionItemInfos)
};

struct PermissionItemListData : IReturnData {
    std::vector<PermissionItem> permissionItemList;
    PROTOCOL_RECORD(PermissionItemListData)
};

// Both the query and its answer.
struct PermissionCodeInfos : IInboundData, IReturnData {
    std::vector<std::string> permissionCodeList;
    PROTOCOL_INBOUND_RECORD(PermissionCodeInfos)
};

}  // namespace protocol
