/*
 * Maps the report configuration to JSON. One template builds the key list for both the request and
 * the reply, so the two cannot differ in keys or order; the wrapper then places the reply under
 * "reportConfigResult".
 */
#include "JSONStruct/Attendance/ReportConfig.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The 26 keys of the configuration, in writer order (the week pair colour first, the logo last).
template <class R>
std::vector<schema::Field> reportConfigKeys() {
    using D = schema::Def<R>;
    // The count is made up of 3 leading keys, 11 pairs of symbol and colour and the logo: 3 + 22 +
    // 1 = 26. A new key needs a member of the same name in ReportConfig and in ReportConfigResult,
    // or one of the two uses stops compiling. "CompanyName" begins with a capital and
    // "companyLogo" does not; replies are written just so.
    return {
        D::key("CompanyName", &R::CompanyName),
        D::key("dateFormat", &R::dateFormat),
        D::key("timeFormat", &R::timeFormat),
        D::key("normalSymbol", &R::normalSymbol),
        D::key("normalColor", &R::normalColor),
        D::key("level1Symbol", &R::level1Symbol),
        D::key("level1Color", &R::level1Color),
        D::key("level2Symbol", &R::level2Symbol),
        D::key("level2Color", &R::level2Color),
        D::key("level3Symbol", &R::level3Symbol),
        D::key("level3Color", &R::level3Color),
        D::key("lateSymbol", &R::lateSymbol),
        D::key("lateColor", &R::lateColor),
        D::key("earlySymbol", &R::earlySymbol),
        D::key("earlyColor", &R::earlyColor),
        D::key("absenceSymbol", &R::absenceSymbol),
        D::key("absenceColor", &R::absenceColor),
        D::key("businessOutSymbol", &R::businessOutSymbol),
        D::key("businessOutColor", &R::businessOutColor),
        D::key("leaveSymbol", &R::leaveSymbol),
        D::key("leaveColor", &R::leaveColor),
        D::key("lackOfTimeSymbol", &R::lackOfTimeSymbol),
        D::key("lackOfTimeColor", &R::lackOfTimeColor),
        D::key("weekColor", &R::weekColor),
        D::key("weekSymbol", &R::weekSymbol),
        D::key("companyLogo", &R::companyLogo),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(ReportConfig, "reportConfig") {
    return Schema(reportConfigKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(ReportConfigResult) {
    return Schema(reportConfigKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(ReportConfigResultData) {
    return {key("reportConfigResult", &Self::reportConfigResult)};
}

}  // namespace protocol
