/*
 * Maps report definitions, operations on them and their outcome to JSON keys. One template
 * supplies the full definition for both the inbound report and the listed row, while an operation
 * needs just the guid and op.
 */
#include "JSONStruct/Attendance/CustomReports.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// Requires the same twelve member names in both records; personnelList holds nested records and
// sendDate a list of numbers, the rest being single values.
template <class R>
std::vector<schema::Field> customReportKeys() {
    using D = schema::Def<R>;
    return {
        D::key("guid", &R::guid),
        D::key("reportName", &R::reportName),
        D::key("reportType", &R::reportType),
        D::key("reportCycle", &R::reportCycle),
        D::key("personnelList", &R::personnelList),
        D::key("autoSend", &R::autoSend),
        D::key("effectiveTimeStart", &R::effectiveTimeStart),
        D::key("effectiveTimeEnd", &R::effectiveTimeEnd),
        D::key("sendDate", &R::sendDate),
        D::key("sendTime", &R::sendTime),
        D::key("mailAddress", &R::mailAddress),
        D::key("op", &R::op),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(CustomReport, "customReport") {
    return Schema(customReportKeys<Self>());
}

PROTOCOL_INBOUND_SCHEMA(CustomReportOp, "customReportOp") {
    return {key("guid", &Self::guid), key("op", &Self::op)};
}

PROTOCOL_REPLY_SCHEMA(CustomReportAllParam) { return Schema(customReportKeys<Self>()); }

// The string customAllParamLis is the JSON name exactly as written, so completing the word would
// change the format.
PROTOCOL_REPLY_SCHEMA(CustomReportAllParamData) {
    return {key("customAllParamLis", &Self::customAllParamLis)};
}

PROTOCOL_REPLY_SCHEMA(CustomReportParam) {
    return {key("guid", &Self::guid), key("suc", &Self::suc)};
}

PROTOCOL_REPLY_SCHEMA(CustomReportParamData) {
    return {key("customReportParam", &Self::customReportParam)};
}

}  // namespace protocol
