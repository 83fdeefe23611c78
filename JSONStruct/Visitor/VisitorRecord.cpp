/*
 * Binds the visitor record query, its paged reply and the error records of a visitor record to
 * JSON keys. The query condition has a named root, while the replies get their outer key from a
 * wrapper record: QueryVisitorRecordResultListData holds the page, the page holds
 * VisitorRecordResult records and each of those holds its VisitGroup list. The error records are
 * wrapped the same way. Two schemas also give a readOrder that differs from their key list, so a
 * change to their keys concerns both lists.
 */
#include "JSONStruct/Visitor/VisitorRecord.h"

#include "JSONStruct/Visitor/VisitorKeyTables.h"

namespace protocol {

// The two orders differ in one place: "QuickRegister" is last of the eleven keys in the list but
// seventh in readOrder, ahead of "pageSize". No key has skipEmpty, so unset filters appear as
// empty texts, 0 or false.
PROTOCOL_INBOUND_SCHEMA(QueryVisitorRecordCondition, "queryVisitorRecordCondition") {
    return Schema{
        key("name", &Self::name_),
        key("State", &Self::State),
        key("visitBeginTime", &Self::visitBeginTime),
        key("visitEndTime", &Self::visitEndTime),
        key("leaveBeginTime", &Self::leaveBeginTime),
        key("leaveEndTime", &Self::leaveEndTime),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("sortRole", &Self::sortRole),
        key("descending", &Self::descending),
        key("QuickRegister", &Self::QuickRegister),
    }
        .readOrder({"name", "State", "visitBeginTime", "visitEndTime", "leaveBeginTime", "leaveEndTime",
                    "QuickRegister", "pageSize", "pageNo", "sortRole", "descending"});
}

PROTOCOL_REPLY_SCHEMA(VisitGroup) {
    return {key("visitGroupGuid", &Self::visitGroupGuid), key("visitGroupName", &Self::visitGroupName)};
}

// Joins 13 keys, the 8 of the shared visitDetails run and 11 more, 32 in all. The shared visitHead
// run does not fit, since it needs visitExpectTime and leaveExpectTime, which this record lacks.
// readOrder names the same 32 keys and moves only "orgPath": it is tenth in the list, before
// "receptionistID", but twelfth in readOrder, after "receptionistName".
PROTOCOL_REPLY_SCHEMA(VisitorRecordResult) {
    return Schema(schema::join({
                      {
                          key("guid", &Self::guid),
                          key("name", &Self::name),
                          key("gender", &Self::gender),
                          key("phone", &Self::phone),
                          key("cardNo", &Self::cardNo),
                          key("visitTime", &Self::visitTime),
                          key("leaveTime", &Self::leaveTime),
                          key("visitReasonID", &Self::visitReasonID),
                          key("visitReasonName", &Self::visitReasonName),
                          key("orgPath", &Self::orgPath),
                          key("receptionistID", &Self::receptionistID),
                          key("receptionistName", &Self::receptionistName),
                          key("visitGroupList", &Self::visitGroupList),
                      },
                      visitorkeys::visitDetails<Self>(),
                      {
                          key("state", &Self::state),
                          key("ORCodeEnabled", &Self::ORCodeEnabled),
                          key("authCode", &Self::authCode),
                          key("authType", &Self::authType),
                          key("appointmentVisitTime", &Self::appointmentVisitTime),
                          key("appointmentLeaveTime", &Self::appointmentLeaveTime),
                          key("registerType", &Self::registerType),
                          key("registerStatus", &Self::registerStatus),
                          key("DownloadResult", &Self::DownloadResult),
                          key("faceImageUrl", &Self::faceImageUrl),
                          key("QuickRegister", &Self::QuickRegister),
                      },
                  }))
        .readOrder({"guid", "name", "gender", "phone", "cardNo", "visitTime", "leaveTime", "visitReasonID",
                    "visitReasonName", "receptionistID", "receptionistName", "orgPath", "visitGroupList",
                    "accompanyingPersonnelNumber", "identityType", "identityCode", "plateCode", "Company",
                    "belongings", "address", "remark", "state", "ORCodeEnabled", "authCode", "authType",
                    "appointmentVisitTime", "appointmentLeaveTime", "registerType", "registerStatus",
                    "DownloadResult", "faceImageUrl", "QuickRegister"});
}

PROTOCOL_REPLY_SCHEMA(QueryVisitorRecordResultList) {
    return {
        key("total", &Self::total),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("visitorRecordResultList", &Self::visitorRecordResultList),
    };
}

// Adds the outer level, so the records lie two keys deep: "queryVisitorRecordResultList", then
// "visitorRecordResultList" beside the paging numbers.
PROTOCOL_REPLY_SCHEMA(QueryVisitorRecordResultListData) {
    return {key("queryVisitorRecordResultList", &Self::queryVisitorRecordResultList)};
}

// These keys start with a capital, as in "DeviceGuid", where the page reply has "guid". JSON keys
// are case-sensitive, so the difference has to stay.
PROTOCOL_REPLY_SCHEMA(VisitorErrorRecord) {
    return {
        key("VisitorRecordID", &Self::VisitorRecordID),
        key("DeviceGuid", &Self::DeviceGuid),
        key("FailType", &Self::FailType),
        key("ErrorCode", &Self::ErrorCode),
    };
}

PROTOCOL_REPLY_SCHEMA(VisitorErrorRecordResponse) {
    return {key("VisitorErrorRecordList", &Self::VisitorErrorRecordList)};
}

// The outer key has the name of the record it holds; the list itself is one level further down,
// under "VisitorErrorRecordList".
PROTOCOL_REPLY_SCHEMA(VisitorErrorRecordResponseData) {
    return {key("VisitorErrorRecordResponse", &Self::VisitorErrorRecordResponse)};
}

}  // namespace protocol
