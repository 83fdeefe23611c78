/*
 * Gives the four parts of an alarm-log row their JSON keys. Each schema lists pairs of a key and a
 * pointer to the member it stands for, and AlarmLogData nests the four parts under keys of its
 * own. Because the parts are separate objects, nearly equal keys can occur in two of them without
 * clashing. A new field needs a member in the header and an entry here; a member without an entry
 * compiles but has no key.
 */
#include "JSONStruct/Alarm/AlarmLogRows.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Spellings such as "isPoressed" and "QIRAData" are part of the wire format, so a key can be
// altered only together with the other end of the connection.
PROTOCOL_REPLY_SCHEMA(Common) {
    return {
        key("id", &Self::id),
        key("guid", &Self::guid),
        key("eventType", &Self::eventType),
        key("occurTime", &Self::occurTime),
        key("devName", &Self::devName),
        key("devGUID", &Self::devGUID),
        key("deviceCategory", &Self::deviceCategory),
        key("groupName", &Self::groupName),
        key("objectName", &Self::objectName),
        key("objectType", &Self::objectType),
        key("objectGUID", &Self::objectGUID),
        key("relatedChannelName", &Self::relatedChannelName),
        key("relatedHDDNames", &Self::relatedHDDNames),
        key("picUrl", &Self::picUrl),
        key("alarmLevel", &Self::alarmLevel),
        key("detailInfo", &Self::detailInfo),
        key("isPoressed", &Self::isPoressed),
        key("temperatureValue", &Self::temperatureValue),
        key("mask", &Self::mask),
        key("targetRegion", &Self::targetRegion),
        key("QIRAData", &Self::QIRAData),
        key("AlarmNickName", &Self::AlarmNickName),
        key("SubObjectID", &Self::SubObjectID),
    };
}

// The entries have an order of their own: iHelmet, CaseID, AlarmInID and AlarmOutID follow iMask
// directly in the struct but come after "thermalData" here. The pointers bind by member and not by
// position, so this puts no value under a wrong key. "TemperatureValue" differs only in its first
// letter from the "temperatureValue" of Common, which is another member in another object.
PROTOCOL_REPLY_SCHEMA(AccessLogList) {
    return {
        key("operationName", &Self::operationName),
        key("cardHolderName", &Self::cardHolderName),
        key("cardType", &Self::cardType),
        key("cardNo", &Self::cardNo),
        key("jobNo", &Self::jobNo),
        key("cardHolderGuid", &Self::cardHolderGuid),
        key("idCardHolderGuid", &Self::idCardHolderGuid),
        key("iDirection", &Self::iDirection),
        key("mac", &Self::mac),
        key("swipeCardType", &Self::swipeCardType),
        key("iCardReaderType", &Self::iCardReaderType),
        key("iEventType", &Self::iEventType),
        key("iCurrentVerifyMode", &Self::iCurrentVerifyMode),
        key("iMask", &Self::iMask),
        key("TemperatureValue", &Self::TemperatureValue),
        key("TemperatureUint", &Self::TemperatureUint),
        key("FaceX", &Self::FaceX),
        key("FaceY", &Self::FaceY),
        key("TemOver", &Self::TemOver),
        key("qRCodeInfo", &Self::qRCodeInfo),
        key("visiData", &Self::visiData),
        key("thermalData", &Self::thermalData),
        key("iHelmet", &Self::iHelmet),
        key("hasRecord", &Self::hasRecord),
        key("serialNo", &Self::serialNo),
        key("CaseID", &Self::CaseID),
        key("AlarmInID", &Self::AlarmInID),
        key("AlarmOutID", &Self::AlarmOutID),
    };
}

PROTOCOL_REPLY_SCHEMA(UnlockingLogList) {
    return {
        key("unlockType", &Self::unlockType),
        key("deviceType", &Self::deviceType),
        key("controlInfo", &Self::controlInfo),
        key("clearFlag", &Self::clearFlag),
        key("lockName", &Self::lockName),
        key("peopleId", &Self::peopleId),
        key("peopleGuid", &Self::peopleGuid),
        key("eventSource", &Self::eventSource),
        key("eventSourceGuid", &Self::eventSourceGuid),
    };
}

// The member type behind the pointer decides the kind of value, not the entry: cidCode, paritition
// and zone are texts, while userType and cidEventType are numbers.
PROTOCOL_REPLY_SCHEMA(AlarmHostLogList) {
    return {
        key("cidCode", &Self::cidCode),
        key("userType", &Self::userType),
        key("userName", &Self::userName),
        key("paritition", &Self::paritition),
        key("zone", &Self::zone),
        key("cidEventType", &Self::cidEventType),
    };
}

}  // namespace protocol
