#include "JSONStruct/Attendance/Precision.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
std::vector<schema::Field> precisionKeys() {
    using D = schema::Def<R>;
    return {
        D::key("AttendanceType", &R::AttendanceType),
        D::key("PrecisionUnit", &R::PrecisionUnit),
        D::key("Precision", &R::Precision),
        D::key("RoundongControl", &R::RoundongControl),
        D::key("DisplayFormat", &R::DisplayFormat),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(Precision, "Precision") {
    return Schema(precisionKeys<Self>());
}

PROTOCOL_INBOUND_SCHEMA(PrecisionList, "PrecisionList") {
    return {key("PrecisionList", &Self::PrecisionList)};
}

PROTOCOL_REPLY_SCHEMA(PrecisionResult) {
    return Schema(precisionKeys<Self>());
}

PROTOCOL_REPLY_SCHEMA(PrecisionResultData) {
    return {key("PrecisionList", &Self::PrecisionList)};
}

PROTOCOL_REPLY_SCHEMA(PrecisionData) {
    return {key("Precision", &Self::Precision)};
}

}  // namespace protocol
