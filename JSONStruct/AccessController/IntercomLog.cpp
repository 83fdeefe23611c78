/*
 * Maps the intercom dial logs and the notice logs to JSON keys, both in the same pattern. A
 * template lists the keys that the added and the listed form of an entry share, and with() appends
 * those in which the two forms differ. Add and delete requests inline their one record, while list
 * requests nest a filter condition and are answered with an entry list and totals inside a wrapper
 * record.
 */
#include "JSONStruct/AccessController/IntercomLog.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
using schema::Field;

// The new fields go behind the shared ones in the order given. They are copied, since the elements
// of an initializer_list are const.
std::vector<Field> with(std::vector<Field> fields, std::initializer_list<Field> more) {
    fields.insert(fields.end(), more);
    return fields;
}

// A dial entry before its person.
template <class R>
std::vector<Field> dialKeys() {
    using D = schema::Def<R>;
    // The person and clearFlag are left out because DialData and DailInfos key or type them
    // differently; a key added here appears in both records.
    return {
        D::key("guid", &R::guid),
        D::key("deviceGuid", &R::deviceGuid),
        D::key("dialType", &R::dialType),
        D::key("occurTime", &R::occurTime),
        D::key("durationTime", &R::durationTime),
        D::key("bellTime", &R::bellTime),
        D::key("deviceType", &R::deviceType),
    };
}

// A notice entry up to its unread receivers.
template <class R>
std::vector<Field> noticeKeys() {
    using D = schema::Def<R>;
    // Shared by NoticeData and Notice, so both need a member for each key here. The video keys
    // stay out, as Notice has no such members.
    return {
        D::key("guid", &R::guid),
        D::key("receiver", &R::receiver),
        D::key("subject", &R::subject),
        D::key("content", &R::content),
        D::key("sendTime", &R::sendTime),
        D::key("infoType", &R::infoType),
        D::key("sendState", &R::sendState),
        D::key("picNum", &R::picNum),
        D::key("picPath", &R::picPath),
        D::key("failedRecv", &R::failedRecv),
        D::key("succeedRecv", &R::succeedRecv),
        D::key("unReader", &R::unReader),
    };
}
}  // namespace

// ---- dial logs ----

PROTOCOL_REPLY_SCHEMA(DialData) {
    // An added entry with clearFlag 2 holds true and is written back as 1. In DailInfos the flag
    // is an int, so a 2 there stays 2.
    return with(dialKeys<Self>(), {
        key("personGUID", &Self::personID).readAs("personID"),
        key("clearFlag", &Self::clearFlag).bools(BoolRead::NonZero, BoolWrite::Number),
    });
}

PROTOCOL_REPLY_SCHEMA(DialInfoGuid) { return {key("guid", &Self::guid)}; }

// Inlining leaves out a "dialData" level: {"dailInfosAdd":{"guid":"g1"}} sets dialData.guid to g1.
PROTOCOL_INBOUND_SCHEMA(DialInfoAdd, "dailInfosAdd") { return {inlined(&Self::dialData)}; }
PROTOCOL_INBOUND_SCHEMA(DialInfoDelete, "dailInfosDelete") { return {inlined(&Self::dialInfoGuid)}; }
// Has the same body as a deletion, a lone guid, so the root key is what tells the two requests
// apart.
PROTOCOL_INBOUND_SCHEMA(DialInfoUpdata, "dailInfosUpdata") { return {inlined(&Self::dialInfoGuid)}; }

// Uses the sorted table, not the keyword one, as the record has no filterKeyWord member.
PROTOCOL_INBOUND_SCHEMA(DailFilterCondition, "dailFilterCondition") { return filterkeys::sorted<Self>(); }

// The key order is set here and differs from the declaration, where isCancel and isQuery come
// first; reordering the members would not move the keys.
PROTOCOL_INBOUND_SCHEMA(DailInfosGet, "dailInfosGet") {
    return {
        key("dialType", &Self::dialType),
        key("deviceType", &Self::deviceType),
        key("startTime", &Self::startTime),
        key("stopTime", &Self::stopTime),
        key("dailFilterCondition", &Self::dailFilterCondition),
        key("isCancel", &Self::isCancel),
        key("isQuery", &Self::isQuery),
    };
}

PROTOCOL_REPLY_SCHEMA(DialInfoResultData) { return {key("dailReturnData", &Self::dailReturnData)}; }

PROTOCOL_REPLY_SCHEMA(DailInfos) {
    return with(dialKeys<Self>(), {
        key("personGuid", &Self::personGuid),
        key("clearFlag", &Self::clearFlag),
    });
}

// Gives the totals but does not repeat the page number or size, so the caller has to remember
// which page it asked for.
PROTOCOL_REPLY_SCHEMA(DailInfosResponseData) {
    return {
        key("total", &Self::total),
        key("totalPages", &Self::totalPages),
        key("dailInfosList", &Self::dailInfosList),
    };
}

PROTOCOL_REPLY_SCHEMA(DailInfosResponseDataData) {
    return {key("dailInfosResponseData", &Self::dailInfosResponseData)};
}

// ---- notice logs ----

PROTOCOL_REPLY_SCHEMA(NoticeData) {
    // The video keys stand between the shared keys and clearFlag, so a listed notice equals an
    // added one without them, apart from the flag's type.
    return with(noticeKeys<Self>(), {
        key("videoNum", &Self::videoNum),
        key("videoPath", &Self::videoPath),
        key("clearFlag", &Self::clearFlag).bools(BoolRead::NonZero, BoolWrite::Number),
    });
}

PROTOCOL_REPLY_SCHEMA(NoticeInfoGuid) { return {key("guid", &Self::guid)}; }

PROTOCOL_INBOUND_SCHEMA(NoticeInfoAdd, "noticeAdd") { return {inlined(&Self::noticeData)}; }
PROTOCOL_INBOUND_SCHEMA(NoticeInfoDelete, "noticeDelete") { return {inlined(&Self::noticeInfoGuid)}; }

PROTOCOL_INBOUND_SCHEMA(NoticeUpdateDeleteFlag, "noticeUpdataDeleteFlag") {
    return {key("noticeUpdataDeleteFlag", &Self::noticeUpdataDeleteFlag)};
}

PROTOCOL_INBOUND_SCHEMA(NoticeUpdateUnReader, "noticeUpdataDeleteFlag") { return Schema(std::vector<Field>{}); }
PROTOCOL_INBOUND_SCHEMA(NoticeUpdateReader, "noticeUpdataDeleteFlag") { return Schema(std::vector<Field>{}); }

PROTOCOL_INBOUND_SCHEMA(NoticeFilterCondition, "noticeFilterCondition") { return filterkeys::sorted<Self>(); }

// The time range uses the keys "tmStart" and "tmEnd", unlike "startTime" and "stopTime" in the
// dial log request.
PROTOCOL_INBOUND_SCHEMA(NoticeGet, "noticeGet") {
    return {
        key("guid", &Self::guid),
        key("type", &Self::type),
        key("tmStart", &Self::tmStart),
        key("tmEnd", &Self::tmEnd),
        key("noticeFilterCondition", &Self::noticeFilterCondition),
        key("isCancel", &Self::isCancel),
        key("isQuery", &Self::isQuery),
    };
}

PROTOCOL_REPLY_SCHEMA(NoticeInfoResultData) {
    return {key("noticeReturnData", &Self::noticeReturnData).notRecorded()};
}

PROTOCOL_REPLY_SCHEMA(Notice) { return with(noticeKeys<Self>(), {key("clearFlag", &Self::clearFlag)}); }

PROTOCOL_REPLY_SCHEMA(NoticeInfosResponseData) {
    return {
        key("total", &Self::total),
        key("totalPages", &Self::totalPages),
        key("noticeList", &Self::noticeList),
    };
}

// The page sits one level down: a total of 12 is found at noticeInfosResponseData.total.
PROTOCOL_REPLY_SCHEMA(NoticeInfosResponseDataData) {
    return {key("noticeInfosResponseData", &Self::noticeInfosResponseData)};
}

}  // namespace protocol
