/*
 * Binds the records for shift arrangements and temporary arrangements to their keys. Two templates
 * hold the key runs that several records share, and the remaining records list their keys
 * directly. Replies reuse the request records as list elements, so the schemas of Arrange,
 * TempArrange, DepartArrange and DepartTempArrange describe both directions.
 */
#include "JSONStruct/Attendance/Arrangements.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// Takes member addresses from R itself, so R must declare all eleven members under these names or
// the instantiation fails to compile. It uses D::key because the plain key and Self of the schema
// bodies are not at hand in a free function.
template <class R>
std::vector<schema::Field> arrangeKeys() {
    using D = schema::Def<R>;
    return {
        D::key("shiftGuid", &R::shiftGuid),
        D::key("startPeriodIndex", &R::startPeriodIndex),
        D::key("smartPeriodGuid", &R::smartPeriodGuid),
        D::key("beginDateTime", &R::beginDateTime),
        D::key("endDateTime", &R::endDateTime),
        D::key("overwrite", &R::overwrite),
        D::key("exemptCheckIn", &R::exemptCheckIn),
        D::key("exemptCheckOut", &R::exemptCheckOut),
        D::key("holidayValid", &R::holidayValid),
        D::key("overTimeValid", &R::overTimeValid),
        D::key("flexibleWeekend", &R::flexibleWeekend),
    };
}

// Serves both status records. They remain separate types, but a key changed here changes for
// persons and departments alike.
template <class R>
std::vector<schema::Field> arrangeStatusKeys() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("hasArranged", &R::hasArranged),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(QueryArrangeCondition, "queryArrangeCondition") {
    return {
        key("beginDateTime", &Self::beginDateTime),
        key("endDateTime", &Self::endDateTime),
        key("organizationGuid", &Self::organizationGuid),
        key("personnelGuid", &Self::personnelGuid),
    };
}

PROTOCOL_INBOUND_SCHEMA(Arrange, "arrange") {
    return Schema(arrangeKeys<Self>());
}

// The shared keys lie on the same level as personList, not in a nested object: one key joined with
// the run of eleven gives twelve.
PROTOCOL_INBOUND_SCHEMA(PersonArrange, "personArrange") {
    return Schema(join({{key("personList", &Self::personList)}, arrangeKeys<Self>()}));
}

// Written out because it has no shift keys and adds its own. The begin, end and exemption keys are
// also in arrangeKeys, so renaming one of them means changing both places.
PROTOCOL_INBOUND_SCHEMA(TempArrange, "tempArrange") {
    return {
        key("type", &Self::type),
        key("statictisMode", &Self::statictisMode),
        key("timePeriodGuid", &Self::timePeriodGuid),
        key("beginDateTime", &Self::beginDateTime),
        key("endDateTime", &Self::endDateTime),
        key("exemptCheckIn", &Self::exemptCheckIn),
        key("exemptCheckOut", &Self::exemptCheckOut),
    };
}

// Unlike PersonArrange, this nests the whole arrangement under the key arrange, with the two flags
// beside it.
PROTOCOL_INBOUND_SCHEMA(DepartArrange, "departArrange") {
    return {
        key("arrange", &Self::arrange),
        key("branchValid", &Self::branchValid),
        key("staffValid", &Self::staffValid),
    };
}

PROTOCOL_INBOUND_SCHEMA(DepartTempArrange, "departTempArrange") {
    return {
        key("tempArrange", &Self::tempArrange),
        key("branchValid", &Self::branchValid),
        key("staffValid", &Self::staffValid),
    };
}

// The elements of arrangeList are Arrange records, so the entries use the eleven keys of the
// request.
PROTOCOL_REPLY_SCHEMA(PersonnelArrangeResponse) {
    return {key("guid", &Self::guid), key("arrangeList", &Self::arrangeList)};
}

PROTOCOL_REPLY_SCHEMA(PersonnelTempArrangeResponse) {
    return {key("guid", &Self::guid), key("tempArrangeList", &Self::tempArrangeList)};
}

PROTOCOL_REPLY_SCHEMA(DepartArrangeResponse) {
    return {key("guid", &Self::guid), key("departArrangeList", &Self::departArrangeList)};
}

// Two levels of nesting: each list entry holds its own tempArrange object and the two flags.
PROTOCOL_REPLY_SCHEMA(DepartTempArrangeResponse) {
    return {key("guid", &Self::guid), key("departTempArrangeList", &Self::departTempArrangeList)};
}

PROTOCOL_REPLY_SCHEMA(PersonnelTempArrangeResponseData) {
    return {key("personnelTempArrangeResponse", &Self::personnelTempArrangeResponse)};
}

PROTOCOL_REPLY_SCHEMA(DepartArrangeResponseData) {
    return {key("departArrangeResponse", &Self::departArrangeResponse)};
}

PROTOCOL_REPLY_SCHEMA(DepartTempArrangeResponseData) {
    return {key("departTempArrangeResponse", &Self::departTempArrangeResponse)};
}

PROTOCOL_REPLY_SCHEMA(PersonnelArrangeStatus) {
    return Schema(arrangeStatusKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(DepartArrangeStatus) {
    return Schema(arrangeStatusKeys<Self>());
}

// The outer guid belongs to the response; each entry in the two lists has a guid and a flag of its
// own.
PROTOCOL_REPLY_SCHEMA(ArrangeStatusResponse) {
    return {
        key("guid", &Self::guid),
        key("departArrangeStatusList", &Self::departArrangeStatusList),
        key("personnelArrangeStatusList", &Self::personnelArrangeStatusList),
    };
}

PROTOCOL_REPLY_SCHEMA(ArrangeStatusResponseData) {
    return {key("arrangeStatusResponse", &Self::arrangeStatusResponse)};
}

}  // namespace protocol
