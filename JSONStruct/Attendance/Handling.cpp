/*
 * Maps handling entries, their conditions and the month detail to JSON. The inbound and returned
 * entries put different leading keys before a shared run, which join turns into one list. Several
 * replies do without a wrapper struct: their fields name the wrapper object themselves, and
 * modifiers settle how reading and writing treat it. Those modifiers decide what a reused record
 * still holds after a read, so they matter as much as the keys.
 */
#include "JSONStruct/Attendance/Handling.h"

#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The keys of a handling entry after the person, in writer order; every value is text.
template <class R>
std::vector<schema::Field> handleKeys() {
    using D = schema::Def<R>;
    // Nine keys; the inbound entry puts two before them, 2 + 9 = 11, and the returned entry five,
    // 5 + 9 = 14.
    return {
        D::key("handleType", &R::handleType),
        D::key("date", &R::date),
        D::key("supplementType", &R::supplementType),
        D::key("handleTime", &R::handleTime),
        D::key("mainTypeID", &R::mainTypeID),
        D::key("subTypeID", &R::subTypeID),
        D::key("beginTime", &R::beginTime),
        D::key("endTime", &R::endTime),
        D::key("desc", &R::desc),
    };
}

using schema::join;
}  // namespace

PROTOCOL_INBOUND_SCHEMA(HandleDataInbound, "handleData") {
    return Schema(join({
        {key("handleRecordID", &Self::handleRecordID), key("personnelID", &Self::personnelID)},
        handleKeys<Self>(),
    }));
}

PROTOCOL_REPLY_SCHEMA(HandleData) {
    return Schema(join({
        {
            key("handleRecordID", &Self::handleRecordID),
            key("personnelCode", &Self::personnelCode),
            key("personnelName", &Self::personnelName),
            key("orgName", &Self::orgName),
            key("personnelID", &Self::personnelID),
        },
        handleKeys<Self>(),
    }));
}

PROTOCOL_INBOUND_SCHEMA(AddHandleInfos, "addHandleInfos") {
    return {key("detailDatas", &Self::detailDatas)};
}

// writtenUnder affects the writing side alone, whereas under, as used below, also makes a read
// look inside the wrapper.
PROTOCOL_REPLY_SCHEMA(AddHandleResult) {
    return {key("handleRecordIDList", &Self::handleRecordIDList).writtenUnder("addHandleResult")};
}

PROTOCOL_INBOUND_SCHEMA(DeleteHandleInfos, "deleteHandleInfos") {
    return {key("handleRecordIDList", &Self::handleRecordIDList)};
}

PROTOCOL_INBOUND_SCHEMA(GetHandleCondition, "getHandleCondition") {
    return {
        key("personnelID", &Self::personnelID),
        key("handleType", &Self::handleType),
        key("startDate", &Self::startDate),
        key("endDate", &Self::endDate),
    };
}

// A reply without handleInfos empties the list, so rows from an earlier read into the same record
// don't remain.
PROTOCOL_REPLY_SCHEMA(HandleInfos) {
    return {key("detailDatas", &Self::detailDatas).under("handleInfos").emptiedWithoutWrapper()};
}

PROTOCOL_INBOUND_SCHEMA(DetailDate, "date") {
    return {key("year", &Self::year), key("month", &Self::month)};
}

// The leading blank is part of the root key and must be kept. The person's key is personelID, as
// in the month condition, while the handling entries use personnelID.
PROTOCOL_INBOUND_SCHEMA(DetailCondition, " detailCondition") {
    return {
        key("departmentID", &Self::departmentID),
        key("personelID", &Self::personelID),
        key("date", &Self::date),
        key("type", &Self::type),
        key("filterCondition", &Self::filterCondition),
    };
}

// The four fields name the same wrapper, so a flat record becomes {"detail": {"total": ...,
// "detailDatas": [...]}}; a new field without under would land outside it.
PROTOCOL_REPLY_SCHEMA(HandleDetail) {
    return {
        key("total", &Self::total).under("detail"),
        key("pageSize", &Self::pageSize).under("detail"),
        key("pageNo", &Self::pageNo).under("detail"),
        key("detailDatas", &Self::detailDatas).under("detail"),
    };
}

PROTOCOL_INBOUND_SCHEMA(MonthCondition, "monthCondition") {
    return {
        key("personelID", &Self::personelID),
        key("year", &Self::year),
        key("month", &Self::month),
        key("type", &Self::type),
        key("startYear", &Self::startYear),
        key("startMonth", &Self::startMonth),
        key("startDay", &Self::startDay),
        key("endYear", &Self::endYear),
        key("endMonth", &Self::endMonth),
        key("endDay", &Self::endDay),
    };
}

// With a reused record holding two weekend days and one holiday, reading an object without
// monthDetail leaves no weekend days but keeps the holiday, because emptiedWithoutWrapper stands
// on the first field alone.
PROTOCOL_REPLY_SCHEMA(MonthDetail) {
    return {
        key("weekenddays", &Self::weekenddays).under("monthDetail").recordsWrapper().emptiedWithoutWrapper(),
        key("holidays", &Self::holidays).under("monthDetail").recordsWrapper(),
        key("detailDatas", &Self::detailDatas).under("monthDetail").recordsWrapper(),
        key("calcSummary", &Self::calcSummary).under("monthDetail").recordsWrapper(),
    };
}

// The blank in the startStatus key is part of its name; endStatus has none.
PROTOCOL_REPLY_SCHEMA(CalcDateData) {
    return {
        key("date", &Self::date),
        key("startStatus ", &Self::startStatus),
        key("endStatus", &Self::endStatus),
    };
}

}  // namespace protocol
