/*
 * Maps JSON keys to members for event linkage and for the face, fingerprint and SMS capabilities.
 * EventLinkage takes in the three schemas before it, Event, ReaderAlarmOutCapJson and
 * ReaderCapturePicCapJson, and SMS takes in PhoneLinkageDoor. Capital and small initials are
 * mixed, at times within one list, so a key cannot be worked out from its member's name and has to
 * be copied exactly.
 */
#include "JSONStruct/DeviceNative/LinkageBiometricCapabilities.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// "Index" and "SubEventNameList" start with a capital, unlike mainEventName and unlike their own
// members. The sub-events are a vector of plain strings, so they carry a name and no further keys.
PROTOCOL_INBOUND_SCHEMA(Event, "Event") {
    return {
        key("Index", &Self::index),
        key("mainEventName", &Self::mainEventName),
        key("SubEventNameList", &Self::subEventNameList),
    };
}

// The root key is spelled with "Alarmout", while the alarmOut keys inside have a capital O.
// EventLinkage keeps a vector of these records under "ReaderAlarmoutList".
PROTOCOL_INBOUND_SCHEMA(ReaderAlarmOutCapJson, "ReaderAlarmout") {
    return {key("readerID", &Self::readerID), key("alarmOut", &Self::alarmOut), key("alarmOutClose", &Self::alarmOutClose)};
}

PROTOCOL_INBOUND_SCHEMA(ReaderCapturePicCapJson, "readerCapturePic") {
    return {key("size", &Self::size), key("min", &Self::min), key("max", &Self::max)};
}

// The isSupport and isNotSupport keys are independent members. For example, isSupportCapture and
// isNotSupportCapturePic are both carried as given, and nothing here derives one from the other or
// checks that they agree.
PROTOCOL_INBOUND_SCHEMA(EventLinkage, "EventLinkage") {
    // Two pairs of keys are easily confused. readerCapturePic is the size, min and max record
    // above, while readerCapturePicOpt has a leaf type. readerAlarmout is likewise a single leaf,
    // while "ReaderAlarmoutList" holds one record per reader. Swapping the members of a pair would
    // bind a key to the wrong type.
    return {
        key("maxEventNum", &Self::maxEventNum),
        key("supportMode", &Self::supportMode),
        key("isSupportMainDevBuzzer", &Self::isSupportMainDevBuzzer),
        key("isSupportReaderBuzzer", &Self::isSupportReaderBuzzer),
        key("isSupportCapture", &Self::isSupportCapture),
        key("isSupportAlarmOut", &Self::isSupportAlarmOut),
        key("isSupportDoor", &Self::isSupportDoor),
        key("isSupportRecordVideo", &Self::isSupportRecordVideo),
        key("isSupportAlarmOutClose", &Self::isSupportAlarmOutClose),
        key("isSupportAlarmInSetup", &Self::isSupportAlarmInSetup),
        key("isSupportAlarmInClose", &Self::isSupportAlarmInClose),
        key("isSupportMainDevStopBuzzer", &Self::isSupportMainDevStopBuzzer),
        key("isSupportReaderStopBuzzer", &Self::isSupportReaderStopBuzzer),
        key("audioDisplayMode", &Self::audioDisplayMode),
        key("audioDisplayID", &Self::audioDisplayID),
        key("isNotSupportOpenDoor", &Self::isNotSupportOpenDoor),
        key("isNotSupportCloseDoor", &Self::isNotSupportCloseDoor),
        key("isNotSupportNormalOpen", &Self::isNotSupportNormalOpen),
        key("isNotSupportNormalClose", &Self::isNotSupportNormalClose),
        key("isNotSupportAlarmout", &Self::isNotSupportAlarmout),
        key("isNotSupportCapturePic", &Self::isNotSupportCapturePic),
        key("isNotSupportMainDevBuzzer", &Self::isNotSupportMainDevBuzzer),
        key("isNotSupportReaderBuzzer", &Self::isNotSupportReaderBuzzer),
        key("purePwdVerifyEnable", &Self::purePwdVerifyEnable),
        key("readerCapturePic", &Self::readerCapturePic),
        key("readerCapturePicOpt", &Self::readerCapturePicOpt),
        key("readerAlarmout", &Self::readerAlarmout),
        key("ReaderAlarmoutList", &Self::readerAlarmoutList),
        key("EventList", &Self::eventList),
    };
}

// enableCardReader has a small initial here, but FingerPrint spells the key for the same member
// name and type "EnableCardReader".
PROTOCOL_INBOUND_SCHEMA(FaceParam, "FaceParam") {
    return {
        key("enable", &Self::enable),
        key("cardNo", &Self::cardNo),
        key("faceLen", &Self::faceLen),
        key("enableCardReader", &Self::enableCardReader),
        key("faceID", &Self::faceID),
        key("faceDataType", &Self::faceDataType),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureFace, "CaptureFace") {
    return {
        key("isSupportFaceTemplate1", &Self::isSupportFaceTemplate1),
        key("isSupportFaceTemplate2", &Self::isSupportFaceTemplate2),
        key("isSupportFacePic", &Self::isSupportFacePic),
        key("faceQuality", &Self::faceQuality),
        key("captureProgress", &Self::captureProgress),
    };
}

PROTOCOL_INBOUND_SCHEMA(FingerPrint, "FingerPrint") {
    // This list shares enable, cardNo and the card-reader member with FaceParam, but the capital
    // in "EnableCardReader" keeps the two from using a common key list.
    return {
        key("enable", &Self::enable),
        key("cardNo", &Self::cardNo),
        key("fingerPrintLen", &Self::fingerPrintLen),
        key("EnableCardReader", &Self::enableCardReader),
        key("fingerType", &Self::fingerType),
        key("fingerPrintID", &Self::fingerPrintID),
        key("callbackMode", &Self::callbackMode),
        key("recvStatus", &Self::recvStatus),
        key("employeeNo", &Self::employeeNo),
        key("leaderFP", &Self::leaderFP),
        key("isSupportFingerCover", &Self::isSupportFingerCover),
    };
}

// The finger is given as fingerNo here and as fingerPrintID in FingerPrint; these are different
// keys with different leaf types, so the lists are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(CaptureFingerPrint, "CaptureFingerPrint") {
    return {
        key("pictureType", &Self::pictureType),
        key("fingerNo", &Self::fingerNo),
        key("isSupportFingerData", &Self::isSupportFingerData),
        key("isSupportFingerPicture", &Self::isSupportFingerPicture),
        key("fingerPrintQuality", &Self::fingerPrintQuality),
    };
}

// "NormalOpenRight", "NormalCloseRight" and "DisarmRight" have capital initials while the other
// three keys do not. Keep the spelling when reordering or adding rights.
PROTOCOL_INBOUND_SCHEMA(PhoneLinkageDoor, "PhoneLinkageDoor") {
    return {
        key("openRight", &Self::openRight),
        key("closeRight", &Self::closeRight),
        key("NormalOpenRight", &Self::normalOpenRight),
        key("NormalCloseRight", &Self::normalCloseRight),
        key("armRight", &Self::armRight),
        key("DisarmRight", &Self::disarmRight),
    };
}

PROTOCOL_INBOUND_SCHEMA(SMS, "SMS") {
    // The door rights sit one level down, as in SMS, PhoneLinkageDoor, DisarmRight, whereas enable
    // and whiteListNum lie directly in the SMS object.
    return {key("enable", &Self::enable), key("PhoneLinkageDoor", &Self::phoneLinkageDoor), key("whiteListNum", &Self::whiteListNum)};
}

}  // namespace protocol
