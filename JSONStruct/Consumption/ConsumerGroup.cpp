/*
 * Maps consumer-group requests and replies to JSON keys and validates the add, remove and change
 * bodies. Two templates give devices and persons one key list each, shared by the add records and
 * the query replies. Creating a group demands entries in both lists, while a change may fill just
 * some of its lists and is checked element by element. Checks run in order and stop at the first
 * failure.
 */
#include "JSONStruct/Consumption/ConsumerGroup.h"

#include "JSONStruct/DeviceManagement/FieldChecks.h"
#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"
#include "Protocol/JSONStruct/Validators.h"

namespace protocol {

namespace {
// Serves ConsumerAdd and ConsumerRes, so a key changed here changes in requests and replies
// together. R has to declare both members, or the template does not compile.
template <class R>
schema::Schema deviceKeys() {
    using D = schema::Def<R>;
    return {D::key("deviceGuid", &R::deviceGuid), D::key("deviceName", &R::deviceName)};
}

template <class R>
schema::Schema personKeys() {
    using D = schema::Def<R>;
    return {
        D::key("personnelGuid", &R::personnelGuid),
        D::key("employeeNo", &R::employeeNo),
        D::key("personnelName", &R::personnelName),
    };
}

template <class T>
bool validateAll(std::string& error, const std::vector<T>& list) {
    // Stops at the first element that fails: with three entries and a bad second one, the third is
    // never checked and error keeps what the second one's validate put there. An empty list passes
    // and leaves error untouched.
    for (const T& element : list) {
        if (!element.validate(error)) return false;
    }
    return true;
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(ConsumerAdd, "consumerAdd") { return deviceKeys<Self>(); }
PROTOCOL_INBOUND_SCHEMA(PersonAdd, "personAdd") { return personKeys<Self>(); }

// The key "name" is bound to the member name_, while the reply records bind it to a member called
// name; the underscore stays out of the JSON.
PROTOCOL_INBOUND_SCHEMA(ConsumerGroupAddParam, "consumerGroupAddParam") {
    return {
        key("name", &Self::name_),
        key("description", &Self::description),
        key("scheduleGUID", &Self::scheduleGUID),
        key("personAddList", &Self::personAddList),
        key("consumerAddList", &Self::consumerAddList),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerGroupOperateResult) {
    return {
        key("name", &Self::name),
        key("groupGuid", &Self::groupGuid),
        key("code", &Self::code),
        key("scheduleGUID", &Self::scheduleGUID),
        key("groupState", &Self::groupState),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerGroupOperateResultData) {
    return {key("consumerGroupOperateResult", &Self::consumerGroupOperateResult)};
}

PROTOCOL_REPLY_SCHEMA(ConsumerRes) { return deviceKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(PersonResponse) { return personKeys<Self>(); }

// Members are listed under "personResponseList" and "consumerResList", not under the list keys of
// the creation body, so a reply does not fit as a request.
PROTOCOL_REPLY_SCHEMA(ConsumerGroupQueryResp) {
    return {
        key("groupGuid", &Self::groupGuid),
        key("name", &Self::name),
        key("description", &Self::description),
        key("scheduleGUID", &Self::scheduleGUID),
        key("groupState", &Self::groupState),
        key("personResponseList", &Self::personResponseList),
        key("consumerResList", &Self::consumerResList),
    };
}

// This key holds a list of groups, whereas the wrappers for the operate result and the download
// progress hold one object.
PROTOCOL_REPLY_SCHEMA(ConsumerGroupQueryResponseData) {
    return {key("consumerGroupQueryResponse", &Self::consumerGroupQueryResponse)};
}

PROTOCOL_INBOUND_SCHEMA(ConsumerRmv, "consumerRmv") { return {key("deviceGuid", &Self::deviceGuid)}; }
PROTOCOL_INBOUND_SCHEMA(PersonRmv, "personRmv") { return {key("personnelGuid", &Self::personnelGuid)}; }

// The schedule key is spelled "scheduleGuid" here but "scheduleGUID" in the creation body and the
// replies, so the two are not interchangeable.
PROTOCOL_INBOUND_SCHEMA(ConsumerGroupModifyParam, "consumerGroupModifyParam") {
    return {
        key("name", &Self::name_),
        key("description", &Self::description),
        key("scheduleGuid", &Self::scheduleGuid),
        key("personAddList", &Self::personAddList),
        key("personRmvList", &Self::personRmvList),
        key("consumerAddList", &Self::consumerAddList),
        key("consumerRmvList", &Self::consumerRmvList),
    };
}

PROTOCOL_INBOUND_SCHEMA(GroupDown, "groupDown") {
    return {
        key("groupGuid", &Self::groupGuid),
        key("deleteGroup", &Self::deleteGroup),
        key("downloadMode", &Self::downloadMode),
    };
}

PROTOCOL_INBOUND_SCHEMA(ConsumerDownload, "consumerDownload") { return {key("groupDownList", &Self::groupDownList)}; }

PROTOCOL_REPLY_SCHEMA(ConsumerDownloadProgress) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("progress", &Self::progress),
        key("state", &Self::state),
    };
}

// The blank in "groupState " is part of the key; trimming it would change the JSON that is
// exchanged.
PROTOCOL_REPLY_SCHEMA(ConsumerGroupDownloadProgress) {
    return {
        key("groupProgress", &Self::groupProgress),
        key("groupState ", &Self::groupState),
        key("consumerDownloadProgressList", &Self::consumerDownloadProgressList),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerGroupDownloadProgressData) {
    return {key("consumerGroupDownloadProgress", &Self::consumerGroupDownloadProgress)};
}

PROTOCOL_INBOUND_SCHEMA(ConditionFilter, "conditionFilter") { return filterkeys::session<Self>(); }

PROTOCOL_INBOUND_SCHEMA(ConditionQuery, "conditionQuery") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("groupGuid", &Self::groupGuid),
        key("personName", &Self::personName),
        key("sessionID", &Self::sessionID),
    };
}

PROTOCOL_INBOUND_SCHEMA(ConsumerDownloadDetailsCond, "consumerDownloadDetailsCond") {
    return {
        key("isQuery", &Self::isQuery),
        key("conditionQuery", &Self::conditionQuery),
        key("conditionFilter", &Self::conditionFilter),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerDownloadDetail) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("personName", &Self::personName),
        key("credType", &Self::credType),
        key("credNo", &Self::credNo),
        key("dwonloadState", &Self::dwonloadState),
        key("credError", &Self::credError),
        key("cardReaderError", &Self::cardReaderError),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerDownloadDetailsResponse) {
    return {
        key("total", &Self::total),
        key("pageNo", &Self::pageNo),
        key("pageSize", &Self::pageSize),
        key("consumerDownloadDetailList", &Self::consumerDownloadDetailList),
    };
}

PROTOCOL_REPLY_SCHEMA(ConsumerDownloadDetailsResponseData) {
    return {key("consumerDownloadDetailsResponse", &Self::consumerDownloadDetailsResponse)};
}

// Persons and devices are given as plain GUID texts, not as records, and the group is
// "accessGroupGuid" where other requests use "groupGuid".
PROTOCOL_INBOUND_SCHEMA(GroupParamCheck, "groupParamCheck") {
    return {
        key("personGuidList", &Self::personGuidList),
        key("consumerGuidList", &Self::consumerGuidList),
        key("accessGroupGuid", &Self::accessGroupGuid),
    };
}

// ---- validation ----

bool ConsumerAdd::validate(std::string& error) const {
    return checkNotEmpty(error, "deviceGuid", deviceGuid) && checkMaxLength(error, "deviceName", deviceName, 32);
}

bool PersonAdd::validate(std::string& error) const {
    return checkNotEmpty(error, "personnelGuid", personnelGuid) && checkNotEmpty(error, "employeeNo", employeeNo) &&
           checkMaxLength(error, "personnelName", personnelName, 32);
}

bool ConsumerGroupAddParam::validate(std::string& error) const {
    // A failed name check returns before the lists are looked at. After it, a body with persons
    // but no devices is still rejected.
    if (!checkMaxLength(error, "name", name_, 32)) return false;
    return checkListNotEmpty(error, "personAddList", personAddList) &&
           checkListNotEmpty(error, "consumerAddList", consumerAddList);
}

bool ConsumerRmv::validate(std::string& error) const { return checkMaxLength(error, "deviceGuid", deviceGuid, 32); }

bool PersonRmv::validate(std::string& error) const {
    return checkMaxLength(error, "personnelGuid", personnelGuid, 32);
}

bool ConsumerGroupModifyParam::validate(std::string& error) const {
    // A body without a name and with four empty lists runs no check that could write to error, so
    // without this line it would pass with the caller's old text still in place.
    error.clear();
    // A change may leave the name out, so the limit applies only if presentKeys has "name"; a
    // name_ set without that entry is not checked here.
    if (presentKeys.count("name") != 0 && !checkMaxLength(error, "name", name_, 32)) return false;
    // Empty lists pass, so a change can touch just one of them. If several lists hold bad entries,
    // this order decides which error is reported.
    return validateAll(error, personAddList) && validateAll(error, personRmvList) &&
           validateAll(error, consumerAddList) && validateAll(error, consumerRmvList);
}

}  // namespace protocol
