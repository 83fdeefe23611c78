#pragma once
// What the client posts about one alarm message: the message, its pictures and a comment.
// The message spells its pulse-number key "pluseNo", the other two "pulseNo".
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AlarmMsg : IInboundData {
    std::string objectGuid;
    int objectType = 0;
    std::string objectName;
    std::string deviceGuid;
    std::string deviceName;
    int deviceCategory = 0;
    int occurTime = 0;
    int alarmType = 0;
    std::string alarmDetailInfo;
    int pluseNo = 0;
    int alarmState = 0;
    bool rawPicture = false;
    std::string componentId;
    PROTOCOL_INBOUND_RECORD(AlarmMsg)
};

struct AlarmPicture : IInboundData {
    int pulseNo = 0;
    std::string objectGuid;
    std::string deviceGuid;
    std::string componentId;
    std::vector<std::string> urlList;
    PROTOCOL_INBOUND_RECORD(AlarmPicture)
};

struct Comment : IInboundData {
    int pulseNo = 0;
    std::string description;
    PROTOCOL_INBOUND_RECORD(Comment)
};

}  // namespace protocol
