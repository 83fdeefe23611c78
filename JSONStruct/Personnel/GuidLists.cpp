/*
 * Binds request bodies that wrap one array of GUID texts in a root key, for example
 * {"irisGuidLists": {"irisData": []}}.
 */
#include "JSONStruct/Personnel/GuidLists.h"

#include "Protocol/JSONStruct/Schema.h"

namespace protocol {
namespace personnelcommon {

PROTOCOL_INBOUND_SCHEMA(DeletePersonnelInfo, "deletePersonnelInfo") {
    return {key("guidList", &Self::guidList)};
}

// The body is the same as that of DeletePersonnelInfo, so the root key alone separates deleting
// faces from deleting persons.
PROTOCOL_INBOUND_SCHEMA(DeleteFaceInfo, "deleteFaceInfo") {
    return {key("guidList", &Self::guidList)};
}

PROTOCOL_INBOUND_SCHEMA(FingerGuidLists, "fingerGuidLists") {
    return {key("fingerData", &Self::fingerData)};
}

PROTOCOL_INBOUND_SCHEMA(IrisGuidLists, "irisGuidLists") {
    return {key("irisData", &Self::irisData)};
}

PROTOCOL_INBOUND_SCHEMA(VoiceprintGuidLists, "voiceprintGuidLists") {
    return {key("voiceprintData", &Self::voiceprintData)};
}

PROTOCOL_INBOUND_SCHEMA(PPGuidLists, "PPGuidLists") {
    return {key("ppData", &Self::ppData)};
}

}  // namespace personnelcommon
}  // namespace protocol
