/*
 * Builds the key tables for writing, searching and configuring the client log. A search request
 * nests a query condition and a filter condition in LogCodition, and the reply nests the offered
 * filter values beside a page of entries. Both filter records draw their seven common lists from
 * filterLists, and the paging keys come from the table shared in FilterKeyTables.h. The schemas
 * end in recordNone, so a new one here should do so too if its reader is not to record the keys it
 * finds.
 */
#include "JSONStruct/Framework/ClientLog.h"

#include "JSONStruct/Framework/FilterKeyTables.h"
#include "Protocol/JSONStruct/KeyRuns.h"

namespace protocol {

namespace {
// The lists a log search filters by, "userNameList" to "detailList", in writer order.
template <class R>
std::vector<schema::Field> filterLists() {
    using D = schema::Def<R>;
    // Returned as a vector of fields, not a finished schema, so that join can splice it after
    // other keys. Both users must declare all seven members under these names.
    return {
        D::key("userNameList", &R::userNameList),
        D::key("deviceNameList", &R::deviceNameList),
        D::key("deviceCategoryList", &R::deviceCategoryList),
        D::key("groupNameList", &R::groupNameList),
        D::key("elementNameList", &R::elementNameList),
        D::key("elementTypeList", &R::elementTypeList),
        D::key("detailList", &R::detailList),
    };
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(Log, "log") {
    // Schema is spelled out because recordNone is called on the result; a bare braced list is not
    // an object and has no methods.
    return Schema{
        key("mainType", &Self::mainType),
        key("logType", &Self::logType),
        key("time", &Self::time),
        key("userName", &Self::userName),
        key("userGUID", &Self::userGUID),
        key("deviceName", &Self::deviceName),
        key("deviceCategory", &Self::deviceCategory),
        key("groupName", &Self::groupName),
        key("elementName", &Self::elementName),
        key("elementType", &Self::elementType),
        key("elementGUID", &Self::elementGUID),
        key("detailInfo", &Self::detailInfo),
        key("videoFileGUID", &Self::videoFileGUID),
        key("pictureFileGUID", &Self::pictureFileGUID),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(LogQueryCondition, "logQueryCondition") {
    return Schema{
        key("userGUIDList", &Self::userGUIDList),
        key("beginTime", &Self::beginTime),
        key("endTime", &Self::endTime),
        key("logType", &Self::logType),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(LogFilterCondition, "logFilterCondition") {
    // The pieces are joined in writer order: six paging and key-word keys, then four for types and
    // times, then seven lists, seventeen in all. Reordering the pieces reorders the written keys.
    return Schema(schema::join({
                      filterkeys::keyword<Self>(),
                      {
                          key("mainTypeList", &Self::mainTypeList),
                          key("logTypeList", &Self::logTypeList),
                          key("operateBeginTime", &Self::operateBeginTime),
                          key("operateEndTime", &Self::operateEndTime),
                      },
                      filterLists<Self>(),
                  }))
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(LogCodition, "logCodition") {
    // Both conditions are listed whatever isQuery holds; the table does not choose between them.
    return Schema{
        key("isQuery", &Self::isQuery),
        key("logQueryCondition", &Self::logQueryCondition),
        key("logFilterCondition", &Self::logFilterCondition),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(LogData) {
    // Shares key names with Log but not value types: "mainType" is an int there and a string here,
    // so one template with typed handling cannot be assumed to fit both. elementGUID has no entry,
    // so reading a reply leaves that member untouched.
    return Schema{
        key("time", &Self::time),
        key("userName", &Self::userName),
        key("mainType", &Self::mainType),
        key("logType", &Self::logType),
        key("deviceName", &Self::deviceName),
        key("deviceCategory", &Self::deviceCategory),
        key("groupName", &Self::groupName),
        key("elementName", &Self::elementName),
        key("elementType", &Self::elementType),
        key("detailInfo", &Self::detailInfo),
        key("videoFileGUID", &Self::videoFileGUID),
        key("pictureFileGUID", &Self::pictureFileGUID),
    }
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(LogFilterConditionSupported) {
    // The inner braces form the first field list, two keys long, and filterLists adds seven more,
    // which gives nine.
    return Schema(schema::join({{key("mainTypeList", &Self::mainTypeList), key("logTypeList", &Self::logTypeList)},
                                filterLists<Self>()}))
        .recordNone();
}

PROTOCOL_REPLY_SCHEMA(LogFilterConditionSupportedData) {
    // One reply carries both the filter choices and the entries of the page, with the paging
    // numbers between them.
    return Schema{
        key("logFilterConditionSupported", &Self::logFilterConditionSupported),
        key("total", &Self::total),
        key("pageSize", &Self::pageSize),
        key("pageNo", &Self::pageNo),
        key("logDataList", &Self::logDataList),
    }
        .recordNone();
}

PROTOCOL_INBOUND_SCHEMA(LogConfig, "logConfig") { return Schema{key("expiredTime", &Self::expiredTime)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(LogConfigResponse) { return Schema{key("expiredTime", &Self::expiredTime)}.recordNone(); }

PROTOCOL_REPLY_SCHEMA(LogConfigResponseData) {
    return Schema{key("logConfigResponse", &Self::logConfigResponse)}.recordNone();
}

}  // namespace protocol
