/*
 * Maps shift requests and replies to their keys. The five keys that describe a shift come from one
 * template, used alone for the shift that is sent in and after a guid for the shift that is
 * returned, so both directions stay alike.
 */
#include "JSONStruct/Attendance/Shifts.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// R must have all five members under these names. periodCount and periodsList are separate keys,
// and nothing here compares the count with the list's size.
template <class R>
std::vector<schema::Field> shiftKeys() {
    using D = schema::Def<R>;
    return {
        D::key("shiftName", &R::shiftName),
        D::key("periodType", &R::periodType),
        D::key("periodCount", &R::periodCount),
        D::key("periodsList", &R::periodsList),
        D::key("type", &R::type),
    };
}

using schema::join;
}  // namespace

// An inbound record that ShiftResponse also holds in its periodsList, so a change to these keys
// affects requests and replies.
PROTOCOL_INBOUND_SCHEMA(Periods, "periods") {
    return {key("index", &Self::index), key("timePeriodGuid", &Self::timePeriodGuid)};
}

PROTOCOL_INBOUND_SCHEMA(ShiftInfo, "shiftInfo") {
    return Schema(shiftKeys<Self>());
}

PROTOCOL_INBOUND_SCHEMA(ShiftQueryCondition, "queryCondition") {
    return {key("queryType", &Self::queryType)};
}

PROTOCOL_INBOUND_SCHEMA(ShiftList, "shiftList") {
    return {key("guidList", &Self::guidList)};
}

// Six keys: guid, then the five shared ones.
PROTOCOL_REPLY_SCHEMA(ShiftResponse) {
    return Schema(join({{key("guid", &Self::guid)}, shiftKeys<Self>()}));
}

PROTOCOL_REPLY_SCHEMA(ShiftResponseListData) {
    return {key("shiftResponseList", &Self::shiftResponseList)};
}

PROTOCOL_REPLY_SCHEMA(ShiftResponseData) {
    return {key("shiftResponse", &Self::shiftResponse)};
}

PROTOCOL_REPLY_SCHEMA(ShiftResult) {
    return {
        key("guid", &Self::guid),
        key("shiftName", &Self::shiftName),
        key("code", &Self::code),
    };
}

PROTOCOL_REPLY_SCHEMA(ShiftResultListData) {
    return {key("shiftResultList", &Self::shiftResultList)};
}

}  // namespace protocol
