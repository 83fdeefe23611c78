/*
 * Names the JSON keys for adding biometric templates in batches and for the results. Each kind has
 * an inbound list, a result line and a reply that wraps the lines in a list. The lists differ in
 * their keys, but the result lines share one helper.
 */
#include "JSONStruct/Personnel/BiometricDataList.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

namespace {
// The keys every result line has, in writer order.
template <class R>
schema::Schema resultLineKeys() {
    using D = schema::Def<R>;
    // Needs all five members in R under these names. A key added here appears in the result lines
    // of all four kinds.
    return {
        D::key("personnelGuid", &R::personnelGuid),
        D::key("index", &R::index),
        D::key("guid", &R::guid),
        D::key("code", &R::code),
        D::key("msg", &R::msg),
    };
}
}  // namespace

// The same text names both the record and the list inside it.
PROTOCOL_INBOUND_SCHEMA(FingerprintDataList, "fingerprintDataList") {
    return {key("fingerprintDataList", &Self::fingerprintDataList)};
}
PROTOCOL_INBOUND_SCHEMA(IrisDataList, "irisDataList") { return {key("irisDataList", &Self::irisDataList)}; }
PROTOCOL_INBOUND_SCHEMA(VoiceprintDataList, "voiceprintDataList") {
    return {key("voiceprintDataList", &Self::voiceprintDataList)};
}
PROTOCOL_INBOUND_SCHEMA(PPAndPVDataList, "voiceprintDataList") { return {key("ppDataList", &Self::ppDataList)}; }

// The four line types are unrelated structs with equal members, so the helper is instantiated once
// for each.
PROTOCOL_REPLY_SCHEMA(FingerDataResp) { return resultLineKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(IrisDataResp) { return resultLineKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(VoiceprintDataResp) { return resultLineKeys<Self>(); }
PROTOCOL_REPLY_SCHEMA(PPAndPVDataResp) { return resultLineKeys<Self>(); }

PROTOCOL_REPLY_SCHEMA(FingerDataResponseData) { return {key("fingerDataResponse", &Self::fingerDataResponse)}; }
PROTOCOL_REPLY_SCHEMA(IrisDataResponseData) { return {key("irisDataResponse", &Self::irisDataResponse)}; }
PROTOCOL_REPLY_SCHEMA(VoiceprintDataResponseData) {
    return {key("voiceprintDataResponse", &Self::voiceprintDataResponse)};
}
PROTOCOL_REPLY_SCHEMA(PPAndPVDataResponseData) { return {key("ppDataResponse", &Self::ppDataResponse)}; }

}  // namespace personnelcommon
}  // namespace protocol
