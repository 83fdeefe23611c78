/*
 * Reads the result of an access-control event search: an outer record with the search state and,
 * under "InfoList", one Info record for each event. The event schema is wide because events of
 * many kinds share it, from card swipes to temperature and recording data. A given event may
 * therefore fill only some members, and the rest keep their starting values.
 */
#include "JSONStruct/DeviceNative/AcsEvent.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Key spelling is mixed, with small first letters for most keys and capitals for others such as
// "InternetAccess" and "FaceTemp". Copy the literals exactly when adding or moving a row.
// "userType" is the only key marked notRecorded(), and the marker has to move with it.
PROTOCOL_INBOUND_SCHEMA(Info, "Info") {
    return {
        key("major", &Self::major),
        key("minor", &Self::minor),
        key("time", &Self::time),
        key("netUser", &Self::netUser),
        key("remoteHostAddr", &Self::remoteHostAddr),
        key("cardNo", &Self::cardNo),
        key("cardType", &Self::cardType),
        key("whiteListNo", &Self::whiteListNo),
        key("reportChannel", &Self::reportChannel),
        key("cardReaderKind", &Self::cardReaderKind),
        key("cardReaderNo", &Self::cardReaderNo),
        key("doorNo", &Self::doorNo),
        key("verifyNo", &Self::verifyNo),
        key("alarmInNo", &Self::alarmInNo),
        key("alarmOutNo", &Self::alarmOutNo),
        key("caseSensorNo", &Self::caseSensorNo),
        key("RS485No", &Self::RS485No),
        key("multiCardGroupNo", &Self::multiCardGroupNo),
        key("accessChannel", &Self::accessChannel),
        key("deviceNo", &Self::deviceNo),
        key("distractControlNo", &Self::distractControlNo),
        key("employeeNoString", &Self::employeeNoString),
        key("localControllerID", &Self::localControllerID),
        key("InternetAccess", &Self::InternetAccess),
        key("type", &Self::type),
        key("MACAddr", &Self::MACAddr),
        key("swipeCardType", &Self::swipeCardType),
        key("serialNo", &Self::serialNo),
        key("channelControllerID", &Self::channelControllerID),
        key("channelControllerLampID", &Self::channelControllerLampID),
        key("channelControllerIRAdaptorID", &Self::channelControllerIRAdaptorID),
        key("channelControllerIREmitterID", &Self::channelControllerIREmitterID),
        key("userType", &Self::userType).notRecorded(),
        key("currentVerifyMode", &Self::currentVerifyMode),
        key("filename", &Self::filename),
        key("picture", &Self::picture),
        key("attendanceStatus", &Self::attendanceStatus),
        key("statusValue", &Self::statusValue),
        key("Mask", &Self::Mask),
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
        key("RecordStatus", &Self::RecordStatus),
    };
}

// The root key is "AcsEvent", although the type is called AcsEventSearch. The two counts are bound
// as separate keys and nothing here compares them with the list, so a loop over the events should
// take its limit from InfoList itself and not from numOfMatches.
PROTOCOL_INBOUND_SCHEMA(AcsEventSearch, "AcsEvent") {
    return {
        key("searchID", &Self::searchID),
        key("responseStatusStrg", &Self::responseStatusStrg),
        key("numOfMatches", &Self::numOfMatches),
        key("totalMatches", &Self::totalMatches),
        key("InfoList", &Self::InfoList),
    };
}

}  // namespace protocol
