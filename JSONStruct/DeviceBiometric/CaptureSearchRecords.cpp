/*
 * Binds the enrolment-station records for searching captured data, for capture rules and for
 * clearing data to their JSON keys. Most tables are written out entry by entry; the search
 * response gets its table from a helper instead. Records that hold other records, such as the rule
 * information with its list of rules, name the outer key and leave the inner keys to the other
 * table.
 */
#include "JSONStruct/DeviceBiometric/CaptureSearchRecords.h"

#include "JSONStruct/DeviceNative/SearchResultKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

PROTOCOL_INBOUND_SCHEMA(SearchTaskCond, "SearchTaskCond") {
    return {
        key("searchID", &Self::searchID),
        key("searchResultPosition", &Self::searchResultPosition),
        key("maxResults", &Self::maxResults),
        key("captureNoList", &Self::captureNoList),
        key("searchType", &Self::searchType),
    };
}

PROTOCOL_INBOUND_SCHEMA(SearchTaskResponse, "SearchTaskResponse") {
    // The helper is told the key and member of the list. The other four members of the record have
    // no entry in this body, so look to the helper before adding a key for one of them.
    return searchresultkeys::withList("DataCollections", &Self::DataCollections);
}

PROTOCOL_INBOUND_SCHEMA(SearchCaptureData, "SearchCaptureData") {
    return {
        key("faceData", &Self::faceData),
        key("infraredFaceData", &Self::infraredFaceData),
        key("SearchTaskCond", &Self::SearchTaskCond),
    };
}

PROTOCOL_INBOUND_SCHEMA(CaptureRule, "CaptureRule") {
    return {
        key("enableCardNoLenAuto", &Self::enableCardNoLenAuto),
        key("cardNoLen", &Self::cardNoLen),
        key("cardTimeout", &Self::cardTimeout),
    };
}

PROTOCOL_INBOUND_SCHEMA(Rule, "Rule") {
    return {
        key("dataType", &Self::dataType),
        key("enable", &Self::enable),
        key("uniqueCheck", &Self::uniqueCheck),
        key("len", &Self::len),
        key("num", &Self::num),
        key("fingerprintIDs", &Self::fingerprintIDs),
    };
}

PROTOCOL_INBOUND_SCHEMA(EnStationRuleInfo, "RuleInfo") {
    return {
        key("reqAdminRights", &Self::reqAdminRights),
        key("enableCardNoLenAuto", &Self::enableCardNoLenAuto),
        key("RuleList", &Self::RuleList),
    };
}

PROTOCOL_INBOUND_SCHEMA(ClearData, "ClearData") {
    return {
        key("checkAll", &Self::checkAll),
        key("checkFingerprint", &Self::checkFingerprint),
        key("fingerprints", &Self::fingerprints),
        key("checkFacePicture", &Self::checkFacePicture),
        key("checkCustom", &Self::checkCustom),
    };
}

PROTOCOL_INBOUND_SCHEMA(ClearDataRes, "ClearDataRes") {
    return {key("status", &Self::status), key("cardErrorCode", &Self::cardErrorCode)};
}

}  // namespace protocol
