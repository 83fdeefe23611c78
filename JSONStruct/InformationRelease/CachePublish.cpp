/*
 * Maps a cache request and its results to JSON. The request nests the material, schedule, program
 * insertion and release content records, whose own tables supply the inner keys.
 */
#include "JSONStruct/InformationRelease/CachePublish.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// The cache task's GUID travels sixth, after the publication's parts.
PROTOCOL_INBOUND_SCHEMA(CachePublishData, "cachePublishData") {
    return {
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

// The elements are inbound records used as list items; as their list is not recorded, look at its
// size, not at presentKeys.
PROTOCOL_REPLY_SCHEMA(CachePublishDataResult) {
    return {key("deviceCacheDataResultList", &Self::deviceCacheDataResultList).notRecorded()};
}

}  // namespace protocol
