/*
 * Maps the download progress replies, the detail query and its two paged replies to JSON keys.
 * Where a reply needs the shared paging keys, its fields are first built as a vector and then
 * extended with the reply's own list. Inbound records name their root key in the macro; the
 * replies have none, so the wrapper records at the end put a reply under a key.
 */
#include "JSONStruct/AccessController/DownloadProgress.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The paging frame of both detail pages.
template <class R>
std::vector<schema::Field> pageKeys() {
    using D = schema::Def<R>;
    // Returned as a vector and not as a finished schema, so that with() can still append to it. R
    // needs members named total, pageNo and pageSize; a record lacking one of them does not
    // compile.
    return {
        D::key("total", &R::total),
        D::key("pageNo", &R::pageNo),
        D::key("pageSize", &R::pageSize),
    };
}

// Takes the fields by value, so the caller's temporary is extended and no shared list changes. The
// added key comes after total, pageNo and pageSize.
std::vector<schema::Field> with(std::vector<schema::Field> fields, const schema::Field& last) {
    fields.push_back(last);
    return fields;
}
}  // namespace

PROTOCOL_REPLY_SCHEMA(DeviceDownloadProgress) {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("deviceProgress", &Self::deviceProgress),
        key("downloadState", &Self::downloadState),
    };
}

PROTOCOL_REPLY_SCHEMA(GroupDownloadProgress) {
    return {
        key("groupProgress", &Self::groupProgress),
        key("accessGroupState", &Self::accessGroupState),
        key("deviceDownloadProgressList", &Self::deviceDownloadProgressList),
    };
}

PROTOCOL_INBOUND_SCHEMA(DetailsQueryCondition, "DetailsQueryCondition") {
    return {
        key("deviceGuid", &Self::deviceGuid),
        key("groupGuid", &Self::groupGuid),
        key("personName", &Self::personName),
        key("personGuid", &Self::personGuid),
        key("sessionID", &Self::sessionID),
        key("downloadState", &Self::downloadState),
    };
}

// The keys come from a shared filter table, so a change to that table reaches this record too.
PROTOCOL_INBOUND_SCHEMA(DetailsFilterCondition, "DetailsFilterCondition") { return filterkeys::session<Self>(); }

PROTOCOL_INBOUND_SCHEMA(DeviceDownloadDetailsCont, "deviceDownloadDetailsCont") {
    return {
        key("isQuery", &Self::isQuery),
        key("DetailsQueryCondition", &Self::DetailsQueryCondition),
        key("DetailsFilterCondition", &Self::DetailsFilterCondition),
    };
}

// The state key here is "dwonloadState", while the query and the device progress use
// "downloadState"; code that handles both messages needs both spellings.
PROTOCOL_REPLY_SCHEMA(DownloadDetail) {
    return {
        key("groupName", &Self::groupName),
        key("deviceGuid", &Self::deviceGuid),
        key("personName", &Self::personName),
        key("doorGuid", &Self::doorGuid),
        key("doorGroupGuid", &Self::doorGroupGuid),
        key("credType", &Self::credType),
        key("credNo", &Self::credNo),
        key("dwonloadState", &Self::dwonloadState),
        key("credError", &Self::credError),
        key("cardReaderError", &Self::cardReaderError),
    };
}

PROTOCOL_REPLY_SCHEMA(DeviceDownloadDetailsResponse) {
    return with(pageKeys<Self>(), key("downloadDetailList", &Self::downloadDetailList));
}

PROTOCOL_REPLY_SCHEMA(PersonStateDetail) {
    return {
        key("groupGuid", &Self::groupGuid),
        key("personGuid", &Self::personGuid),
        key("employeeNo", &Self::employeeNo),
        key("personName", &Self::personName),
        key("personState", &Self::personState),
    };
}

PROTOCOL_REPLY_SCHEMA(PersonStateDetailResponse) {
    return with(pageKeys<Self>(), key("personStateDetailList", &Self::personStateDetailList));
}

// A group at 40 goes out as {"groupDownloadProgress":{"groupProgress":40, ...}}; the wrapper adds
// just the outer level.
PROTOCOL_REPLY_SCHEMA(GroupDownloadProgressData) {
    return {key("groupDownloadProgress", &Self::groupDownloadProgress)};
}
PROTOCOL_REPLY_SCHEMA(DeviceDownloadDetailsResponseData) {
    return {key("deviceDownloadDetailsResponse", &Self::deviceDownloadDetailsResponse)};
}
PROTOCOL_REPLY_SCHEMA(PersonStateDetailResponseData) {
    return {key("personStateDetailResponse", &Self::personStateDetailResponse)};
}

}  // namespace protocol
