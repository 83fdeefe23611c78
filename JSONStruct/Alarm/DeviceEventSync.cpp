/*
 * Describes in JSON terms a batch of events synchronised from one device. DeviceEventSync is the
 * outer record with four lists, and the schemas above it describe the elements of those lists.
 * Some runs of keys come from templates in the included key tables, such as deviceEventHead and
 * temperatureHead, which are instantiated with the record type; join strings them together with
 * the local keys. A template that gets only the type has to find the members by name, so renaming
 * a member can break a run that is not visible here.
 */
#include "JSONStruct/Alarm/DeviceEventSync.h"

#include "JSONStruct/DeviceNative/AcsEventKeyTables.h"
#include "JSONStruct/DeviceNative/IdentityCardKeyTables.h"

namespace protocol {

using namespace acseventkeys;

// The reader seeks "mask" only, which also matches the second form "Mask" written after "helmet".
PROTOCOL_INBOUND_SCHEMA(EventSyncInfo, "eventSyncInfo") {
    // Members not listed here, such as channelControllerLampID, can get a key only from
    // deviceEventHead or channelControllerKeys, so look there before adding one. RS485No is passed
    // in as a member pointer, while channelControllerKeys has just the type to go by. "Mask"
    // points to the same member as "mask": with mask 2 both keys go out as 2, and writeOnly()
    // keeps the second from being sought on reading.
    return Schema(join({
        deviceEventHead<Self>(&Self::RS485No),
        {
            key("internetAccess", &Self::internetAccess),
            key("type", &Self::type),
            key("MACAddr", &Self::MACAddr),
        },
        channelControllerKeys<Self>(),
        {
            key("userType", &Self::userType),
            key("currentVerifyMode", &Self::currentVerifyMode),
            key("filename", &Self::filename),
            key("attendanceStatus", &Self::attendanceStatus),
            key("statusValue", &Self::statusValue),
            key("mask", &Self::mask),
            key("helmet", &Self::helmet),
            key("picture", &Self::picture),
            key("Mask", &Self::mask).writeOnly(),
            key("ThermometryUnit", &Self::ThermometryUnit),
            key("IsAbnomalTemperature", &Self::IsAbnomalTemperature),
            key("fX", &Self::fX),
            key("fY", &Self::fY),
            key("FaceTemp", &Self::FaceTemp),
            key("PictureQRCodeInfo", &Self::PictureQRCodeInfo),
            key("PictureVisibleLightData", &Self::PictureVisibleLightData),
            key("PictureThermalData", &Self::PictureThermalData),
            key("RecordStartTime", &Self::RecordStartTime),
            key("RecordEndTime", &Self::RecordEndTime),
            key("RecordUrl", &Self::RecordUrl),
        },
    }));
}

PROTOCOL_INBOUND_SCHEMA(IDCardInfo, "iDCardInfo") {
    // The quoted key decides the wire name, so the member name_ is "name" in the JSON. The one-key
    // lists on either side of the card run keep "name" ahead of the shared card keys and
    // "isLongTermEffective" behind them.
    return Schema(schema::join({
        {key("name", &Self::name_)},
        identitycardkeys::card<Self>(),
        {key("isLongTermEffective", &Self::isLongTermEffective)},
    }));
}

PROTOCOL_INBOUND_SCHEMA(IDCardInfoEvent, "iDCardInfoEvent") {
    // "IDCardInfo" nests the card as an object of its own, which keeps card fields such as "name"
    // apart from those of the event.
    return Schema(join({
        idCardEventHead<Self>(),
        {
            key("currentEvent", &Self::currentEvent),
            key("QRCodeInfo", &Self::QRCodeInfo),
            key("thermometryUnit", &Self::thermometryUnit),
            key("currTemperature", &Self::currTemperature),
            key("isAbnomalTemperature", &Self::isAbnomalTemperature),
            key("remoteCheck", &Self::remoteCheck),
            key("mask", &Self::mask),
            key("frontSerialNo", &Self::frontSerialNo),
            key("IDCardInfo", &Self::IDCardInfo),
            key("capturePicUrl", &Self::capturePicUrl),
            key("IDCardPic", &Self::IDCardPic),
            key("visibleLightPicUrl", &Self::visibleLightPicUrl),
            key("thermalPicUrl", &Self::thermalPicUrl),
            key("helmet", &Self::helmet),
            key("dateTime", &Self::dateTime),
        },
    }));
}

// The record name "qRCodeSyncInfo" and the key "qRCodeInfoList", under which DeviceEventSync holds
// its list of these records, are set independently; changing one does not change the other.
PROTOCOL_INBOUND_SCHEMA(QRCodeEventInfo, "qRCodeSyncInfo") {
    return {
        key("deviceName", &Self::deviceName),
        key("serialNo", &Self::serialNo),
        key("QRCodeInfo", &Self::QRCodeInfo),
        key("thermometryUnit", &Self::thermometryUnit),
        key("currTemperature", &Self::currTemperature),
        key("isAbnomalTemperature", &Self::isAbnomalTemperature),
        key("mask", &Self::mask),
        key("visibleLightPicData", &Self::visibleLightPicData),
        key("thermalPicData", &Self::thermalPicData),
        key("helmet", &Self::helmet),
        key("dateTime", &Self::dateTime),
    };
}

PROTOCOL_INBOUND_SCHEMA(TemperatureInfo, "temperatureSyncInfo") {
    // The picture keys here end in "Data", while the ID-card event uses "capturePicUrl",
    // "visibleLightPicUrl" and "thermalPicUrl", so the two tail lists cannot be merged into one
    // shared run.
    return Schema(join({
        temperatureHead<Self>(),
        {
            key("capturePicData", &Self::capturePicData),
            key("visibleLightPicData", &Self::visibleLightPicData),
            key("thermalPicData", &Self::thermalPicData),
            key("helmet", &Self::helmet),
            key("dateTime", &Self::dateTime),
        },
    }));
}

PROTOCOL_INBOUND_SCHEMA(DeviceEventSync, "deviceEventSync") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
        key("syncFlag", &Self::syncFlag),
        key("eventSyncInfoList", &Self::eventSyncInfoList),
        key("iDCardInfoList", &Self::iDCardInfoList),
        key("qRCodeInfoList", &Self::qRCodeInfoList),
        key("temperatureInfoList", &Self::temperatureInfoList),
    };
}

PROTOCOL_INBOUND_SCHEMA(DeviceEventStart, "deviceEventStart") {
    return {key("startTime", &Self::startTime), key("endTime", &Self::endTime), key("state", &Self::state)};
}

PROTOCOL_INBOUND_SCHEMA(EssCallBack, "essCallBack") {
    return {
        key("fileName", &Self::fileName),
        key("fileBuf", &Self::fileBuf),
        key("fileLen", &Self::fileLen),
        key("url", &Self::url),
    };
}

}  // namespace protocol
