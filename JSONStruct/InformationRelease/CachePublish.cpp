#include "JSONStruct/InformationRelease/CachePublish.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Read in the platform's order: the terminals first, the release contents last.
PROTOCOL_INBOUND_SCHEMA(CachePublishData, "cachePublishData") {
    return schema::Schema{
        key("deviceGuidList", &Self::deviceGuidList).notRecorded(),
        key("type", &Self::type),
        key("material", &Self::material),
        key("shcedule", &Self::shcedule),
        key("programInsert", &Self::programInsert),
        key("cacheTaskGuid", &Self::cacheTaskGuid),
        key("releaseContentList", &Self::releaseContentList).notRecorded(),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceCacheDataResult, "deviceCacheDataResult") {
    return {key("deviceGuid", &Self::deviceGuid), key("code", &Self::code)};
}

PROTOCOL_REPLY_SCHEMA(CachePublishDataResult) {
    return {key("deviceCacheDataResultList", &Self::deviceCacheDataResultList).notRecorded()};
}

}  // namespace protocol
