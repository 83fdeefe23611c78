/*
 * Lists the JSON keys of the checkpoint requests and replies. The checkpoint to add and the
 * checkpoint returned by a query share one key template, so both directions keep the same names
 * and order. A query request nests an ID list and a page filter side by side with the isQuery
 * number, and its reply carries isQuery too, next to the page.
 */
#include "JSONStruct/Attendance/Checkpoints.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// Works for a record that has these six members under these names; a missing one fails to compile
// when the template is used. A key added here appears in both Checkpoint and CheckpointQuery.
template <class R>
std::vector<schema::Field> checkpointKeys() {
    using D = schema::Def<R>;
    return {
        D::key("CheckPointID", &R::CheckPointID),
        D::key("CheckPointName", &R::CheckPointName),
        D::key("CheckPointType", &R::CheckPointType),
        D::key("DeviceName", &R::DeviceName),
        D::key("ReaderName", &R::ReaderName),
        D::key("CheckPointDesc", &R::CheckPointDesc),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(Checkpoint, "checkpoint") {
    return Schema(checkpointKeys<Self>());
}

PROTOCOL_INBOUND_SCHEMA(checkpoint, "checkpoint") {
    return {key("checkpointList", &Self::checkpointList)};
}

// These keys start with a small c, while the entries to add use CheckPointID; JSON names are
// case-sensitive, so the two spellings aren't interchangeable.
PROTOCOL_REPLY_SCHEMA(CheckpointRe) {
    return {
        key("checkPointID", &Self::checkPointID),
        key("checkPointName", &Self::checkPointName),
        key("result", &Self::result),
    };
}

PROTOCOL_REPLY_SCHEMA(CheckpointResultData) {
    return {key("checkpointResult", &Self::checkpointResult)};
}

PROTOCOL_INBOUND_SCHEMA(CheckPointQueryCondition, "checkPointQueryCondition") {
    return {key("checkpointGUIDList", &Self::checkpointGUIDList)};
}

// The keys come from a shared table, so the record's members must keep the names that table refers
// to.
PROTOCOL_INBOUND_SCHEMA(CheckPointFilterCondition, "checkPointFilterCondition") {
    return filterkeys::sorted<Self>();
}

// Inside this object the parts go by queryCondition and filterCondition, not by the root keys
// their own schemas name.
PROTOCOL_INBOUND_SCHEMA(CheckPointCondition, "checkPointCondition") {
    return {
        key("isQuery", &Self::isQuery),
        key("queryCondition", &Self::queryCondition),
        key("filterCondition", &Self::filterCondition),
    };
}

PROTOCOL_REPLY_SCHEMA(CheckpointQuery) {
    return Schema(checkpointKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(CheckPointQueryResult) {
    return {
        key("isQuery", &Self::isQuery),
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("checkpointQueryList", &Self::checkpointQueryList),
    };
}

PROTOCOL_REPLY_SCHEMA(CheckPointQueryResultData) {
    return {key("checkPointQueryResult", &Self::checkPointQueryResult)};
}

PROTOCOL_INBOUND_SCHEMA(CheckPointDeleteCondition, "checkPointDeleteCondition") {
    return {key("checkpointDeleteIDList", &Self::checkpointDeleteIDList)};
}

// The blank belongs to the first two keys but not to result; trimming the strings would change the
// format.
PROTOCOL_REPLY_SCHEMA(CheckpointDeleteRe) {
    return {
        key("checkPointID ", &Self::checkPointID),
        key("checkPointName ", &Self::checkPointName),
        key("result", &Self::result),
    };
}

PROTOCOL_REPLY_SCHEMA(CheckpointDeleteResultData) {
    return {key("checkpointDeleteResult", &Self::checkpointDeleteResult)};
}

}  // namespace protocol
