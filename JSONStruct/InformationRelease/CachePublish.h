#pragma once
// Publication data cached for a set of sign terminals, and the per-terminal results the platform
// reports back. List keys are never recorded in presentKeys.
#include "JSONStruct/InformationRelease/TerminalMessages.h"

namespace protocol {

struct CachePublishData : IInboundData {
    std::string cacheTaskGuid;
    std::vector<std::string> deviceGuidList;
    std::string type;
    Material material;
    Shcedule shcedule;
    ProgramInsert programInsert;
    std::vector<ReleaseContent> releaseContentList;
    PROTOCOL_INBOUND_RECORD(CachePublishData)
};

struct DeviceCacheDataResult : IInboundData {
    std::string deviceGuid;
    std::string code;
    PROTOCOL_INBOUND_RECORD(DeviceCacheDataResult)
};

struct CachePublishDataResult : IReturnData {
    std::vector<DeviceCacheDataResult> deviceCacheDataResultList;
    PROTOCOL_RECORD(CachePublishDataResult)
};

}  // namespace protocol
