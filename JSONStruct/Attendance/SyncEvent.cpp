/*
 * Maps a device event and its nested parts to their keys. The schemas are written from the inside
 * out: DeviceSyncEventReq holds the content and the configuration, the content holds the host and
 * access control parts, and the access control part holds the identity card. An identity number is
 * thus reached through syncEventContentInfo, syncAccessControlRelatedInfo, syncEventIdCardInfo and
 * idNum. For the nested records, the string given beside the type is the same as the key under
 * which the parent holds it, so keep the two equal when renaming.
 */
#include "JSONStruct/Attendance/SyncEvent.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(SyncEventHostRelatedInfo, "syncEventHostRelatedInfo") {
    return {
        key("cidCode", &Self::cidCode),
        key("cidEventType", &Self::cidEventType),
        key("zoneNo", &Self::zoneNo),
        key("zoneName", &Self::zoneName),
        key("subsystemNo", &Self::subsystemNo),
        key("subsystemName", &Self::subsystemName),
        key("userName", &Self::userName),
        key("userType", &Self::userType),
    };
}

// The member is name_ but its key is "name", as in the rest-period request. The guid key here is
// the card's and is separate from the guid of the event content, which sits two levels higher.
PROTOCOL_INBOUND_SCHEMA(SyncEventIdCardInfo, "syncEventIdCardInfo") {
    return {
        key("guid", &Self::guid),
        key("name", &Self::name_),
        key("birth", &Self::birth),
        key("address", &Self::address),
        key("idNum", &Self::idNum),
        key("issuingAuthority", &Self::issuingAuthority),
        key("startDate", &Self::startDate),
        key("endDate", &Self::endDate),
        key("sex", &Self::sex),
        key("nation", &Self::nation),
        key("termOfValidity", &Self::termOfValidity),
    };
}

// Person, reader and door are each given as a guid and a name in separate keys, so a sender has to
// keep each pair consistent. The eventType here is separate from the one in the event content.
PROTOCOL_INBOUND_SCHEMA(SyncAccessControlRelatedInfo, "syncAccessControlRelatedInfo") {
    return {
        key("cardNo", &Self::cardNo),
        key("jobNumber", &Self::jobNumber),
        key("peopleGuid", &Self::peopleGuid),
        key("peopleName", &Self::peopleName),
        key("orgnizationGuid", &Self::orgnizationGuid),
        key("orgnizationName", &Self::orgnizationName),
        key("cardReaderGuid", &Self::cardReaderGuid),
        key("cardReaderName", &Self::cardReaderName),
        key("doorGuid", &Self::doorGuid),
        key("doorName", &Self::doorName),
        key("direction", &Self::direction),
        key("attendanceStatus", &Self::attendanceStatus),
        key("statusValue", &Self::statusValue),
        key("eventType", &Self::eventType),
        key("temperatureValue", &Self::temperatureValue),
        key("temperatureOver", &Self::temperatureOver),
        key("temperatureUnit", &Self::temperatureUnit),
        key("customName", &Self::customName),
        key("syncEventIdCardInfo", &Self::syncEventIdCardInfo),
    };
}

// Sixteen keys of its own come first, followed by the two nested records. Both nested keys are
// listed for every event, whatever its eventType; the schema makes no choice between them.
PROTOCOL_INBOUND_SCHEMA(SyncEventContentInfo, "syncEventContentInfo") {
    return {
        key("guid", &Self::guid),
        key("alarmState", &Self::alarmState),
        key("eventType", &Self::eventType),
        key("occurTime", &Self::occurTime),
        key("receiveTime", &Self::receiveTime),
        key("detail", &Self::detail),
        key("objectGuid", &Self::objectGuid),
        key("objectType", &Self::objectType),
        key("objectName", &Self::objectName),
        key("deviceGuid", &Self::deviceGuid),
        key("deviceCategory", &Self::deviceCategory),
        key("deviceName", &Self::deviceName),
        key("hddName", &Self::hddName),
        key("imageGuidList", &Self::imageGuidList),
        key("custom", &Self::custom),
        key("custom2", &Self::custom2),
        key("syncEventHostRelatedInfo", &Self::syncEventHostRelatedInfo),
        key("syncAccessControlRelatedInfo", &Self::syncAccessControlRelatedInfo),
    };
}

// Kept beside the event content and not inside it, so priority and cameras are read from the
// request's second key.
PROTOCOL_INBOUND_SCHEMA(SyncEventConfigInfo, "syncEventConfigInfo") {
    return {key("priority", &Self::priority), key("cameraGuidList", &Self::cameraGuidList)};
}

PROTOCOL_INBOUND_SCHEMA(DeviceSyncEventReq, "deviceSyncEventReq") {
    return {
        key("syncEventContentInfo", &Self::syncEventContentInfo),
        key("syncEventConfigInfo", &Self::syncEventConfigInfo),
    };
}

}  // namespace protocol
