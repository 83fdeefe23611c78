/*
 * Binds the visitor event, employee authentication and visitor search records to their JSON keys.
 * Each schema is a list of key and member pointer pairs, and nested records such as VisitorImage
 * and VisitorRight bring schemas of their own. The search answer is put together from a shared run
 * of head keys and a list of Visitor records. A member added to one of the structs takes no part
 * in the JSON until it has a key here.
 */
#include "JSONStruct/Visitor/VisitorEventDocuments.h"

#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

// Neither key has skipEmpty, so an event without a picture still carries a VisitorImage object
// with two empty texts.
PROTOCOL_INBOUND_SCHEMA(VisitorImage, "VisitorImage") {
    return {key("resourcesContentType", &Self::resourcesContentType), key("resourcesContent", &Self::resourcesContent)};
}

// The key is spelled "mastervisitoruuid" here but "masterVisitorUuid" in Visitor; unifying them
// would change one of the two documents.
PROTOCOL_INBOUND_SCHEMA(VisitorEvent, "VisitorEvent") {
    return {
        key("uuid", &Self::uuid),
        key("mastervisitoruuid", &Self::mastervisitoruuid),
        key("name", &Self::name_),
        key("sex", &Self::sex),
        key("certificateType", &Self::certificateType),
        key("IDNum", &Self::IDNum),
        key("authCode", &Self::authCode),
        key("phoneNo", &Self::phoneNo),
        key("cardNo", &Self::cardNo),
        key("ORCodeEnabled", &Self::ORCodeEnabled),
        key("registerType", &Self::registerType),
        key("entourageNum", &Self::entourageNum),
        key("registerStatus", &Self::registerStatus),
        key("reason", &Self::reason),
        key("visitTime", &Self::visitTime),
        key("leaveTime", &Self::leaveTime),
        key("appointmentVisitTime", &Self::appointmentVisitTime),
        key("appointmentLeaveTime", &Self::appointmentLeaveTime),
        key("receptionistEmployeeNo", &Self::receptionistEmployeeNo),
        key("receptionistName", &Self::receptionistName),
        key("receptionistPhoneNo", &Self::receptionistPhoneNo),
        key("receptionistDepartment", &Self::receptionistDepartment),
        key("plateNo", &Self::plateNo),
        key("company", &Self::company),
        key("belongings", &Self::belongings),
        key("address", &Self::address),
        key("remark", &Self::remark),
        key("VisitorRightList", &Self::VisitorRightList),
        key("currentEvent", &Self::currentEvent),
        key("VisitorImage", &Self::VisitorImage),
        key("isQuickRegister", &Self::isQuickRegister),
    };
}

// Has the keys of VisitorEvent except receptionistEmployeeNo, currentEvent, VisitorImage and
// isQuickRegister, so 27 instead of 31. ORCodeEnabled and entourageNum have no skipEmpty, so false
// and 0 are written as well: a visitor with nothing but a name set gives three keys, "name",
// "ORCodeEnabled" and "entourageNum".
PROTOCOL_INBOUND_SCHEMA(Visitor, "Visitor") {
    return {
        key("uuid", &Self::uuid).skipEmpty(),
        key("masterVisitorUuid", &Self::masterVisitorUuid).skipEmpty(),
        key("name", &Self::name_).skipEmpty(),
        key("sex", &Self::sex).skipEmpty(),
        key("certificateType", &Self::certificateType).skipEmpty(),
        key("IDNum", &Self::IDNum).skipEmpty(),
        key("authCode", &Self::authCode).skipEmpty(),
        key("phoneNo", &Self::phoneNo).skipEmpty(),
        key("cardNo", &Self::cardNo).skipEmpty(),
        key("ORCodeEnabled", &Self::ORCodeEnabled),
        key("registerType", &Self::registerType).skipEmpty(),
        key("entourageNum", &Self::entourageNum),
        key("registerStatus", &Self::registerStatus).skipEmpty(),
        key("reason", &Self::reason).skipEmpty(),
        key("visitTime", &Self::visitTime).skipEmpty(),
        key("leaveTime", &Self::leaveTime).skipEmpty(),
        key("appointmentVisitTime", &Self::appointmentVisitTime).skipEmpty(),
        key("appointmentLeaveTime", &Self::appointmentLeaveTime).skipEmpty(),
        key("receptionistName", &Self::receptionistName).skipEmpty(),
        key("receptionistPhoneNo", &Self::receptionistPhoneNo).skipEmpty(),
        key("receptionistDepartment", &Self::receptionistDepartment).skipEmpty(),
        key("plateNo", &Self::plateNo).skipEmpty(),
        key("company", &Self::company).skipEmpty(),
        key("belongings", &Self::belongings).skipEmpty(),
        key("address", &Self::address).skipEmpty(),
        key("remark", &Self::remark).skipEmpty(),
        key("VisitorRightList", &Self::VisitorRightList).skipEmpty(),
    };
}

PROTOCOL_INBOUND_SCHEMA(EmployeeAuthEvent, "EmployeeAuthEvent") {
    return {key("uuid", &Self::uuid), key("cardNo", &Self::cardNo)};
}

// The key text is part of the document format, so even if the member is renamed it must stay bound
// to exactly "visitorRegeiterEnabled".
PROTOCOL_INBOUND_SCHEMA(EmployeeAuthEventConfirm, "EmployeeAuthEventConfirm") {
    return {key("uuid", &Self::uuid), key("visitorRegeiterEnabled", &Self::visitorRegeiterEnabled)};
}

// No key has skipEmpty, so a criterion the terminal leaves unset appears as an empty text or an
// empty list, not as a missing key. Code that reads the search has to take empty as "not given".
PROTOCOL_INBOUND_SCHEMA(VisitorInfoSearchEvent, "VisitorInfoSearchEvent") {
    return {
        key("searchID", &Self::searchID),
        key("uuid", &Self::uuid),
        key("IDNum", &Self::IDNum),
        key("authCode", &Self::authCode),
        key("phoneNo", &Self::phoneNo),
        key("cardNo", &Self::cardNo),
        key("registerStatus", &Self::registerStatus),
        key("startTime", &Self::startTime),
        key("endTime", &Self::endTime),
    };
}

// The keys of the leading fields come from searchresultkeys::head, instantiated for this record,
// and join puts them ahead of the list. An answer without visitors has no "VisitorInfo" key at
// all, not an empty array, so a reader has to treat the missing key as no visitors.
PROTOCOL_INBOUND_SCHEMA(VisitorInfoSearchEventConfirm, "VisitorInfoSearchEventConfirm") {
    return Schema(schema::join({searchresultkeys::head<Self>(),
                                {key("VisitorInfo", &Self::VisitorInfo).skipEmpty()}}));
}

}  // namespace protocol
