#include "JSONStruct/Attendance/Precision.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
// The entry's keys; the record names the member of "Precision" (an entry record takes the trailing
// underscore, since the record itself is called Precision).
template <class R>
std::vector<schema::Field> precisionKeys(int R::*precision) {
    using D = schema::Def<R>;
    return {
        D::key("AttendanceType", &R::AttendanceType),
        D::key("PrecisionUnit", &R::PrecisionUnit),
        D::key("Precision", precision),
        D::key("RoundongControl", &R::RoundongControl),
        D::key("DisplayFormat", &R::DisplayFormat),
    };
}

}  // namespace

PROTOCOL_INBOUND_SCHEMA(Precision, "Precision") {
    return Schema(precisionKeys<Self>(&Self::Precision_));
}

PROTOCOL_INBOUND_SCHEMA(PrecisionList, "PrecisionList") {
    return {key("PrecisionList", &Self::PrecisionList_)};
}

PROTOCOL_REPLY_SCHEMA(PrecisionResult) {
    return Schema(precisionKeys<Self>(&Self::Precision));
}

PROTOCOL_REPLY_SCHEMA(PrecisionResultData) {
    return {key("PrecisionList", &Self::PrecisionList)};
}

PROTOCOL_REPLY_SCHEMA(PrecisionData) {
    return {key("Precision", &Self::Precision)};
}

}  // namespace protocol
