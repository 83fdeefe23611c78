/*
 * Maps the picture-storage settings and the picture names to JSON keys. Records that travel both
 * ways have one dual schema, so a key edited there changes for reading and writing at once.
 */
#include "JSONStruct/Alarm/AlarmPicStorage.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(AlarmPicStorageConfigQuery, "alarmPicStorageConfigQuery") {
    return {key("isDefault", &Self::isDefault)};
}

PROTOCOL_DUAL_SCHEMA(ConfigParams, "configParams") {
    // Schema is named in front of the braces because recordNone() has to be called on an object; a
    // bare brace list has no members to call.
    return Schema{key("isEnabled", &Self::isEnabled), key("diskName", &Self::diskName)}.recordNone();
}

PROTOCOL_DUAL_SCHEMA(ServerDisks, "serverDisks") {
    return Schema{
        key("diskName", &Self::diskName),
        key("diskSize", &Self::diskSize),
        key("diskUsedSize", &Self::diskUsedSize),
    }
        .recordNone();
}

PROTOCOL_DUAL_SCHEMA(AlarmPicStorageConfig, "alarmPicStorageConfig") {
    return Schema{key("configParams", &Self::configParams), key("serverDisksInfo", &Self::serverDisksInfo)}
        .recordNone();
}

PROTOCOL_DUAL_SCHEMA(PicStorageSource, "picStorageSource") { return Schema{key("picUrl", &Self::picUrl)}.recordNone(); }

PROTOCOL_INBOUND_SCHEMA(TimeImage, "timeImage") { return {key("guid", &Self::guid)}; }

}  // namespace protocol
