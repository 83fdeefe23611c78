/*
 * Maps the external-database records to their JSON keys. One template supplies the whole key list
 * for both the inbound setting ThirdDbSyn and the returned ThirdDbSynInfo, so both directions keep
 * the same names and order. The remaining tables wrap that setting under "thirdDbSynInfo" and
 * describe the outcome of saving or testing.
 */
#include "JSONStruct/Attendance/ThirdDb.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The setting's keys, in writer order; the port is text.
template <class R>
std::vector<schema::Field> thirdDbKeys() {
    using D = schema::Def<R>;
    // Each entry takes a pointer to a member of R, so a record used here must declare all of these
    // members or the template does not compile. A key added here therefore needs its member in
    // both ThirdDbSyn and ThirdDbSynInfo.
    return {
        D::key("IsSyn", &R::IsSyn),
        D::key("Flag", &R::Flag),
        D::key("DbType", &R::DbType),
        D::key("ServerIP", &R::ServerIP),
        D::key("DBName", &R::DBName),
        D::key("UserName", &R::UserName),
        D::key("Password", &R::Password),
        D::key("TableName", &R::TableName),
        D::key("JobNumberFieldName", &R::JobNumberFieldName),
        D::key("JobNumberFieldType", &R::JobNumberFieldType),
        D::key("DateTimeFieldName", &R::DateTimeFieldName),
        D::key("DateTimeFieldType", &R::DateTimeFieldType),
        D::key("DateFieldName", &R::DateFieldName),
        D::key("DateFieldType", &R::DateFieldType),
        D::key("TimeFieldName", &R::TimeFieldName),
        D::key("TimeFieldType", &R::TimeFieldType),
        D::key("DirectionFieldName", &R::DirectionFieldName),
        D::key("DirectionFieldTypeIn", &R::DirectionFieldTypeIn),
        D::key("DirectionFieldTypeOut", &R::DirectionFieldTypeOut),
        D::key("DeviceNameFieldName", &R::DeviceNameFieldName),
        D::key("DeviceNameFieldType", &R::DeviceNameFieldType),
        D::key("DeviceSnFieldName", &R::DeviceSnFieldName),
        D::key("DeviceSnFieldType", &R::DeviceSnFieldType),
        D::key("PersonNameFieldName", &R::PersonNameFieldName),
        D::key("PersonNameFieldType", &R::PersonNameFieldType),
        D::key("CardNoFieldName", &R::CardNoFieldName),
        D::key("CardNoFieldType", &R::CardNoFieldType),
        D::key("Port", &R::Port),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(ThirdDbSyn, "thirdDbSyn") {
    return Schema(thirdDbKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(ThirdDbSynInfo) {
    return Schema(thirdDbKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(ThirdDbSynInfoData) {
    return {key("thirdDbSynInfo", &Self::thirdDbSynInfo)};
}

PROTOCOL_REPLY_SCHEMA(ThirdDbParam) {
    return {
        key("SaveOrTest", &Self::SaveOrTest),
        key("SaveSuc", &Self::SaveSuc),
        key("ConTest", &Self::ConTest),
        key("ErrInfo", &Self::ErrInfo),
    };
}

// The key starts with a capital, unlike "thirdDbSynInfo" above, and Self::ThirdDbParam names the
// member, not the type of the same name.
PROTOCOL_REPLY_SCHEMA(ThirdDbParamData) {
    return {key("ThirdDbParam", &Self::ThirdDbParam)};
}

}  // namespace protocol
