/*
 * Gives a reply record and an inbound record the same three JSON keys from one template, so a key
 * added there needs a member of that name in both structs.
 */
#include "JSONStruct/DeviceNative/RecordStatus.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {

namespace {
template <class R>
std::vector<schema::Field> recordStatusKeys() {
    using D = schema::Def<R>;
    return {
        D::key("recordStatus", &R::recordStatus),
        D::key("startTime", &R::startTime),
        D::key("endTime", &R::endTime),
    };
}
}  // namespace

PROTOCOL_REPLY_SCHEMA(RecordStatusData) { return recordStatusKeys<Self>(); }

PROTOCOL_INBOUND_SCHEMA(Korva_RecordInfo, "RecordInfo") { return recordStatusKeys<Self>(); }

}  // namespace protocol
