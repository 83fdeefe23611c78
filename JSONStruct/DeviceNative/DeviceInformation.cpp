/*
 * Binds device description, failed-login, resource-control and capture records to their JSON keys.
 * The total record nests the channel and port counts beside the device identity, and a capture
 * condition nests its picture settings, so those inner tables are used as parts of larger
 * documents. The failed-login record differs from the others in that it leaves no trace of which
 * keys arrived.
 */
#include "JSONStruct/DeviceNative/DeviceInformation.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Schema is named explicitly because recordNone() must be called on an object, and a bare braced
// list has no members. As no key is recorded, a surplusLockTime of 0 may mean either a sent zero
// or a missing key.
PROTOCOL_INBOUND_SCHEMA(LoginFailedInfo, "LoginFailedInfo") {
    return Schema{
        key("supportLock", &Self::supportLock),
        key("retryLoginTime", &Self::retryLoginTime),
        key("surplusLockTime", &Self::surplusLockTime),
    }.recordNone();
}

PROTOCOL_INBOUND_SCHEMA(DvrDeviceCfgInfo, "dvrDeviceCfgInfo") {
    return {
        key("deviceType", &Self::deviceType),
        key("deviceClass", &Self::deviceClass),
        key("startIPAlarmInNo", &Self::startIPAlarmInNo),
        key("serialNumber", &Self::serialNumber),
        key("deviceSoftwareVersion", &Self::deviceSoftwareVersion),
    };
}

// The flag words support to support7 are eight separate ints, passed on undecoded. Their names
// differ by one digit, so check that key and member agree when adding one: a swapped pair has the
// same type and still compiles.
PROTOCOL_INBOUND_SCHEMA(DvrDeviceInfo, "dvrDeviceInfo") {
    return {
        key("charEncodeType", &Self::charEncodeType),
        key("alarmInPortNum", &Self::alarmInPortNum),
        key("alarmOutPortNum", &Self::alarmOutPortNum),
        key("chanNum", &Self::chanNum),
        key("startChan", &Self::startChan),
        key("digitalChannelNumber", &Self::digitalChannelNumber),
        key("zeroChanNum", &Self::zeroChanNum),
        key("voiceInChanNum", &Self::voiceInChanNum),
        key("startDChan", &Self::startDChan),
        key("startDTalkChan", &Self::startDTalkChan),
        key("iMultiStreamProto", &Self::iMultiStreamProto),
        key("support", &Self::support),
        key("support1", &Self::support1),
        key("support2", &Self::support2),
        key("support3", &Self::support3),
        key("support4", &Self::support4),
        key("support5", &Self::support5),
        key("support6", &Self::support6),
        key("support7", &Self::support7),
        key("loginMode", &Self::loginMode),
        key("passwordLevel", &Self::passwordLevel),
    };
}

// The inner keys equal the root keys of the nested records, so the serial number, for example,
// lies at dvrDeviceInfoTotal.dvrDeviceCfgInfo.serialNumber.
PROTOCOL_INBOUND_SCHEMA(DvrDeviceInfoTotal, "dvrDeviceInfoTotal") {
    return {key("dvrDeviceInfo", &Self::dvrDeviceInfo), key("dvrDeviceCfgInfo", &Self::dvrDeviceCfgInfo)};
}

PROTOCOL_INBOUND_SCHEMA(ResourceControl, "ResourceControl") {
    return {key("resourceNo", &Self::resourceNo), key("command", &Self::command), key("recvTimeOut", &Self::recvTimeOut)};
}

PROTOCOL_INBOUND_SCHEMA(ManualCaptureParam, "manualCaptureParam") {
    return {key("pictureSize", &Self::pictureSize), key("pictureQuality", &Self::pictureQuality)};
}

// Size and quality are reached through manualCaptureParam; the channel number and picture path
// stay at the outer level. channelNo starts at 0, so set it before using a new condition.
PROTOCOL_INBOUND_SCHEMA(PictureCondition, "pictureCondition") {
    return {
        key("channelNo", &Self::channelNo),
        key("manualCaptureParam", &Self::manualCaptureParam),
        key("picturePath", &Self::picturePath),
    };
}

}  // namespace protocol
