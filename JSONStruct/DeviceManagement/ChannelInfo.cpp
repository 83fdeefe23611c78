/*
 * Binds a video channel's description, its capabilities and its changeable settings to their JSON
 * keys, and checks the settings. The inbound records rely on presentKeys, which a read must have
 * filled before validate is called: a key that was not found is not checked. Checking a
 * ChannelExtra also checks the eagle-eye record nested in it.
 */
#include "JSONStruct/DeviceManagement/ChannelInfo.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_REPLY_SCHEMA(EagleEye) {
    return {
        key("type", &Self::type),
        key("axisX", &Self::axisX),
        key("axisY", &Self::axisY),
        key("value", &Self::value),
    };
}

PROTOCOL_REPLY_SCHEMA(ChannelInfo) {
    return {
        key("name", &Self::name),
        key("type", &Self::type),
        key("no", &Self::no),
        key("enable", &Self::enable),
        key("online", &Self::online),
        key("relatedServer", &Self::relatedServer),
        key("fishEyeType", &Self::fishEyeType),
        key("eagleEye", &Self::eagleEye),
        key("support", &Self::support),
        key("support1", &Self::support1),
        key("support2", &Self::support2),
        key("support4", &Self::support4),
        key("multiStreamProto", &Self::multiStreamProto),
        key("enablePicture", &Self::enablePicture),
        key("enableAddInfo", &Self::enableAddInfo),
        key("relatedDoorGUID", &Self::relatedDoorGUID),
        key("relatedDoorGroupGUID", &Self::relatedDoorGroupGUID),
        key("streamKey", &Self::streamKey),
    };
}

PROTOCOL_REPLY_SCHEMA(ChannelInfoData) { return {key("channelInfo", &Self::channelInfo)}; }

PROTOCOL_REPLY_SCHEMA(ChannelCapInfo) { return {key("supportTextSearch", &Self::supportTextSearch)}; }

PROTOCOL_REPLY_SCHEMA(ChannelCapData) { return {key("channelCapInfo", &Self::channelCapInfo)}; }

PROTOCOL_INBOUND_SCHEMA(EagleEyeInfo, "eagleEyeInfo") {
    return {
        key("type", &Self::type),
        key("axisX", &Self::axisX),
        key("axisY", &Self::axisY),
        key("value", &Self::value),
    };
}

bool EagleEyeInfo::validate(std::string& error) const {
    error.clear();
    // A body without a type passes, whatever the member holds; a type of 2 that was found is
    // refused.
    if (presentKeys.count("type") == 0) return true;
    return checkInSet(error, "type", type, {0, 1});
}

PROTOCOL_INBOUND_SCHEMA(ChannelExtra, "channelExtra") {
    return {
        key("relatedServer", &Self::relatedServer),
        key("fishEyeType", &Self::fishEyeType),
        key("eagleEyeInfo", &Self::eagleEyeInfo),
        key("enablePicture", &Self::enablePicture),
        key("enableAddInfo", &Self::enableAddInfo),
        key("relatedDoorGUID", &Self::relatedDoorGUID),
        key("relatedDoorGroupGUID", &Self::relatedDoorGroupGUID),
    };
}

bool ChannelExtra::validate(std::string& error) const {
    error.clear();
    // The presence test matters because the default 0 is outside the allowed set: without it, a
    // body that leaves out fishEyeType would be refused. With it, an absent key passes and an
    // explicit 0 fails.
    if (presentKeys.count("fishEyeType") != 0 && !checkInSet(error, "fishEyeType", fishEyeType, {1, 2, 3})) {
        return false;
    }
    // This call clears the error text again, so a failed fish-eye check has to return before it or
    // its message would be lost.
    return eagleEyeInfo.validate(error);
}

}  // namespace protocol
