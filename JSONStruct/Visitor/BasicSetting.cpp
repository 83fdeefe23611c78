/*
 * Builds the key tables for the visitor basic settings as sent and as received. One template
 * supplies the keys that both directions share, and each schema then appends its own list of visit
 * reasons as the last key.
 */
#include "JSONStruct/Visitor/BasicSetting.h"

#include "JSONStruct/Visitor/VisitorKeyTables.h"

namespace protocol {

namespace {
// The item settings and the appointment day, in writer order; the reasons' list follows.
template <class R, class N>
std::vector<schema::Field> settingKeys(N R::*name) {
    using D = schema::Def<R>;
    // N is deduced from the member pointer, so the helper accepts the vector<int> settings as well
    // as text names. The caller passes &R::name_ or &R::name, because the two types spell that
    // member differently.
    return schema::join({
        visitorkeys::visitHead<R>(name),
        {
            D::key("receptionistID", &R::receptionistID),
            D::key("organization", &R::organization),
            D::key("accessPointGroup", &R::accessPointGroup),
            D::key("accompanyingPersonnelNumber", &R::accompanyingPersonnelNumber),
            D::key("identityType", &R::identityType),
            D::key("identityCode", &R::identityCode),
            D::key("plateCode", &R::plateCode),
            D::key("company", &R::company),
            D::key("belongings", &R::belongings),
            D::key("address", &R::address),
            D::key("remark", &R::remark),
            D::key("appointmentDay", &R::appointmentDay),
        },
    });
}
}  // namespace

PROTOCOL_INBOUND_SCHEMA(VisitReason, "visitReason") {
    return {key("visitReasonGuid", &Self::visitReasonGuid), key("Name", &Self::Name)};
}
PROTOCOL_REPLY_SCHEMA(VisitReasonResult) {
    return {key("visitReasonGuid", &Self::visitReasonGuid), key("Name", &Self::Name)};
}

PROTOCOL_INBOUND_SCHEMA(BasicSetting, "basicSetting") {
    std::vector<Field> fields = settingKeys<Self>(&Self::name_);
    // Added outside the helper because key and element type differ by direction: VisitReason under
    // "visitReasonList" when sent, VisitReasonResult under "visitReasonResultList" when received.
    fields.push_back(key("visitReasonList", &Self::visitReasonList));
    return fields;
}

PROTOCOL_REPLY_SCHEMA(QueryBasicSettingResult) {
    std::vector<Field> fields = settingKeys<Self>(&Self::name);
    fields.push_back(key("visitReasonResultList", &Self::visitReasonResultList));
    return fields;
}

PROTOCOL_REPLY_SCHEMA(QueryBasicSettingResultData) {
    return {key("queryBasicSettingResult", &Self::queryBasicSettingResult)};
}

}  // namespace protocol
