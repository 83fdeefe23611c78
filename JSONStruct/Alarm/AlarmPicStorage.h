#pragma once
// Where the alarm centre stores its pictures, and the names of stored or logged pictures. The storage
// records travel in both directions; none of them records the keys it reads.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct AlarmPicStorageConfigQuery : IInboundData {
    bool isDefault = false;
    PROTOCOL_INBOUND_RECORD(AlarmPicStorageConfigQuery)
};

struct ConfigParams : IInboundData, IReturnData {
    bool isEnabled = false;
    std::string diskName;
    PROTOCOL_INBOUND_RECORD(ConfigParams)
};

struct ServerDisks : IInboundData, IReturnData {
    std::string diskName;
    int diskSize = 0;
    int diskUsedSize = 0;
    PROTOCOL_INBOUND_RECORD(ServerDisks)
};

struct AlarmPicStorageConfig : IInboundData, IReturnData {
    ConfigParams configParams;
    std::vector<ServerDisks> serverDisksInfo;
    PROTOCOL_INBOUND_RECORD(AlarmPicStorageConfig)
};

struct PicStorageSource : IInboundData, IReturnData {
    std::string picUrl;
    PROTOCOL_INBOUND_RECORD(PicStorageSource)
};

struct TimeImage : IInboundData {
    std::string guid;
    PROTOCOL_INBOUND_RECORD(TimeImage)
};

}  // namespace protocol
