/*
 * Maps holiday records to JSON for adding, querying, reading one and deleting. A shared run
 * describes the holiday without its ID: the inbound record and the query row put holidayID in
 * front, while the single-holiday reply uses the run as it is. Replies pass through a record that
 * adds the outer key, and the query has an extra page level in between.
 */
#include "JSONStruct/Attendance/Holidays.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The holiday's keys after its ID, in writer order.
template <class R>
std::vector<schema::Field> holidayKeys() {
    using D = schema::Def<R>;
    // Ten keys; with holidayID in front the inbound record and the query row have eleven. Adding
    // one here changes three schemas, and each of their records needs the member.
    return {
        D::key("holidayName", &R::holidayName),
        D::key("holidayType", &R::holidayType),
        D::key("year", &R::year),
        D::key("month", &R::month),
        D::key("day", &R::day),
        D::key("days", &R::days),
        D::key("weekOfMonth", &R::weekOfMonth),
        D::key("dayOfWeek", &R::dayOfWeek),
        D::key("loopMode", &R::loopMode),
        D::key("workMode", &R::workMode),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(HolidayInfo, "holidayInfo") {
    return Schema(join({{key("holidayID", &Self::holidayID)}, holidayKeys<Self>()}));
}

// The holiday sits two levels deep, as in {"holiday": {"holidayInfo": {"holidayID": ...}}}.
PROTOCOL_INBOUND_SCHEMA(Holiday, "holiday") {
    return {key("holidayInfo", &Self::holidayInfo)};
}

PROTOCOL_REPLY_SCHEMA(HolidayResult) {
    return {key("holidayID", &Self::holidayID), key("holidayName", &Self::holidayName)};
}

PROTOCOL_REPLY_SCHEMA(HolidayResultData) {
    return {key("holidayResult", &Self::holidayResult)};
}

PROTOCOL_INBOUND_SCHEMA(HolidayQueryCondition, "holidayQueryCondition") {
    return {key("holidayIDList", &Self::holidayIDList)};
}

// Written out by hand because year and month stand between the page keys and the sort keys.
PROTOCOL_INBOUND_SCHEMA(HolidayFilterCondition, "holidayFilterCondition") {
    return {
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("pageChangeOnly", &Self::pageChangeOnly),
        key("year", &Self::year),
        key("month", &Self::month),
        key("sortRole", &Self::sortRole),
        key("descending", &Self::descending),
    };
}

// The nested keys equal the parts' own root keys here, unlike the checkpoint condition with its
// shorter names.
PROTOCOL_INBOUND_SCHEMA(HolidayCondition, "holidayCondition") {
    return {
        key("isQuery", &Self::isQuery),
        key("holidayQueryCondition", &Self::holidayQueryCondition),
        key("holidayFilterCondition", &Self::holidayFilterCondition),
    };
}

PROTOCOL_REPLY_SCHEMA(HolidayQuery) {
    return Schema(join({{key("holidayID", &Self::holidayID)}, holidayKeys<Self>()}));
}

PROTOCOL_REPLY_SCHEMA(HolidayQueryResult) {
    return {
        key("isQuery", &Self::isQuery),
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("holidayQueryList", &Self::holidayQueryList),
    };
}

PROTOCOL_REPLY_SCHEMA(HolidayQueryResultData) {
    return {key("holidayQueryResult", &Self::holidayQueryResult)};
}

// No join is needed, since no key comes before the shared run.
PROTOCOL_REPLY_SCHEMA(HolidayInfoReslult) {
    return Schema(holidayKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(HolidayInfoReslultData) {
    return {key("holidayInfoReslult", &Self::holidayInfoReslult)};
}

// Has the same inner key as the query condition; the root key is what tells a deletion from a
// query.
PROTOCOL_INBOUND_SCHEMA(HolidayDeleteCondition, "holidayDeleteCondition") {
    return {key("holidayIDList", &Self::holidayIDList)};
}

// A row holds the ID and no result number, unlike the outcome of deleting a checkpoint.
PROTOCOL_REPLY_SCHEMA(HolidayDeleteRe) {
    return {key("holidayID", &Self::holidayID)};
}

PROTOCOL_REPLY_SCHEMA(HolidayDeleteResultData) {
    return {key("holidayDeleteResult", &Self::holidayDeleteResult)};
}

}  // namespace protocol
