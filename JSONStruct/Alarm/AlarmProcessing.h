#pragma once
// Processing entries of logged alarms, QIRA model nicknames, event GUID replies and the event-log
// expiry configuration.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ProcessingAlarmData : IInboundData {
    std::string alarmGuid;
    std::string time;
    std::string username;
    std::string processedInfo;
    std::string occurTime;
    PROTOCOL_INBOUND_RECORD(ProcessingAlarmData)
};

struct QIRANickNameIn : IInboundData {
    std::string deviceGUID;
    std::string modelID;
    std::string modelNickName;
    PROTOCOL_INBOUND_RECORD(QIRANickNameIn)
};

// Read from "qiraNickName", written as "QIRANickName"; every read, also one without JSON, empties the list.
struct QIRANickNameInData : IInboundData {
    std::vector<QIRANickNameIn> QIRANickName;
    PROTOCOL_INBOUND_RECORD(QIRANickNameInData)
};

struct ResourceEventGuidData : IReturnData {
    std::string guid;
    std::vector<std::string> guidList;
    PROTOCOL_RECORD(ResourceEventGuidData)
};

struct EventLogConfig : IInboundData {
    int expiredTime = 0;
    PROTOCOL_INBOUND_RECORD(EventLogConfig)
};

struct EventLogConfigResponse : IReturnData {
    int expiredTime = 0;
    PROTOCOL_RECORD(EventLogConfigResponse)
};

struct EventLogConfigResponseData : IReturnData {
    protocol::EventLogConfigResponse EventLogConfigResponse;
    PROTOCOL_RECORD(EventLogConfigResponseData)
};

}  // namespace protocol
