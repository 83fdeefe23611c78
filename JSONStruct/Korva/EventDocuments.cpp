/*
 * Maps the event records to JSON by listing, for each one, which key fills which member. Key
 * groups that several records share are function templates, some defined here and some taken from
 * the included tables; a schema joins them with its own keys in the order they should stand.
 * Search results get their keys from searchresultkeys::withList, and notifications start with
 * notificationkeys::head and append their event. Nested records are bound through their own
 * schemas, so a change to a shared group reaches each record that uses it.
 */
#include "JSONStruct/Korva/EventDocuments.h"

#include "JSONStruct/DeviceNative/AcsEventKeyTables.h"
#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"
#include "JSONStruct/Korva/NotificationKeyTables.h"

namespace protocol {

using namespace acseventkeys;

namespace {
// Shared by the three region-coordinate records. The template binds members by name, so a record
// using it must have positionX and positionY, or it does not compile. Outside a schema body, key
// has to be reached through schema::Def of the record.
template <class R>
std::vector<schema::Field> regionKeys() {
    using D = schema::Def<R>;
    return {D::key("positionX", &R::positionX), D::key("positionY", &R::positionY)};
}

// Used by the two health records, which are separate types with the same four members; a key added
// here needs a member in both.
template <class R>
std::vector<schema::Field> healthKeys() {
    using D = schema::Def<R>;
    return {D::key("healthCode", &R::healthCode), D::key("NADCode", &R::NADCode),
            D::key("travelCode", &R::travelCode), D::key("vaccineStatus", &R::vaccineStatus)};
}

// The gateway's "InternetAccess" to "currentVerifyMode", the channel controller's keys among them.
template <class R>
std::vector<schema::Field> gatewayChannelKeys() {
    using D = schema::Def<R>;
    // The channel controller's keys stand in the middle, so the group is built from three lists.
    // Both the search entry and the controller event use it, and splitting it differently would
    // move keys in both documents.
    return join({{D::key("InternetAccess", &R::InternetAccess), D::key("type", &R::type),
                  D::key("MACAddr", &R::MACAddr)},
                 channelControllerKeys<R>(),
                 {D::key("userType", &R::userType), D::key("currentVerifyMode", &R::currentVerifyMode)}});
}

// What a controller's event captured, from "currentEvent" to "frontSerialNo".
template <class R>
std::vector<schema::Field> eventCaptureKeys() {
    using D = schema::Def<R>;
    // Serves the controller event and the ID-card event. Their RegionCoordinates members have
    // different types; taking the member's address through R lets the one table bind either of
    // them.
    return {
        D::key("currentEvent", &R::currentEvent),
        D::key("QRCodeInfo", &R::QRCodeInfo),
        D::key("thermometryUnit", &R::thermometryUnit),
        D::key("currTemperature", &R::currTemperature),
        D::key("isAbnomalTemperature", &R::isAbnomalTemperature),
        D::key("RegionCoordinates", &R::RegionCoordinates),
        D::key("remoteCheck", &R::remoteCheck),
        D::key("mask", &R::mask),
        D::key("frontSerialNo", &R::frontSerialNo),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(Korva_RegionCoordinates, "RegionCoordinates") {
    return regionKeys<Self>();
}

// The capture keys are listed by hand because this record has no currentEvent, remoteCheck or
// frontSerialNo, so eventCaptureKeys would not compile for it. The key "name" goes to the member
// name_, and "RS485No" is placed between the reader and controller groups. A member is read or
// written only if one of the joined groups names it, so a new member needs an entry as well.
PROTOCOL_INBOUND_SCHEMA(Korva_AcsEventUnit, "Info") {
    return Schema(join({
        eventHead<Self>(),
        {key("name", &Self::name_)},
        readerKeys<Self>(),
        {key("RS485No", &Self::RS485No)},
        controllerKeys<Self>(),
        gatewayChannelKeys<Self>(),
        {
            key("QRCodeInfo", &Self::QRCodeInfo),
            key("thermometryUnit", &Self::thermometryUnit),
            key("currTemperature", &Self::currTemperature),
            key("isAbnomalTemperature", &Self::isAbnomalTemperature),
            key("RegionCoordinates", &Self::RegionCoordinates),
            key("mask", &Self::mask),
            key("pictureURL", &Self::pictureURL),
            key("filename", &Self::filename),
            key("attendanceStatus", &Self::attendanceStatus),
            key("label", &Self::label),
            key("statusValue", &Self::statusValue),
            key("helmet", &Self::helmet),
            key("visibleLightPicUrl", &Self::visibleLightPicUrl),
            key("thermalPicUrl", &Self::thermalPicUrl),
            key("appType", &Self::appType),
            key("hasRecord", &Self::hasRecord),
            key("RecordInfo", &Self::RecordInfo),
        },
    }));
}

// Only the list is named here; the keys around it come from the shared search-result table, which
// also serves the ID-card, QR-code and face-temperature results below.
PROTOCOL_INBOUND_SCHEMA(Korva_AcsEvent, "AcsEvent") {
    return searchresultkeys::withList("InfoList", &Self::InfoList);
}

PROTOCOL_REPLY_SCHEMA(Korva_RegionCoordinatesRsp) {
    return regionKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(Korva_HealthInfoRsp) {
    return healthKeys<Self>();
}

PROTOCOL_REPLY_SCHEMA(Korva_ConcentrationInfo) {
    return {
        key("concentrationUnitType", &Self::concentrationUnitType),
        key("concentrationValue", &Self::concentrationValue),
    };
}

// The concentration is a nested object: a document such as
// {"result":"x","concentrationInfo":{"concentrationValue":0.5}} puts 0.5 into
// concentrationInfo.concentrationValue.
PROTOCOL_REPLY_SCHEMA(Korva_AlcoholDetection) {
    return {
        key("result", &Self::result),
        key("concentrationInfo", &Self::concentrationInfo),
    };
}

// The keys from "multiCardGroupNo" to "localControllerID" are listed here instead of being taken
// from controllerKeys, with "employeeNo" and "employeeName" among them. The light and thermal
// pictures use the keys "visibleLightURL" and "thermalURL", while the search entry and the ID-card
// event use "visibleLightPicUrl" and "thermalPicUrl"; the two spellings are not interchangeable.
PROTOCOL_REPLY_SCHEMA(Korva_AccessControllerEventRsp) {
    return Schema(join({
        eventSourceKeys<Self>(),
        {
            key("cardNo", &Self::cardNo),
            key("cardType", &Self::cardType),
            key("name", &Self::name),
        },
        readerKeys<Self>(),
        {
            key("RS485No", &Self::RS485No),
            key("multiCardGroupNo", &Self::multiCardGroupNo),
            key("accessChannel", &Self::accessChannel),
            key("deviceNo", &Self::deviceNo),
            key("distractControlNo", &Self::distractControlNo),
            key("employeeNo", &Self::employeeNo),
            key("employeeNoString", &Self::employeeNoString),
            key("employeeName", &Self::employeeName),
            key("localControllerID", &Self::localControllerID),
        },
        gatewayChannelKeys<Self>(),
        eventCaptureKeys<Self>(),
        {
            key("attendanceStatus", &Self::attendanceStatus),
            key("statusValue", &Self::statusValue),
            key("pictureURL", &Self::pictureURL),
            key("visibleLightURL", &Self::visibleLightURL),
            key("thermalURL", &Self::thermalURL),
            key("picturesNumber", &Self::picturesNumber),
            key("unlockType", &Self::unlockType),
            key("classroomId", &Self::classroomId),
            key("classroomName", &Self::classroomName),
            key("analysisModule", &Self::analysisModule),
            key("customInfo", &Self::customInfo),
            key("helmet", &Self::helmet),
            key("purePwdVerifyEnable", &Self::purePwdVerifyEnable),
            key("appType", &Self::appType),
            key("HealthInfo", &Self::HealthInfo),
            key("meetingID", &Self::meetingID),
            key("hasRecord", &Self::hasRecord),
            key("alcoholDetectionInfo", &Self::alcoholDetectionInfo),
        },
    }));
}

// The head fields are copied first and the event is appended, so the envelope stands before the
// payload. The same pattern builds the voice-talk and ID-card notifications; this one alone adds a
// key after its event.
PROTOCOL_REPLY_SCHEMA(Korva_AccessControlEventResponse) {
    std::vector<Field> keys;
    for (Field& f : notificationkeys::head<Self>()) keys.push_back(f);
    keys.push_back(key("AccessControllerEvent", &Self::AccessControllerEvent));
    keys.push_back(key("URLCertificationType", &Self::URLCertificationType));
    return Schema(std::move(keys));
}

// These keys do not get an object of their own: the two wrappers below inline them. A key added
// here therefore appears in both parties of a call, and must not clash with another key of a
// wrapper.
PROTOCOL_REPLY_SCHEMA(Korva_CallObject) {
    return {
        key("periodNumber", &Self::periodNumber),
        key("buildingNumber", &Self::buildingNumber),
        key("unitNumber", &Self::unitNumber),
        key("floorNumber", &Self::floorNumber),
        key("roomNumber", &Self::roomNumber),
        key("devIndex", &Self::devIndex),
        key("communityNumber", &Self::communityNumber),
        key("callNumber", &Self::callNumber),
        key("unitType", &Self::unitType),
        key("personUUID", &Self::personUUID),
        key("personType", &Self::personType),
        key("industryType", &Self::industryType),
        key("callType", &Self::callType),
    };
}

// The party's keys are lifted into this record's own object, so no "party" key exists in the
// document. For example, {"target":{"buildingNumber":3,"roomNumber":101}} inside a call signal
// sets target.party.buildingNumber to 3 and target.party.roomNumber to 101.
PROTOCOL_INBOUND_SCHEMA(Korva_CallTarget, "target") {
    return {
        inlined(&Self::party),
    };
}

// The schema name is "target" here too, yet a call signal or voice-talk event holds this record
// under the key "src", which is what keeps the two parties apart there.
PROTOCOL_INBOUND_SCHEMA(Korva_CallSrc, "target") {
    return {
        inlined(&Self::party),
    };
}

// The two parties are keyed by role and have the same shape, so swapping the two member pointers
// would exchange caller and called party wherever the types allowed it; the separate wrapper types
// make such a slip visible.
PROTOCOL_INBOUND_SCHEMA(Korva_CallSignal, "CallSignal") {
    return {
        key("cmdType", &Self::cmdType),
        key("sessionId", &Self::sessionId),
        key("src", &Self::src),
        key("target", &Self::target),
    };
}

// Carries the same "cmdType", "src" and "target" keys as a call signal, but has no "sessionId".
PROTOCOL_REPLY_SCHEMA(Korva_VoiceTalkEvent) {
    return {
        key("deviceName", &Self::deviceName),
        key("netUser", &Self::netUser),
        key("deviceNo", &Self::deviceNo),
        key("deviceId", &Self::deviceId),
        key("remoteHostAddr", &Self::remoteHostAddr),
        key("talkType", &Self::talkType),
        key("cmdType", &Self::cmdType),
        key("src", &Self::src),
        key("target", &Self::target),
        key("serialNo", &Self::serialNo),
        key("currentEvent", &Self::currentEvent),
        key("frontSerialNo", &Self::frontSerialNo),
        key("pictureURL", &Self::pictureURL),
        key("picturesNumber", &Self::picturesNumber),
    };
}

// The voice-talk event follows the shared envelope keys as one nested object.
PROTOCOL_REPLY_SCHEMA(Korva_VoiceTalkEventResponse) {
    std::vector<Field> keys;
    for (Field& f : notificationkeys::head<Self>()) keys.push_back(f);
    keys.push_back(key("VoiceTalkEvent", &Self::VoiceTalkEvent));
    return Schema(std::move(keys));
}

PROTOCOL_REPLY_SCHEMA(KORVA_PhysicalInfo) {
    return {
        key("weight", &Self::weight),
        key("height", &Self::height),
    };
}

PROTOCOL_REPLY_SCHEMA(KORVA_HealthInfo) {
    return healthKeys<Self>();
}

// The entries give the order for writing, and readOrder gives a separate order for looking keys
// up. Both lists hold the same seventeen keys; "isLongTermEffective" is tenth in the first and
// last in the second. The names in readOrder are plain strings, so a key that is added or renamed
// has to be changed in both places by hand.
PROTOCOL_REPLY_SCHEMA(KORVA_IDCardInfo) {
    return Schema{
        key("name", &Self::name),
        key("sex", &Self::sex),
        key("birth", &Self::birth),
        key("addr", &Self::addr),
        key("IDCardNo", &Self::IDCardNo),
        key("issuingAuthority", &Self::issuingAuthority),
        key("startDate", &Self::startDate),
        key("endDate", &Self::endDate),
        key("nation", &Self::nation),
        key("isLongTermEffective", &Self::isLongTermEffective),
        key("passNo", &Self::passNo),
        key("issueNumber", &Self::issueNumber),
        key("permanentResidenceCardNo", &Self::permanentResidenceCardNo),
        key("nationalityOrAreaCode", &Self::nationalityOrAreaCode),
        key("passportNum", &Self::passportNum),
        key("englishName", &Self::englishName),
        key("pastVersion", &Self::pastVersion),
    }.readOrder({"name", "sex", "birth", "addr", "IDCardNo", "issuingAuthority", "startDate", "endDate", "nation", "passNo", "issueNumber", "permanentResidenceCardNo", "nationalityOrAreaCode", "passportNum", "englishName", "pastVersion", "isLongTermEffective"});
}

PROTOCOL_REPLY_SCHEMA(KORVA_RegionCoordinates) {
    return regionKeys<Self>();
}

// Joins the ID-card head, the shared capture keys and the card's own data. The card fields stay in
// the nested "IDCardInfo" object, while the pictures, the time and the health and physical data
// stand beside it.
PROTOCOL_REPLY_SCHEMA(KORVA_IDCardInfoEvent) {
    return Schema(join({
        idCardEventHead<Self>(),
        {
        },
        eventCaptureKeys<Self>(),
        {
            key("IDCardInfo", &Self::IDCardInfo),
            key("capturePicUrl", &Self::capturePicUrl),
            key("IDCardPic", &Self::IDCardPic),
            key("visibleLightPicUrl", &Self::visibleLightPicUrl),
            key("thermalPicUrl", &Self::thermalPicUrl),
            key("helmet", &Self::helmet),
            key("dateTime", &Self::dateTime),
            key("HealthInfo", &Self::HealthInfo),
            key("PhysicalInfo", &Self::PhysicalInfo),
        },
    }));
}

// Each element of the list is a complete ID-card event, the same record that a notification
// carries singly.
PROTOCOL_REPLY_SCHEMA(KORVA_IDCardInfoEvents) {
    return searchresultkeys::withList("InfoList", &Self::InfoList);
}

// Here "IDCardInfoEvent" holds a whole search result with its "InfoList"; in the notification
// below, the same key holds a single event. A document of one form does not fit the record of the
// other.
PROTOCOL_REPLY_SCHEMA(KORVA_IDCardInfoEventData) {
    return {
        key("IDCardInfoEvent", &Self::IDCardInfoEvent),
    };
}

// Envelope first, then one event under "IDCardInfoEvent", with no list around it.
PROTOCOL_REPLY_SCHEMA(KORVA_IDCardInforEventRsp) {
    std::vector<Field> keys;
    for (Field& f : notificationkeys::head<Self>()) keys.push_back(f);
    keys.push_back(key("IDCardInfoEvent", &Self::IDCardInfoEvent));
    return Schema(std::move(keys));
}

// Lists its keys in full and uses none of the shared groups, so a change to eventCaptureKeys does
// not reach this record.
PROTOCOL_REPLY_SCHEMA(KORVA_QRCodeEventInfo) {
    return {
        key("deviceName", &Self::deviceName),
        key("serialNo", &Self::serialNo),
        key("QRCodeInfo", &Self::QRCodeInfo),
        key("thermometryUnit", &Self::thermometryUnit),
        key("currTemperature", &Self::currTemperature),
        key("isAbnomalTemperature", &Self::isAbnomalTemperature),
        key("mask", &Self::mask),
        key("visibleLightPicUrl", &Self::visibleLightPicUrl),
        key("thermalPicUrl", &Self::thermalPicUrl),
        key("helmet", &Self::helmet),
        key("dateTime", &Self::dateTime),
    };
}

PROTOCOL_REPLY_SCHEMA(KORVA_QRCodeEvent) {
    return searchresultkeys::withList("InfoList", &Self::InfoList);
}

// Wraps the search result in an outer object, so the entries are found at "QRCodeEvent", then
// "InfoList".
PROTOCOL_REPLY_SCHEMA(KORVA_QRCodeEventData) {
    return {
        key("QRCodeEvent", &Self::QRCodeEvent),
    };
}

// The keys ahead of the pictures come from temperatureHead. Unlike a QR-code entry, this one has
// "capturePicUrl" and no "QRCodeInfo".
PROTOCOL_REPLY_SCHEMA(KORVA_TemperatureInfo) {
    return Schema(join({
        temperatureHead<Self>(),
        {
            key("capturePicUrl", &Self::capturePicUrl),
            key("visibleLightPicUrl", &Self::visibleLightPicUrl),
            key("thermalPicUrl", &Self::thermalPicUrl),
            key("helmet", &Self::helmet),
            key("dateTime", &Self::dateTime),
        },
    }));
}

PROTOCOL_REPLY_SCHEMA(KORVA_FaceTemperatureEvent) {
    return searchresultkeys::withList("InfoList", &Self::InfoList);
}

// The outer object of a face-temperature search, built like the QR-code one above.
PROTOCOL_REPLY_SCHEMA(KORVA_FaceTemperatureEventData) {
    return {
        key("FaceTemperatureEvent", &Self::FaceTemperatureEvent),
    };
}

}  // namespace protocol
