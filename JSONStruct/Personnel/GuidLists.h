#pragma once
// Request bodies that carry nothing but a list of GUIDs, each under a key of its own.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct DeletePersonnelInfo : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(DeletePersonnelInfo)
};

struct DeleteFaceInfo : IInboundData {
    std::vector<std::string> guidList;
    PROTOCOL_INBOUND_RECORD(DeleteFaceInfo)
};

// The list keys below name GUIDs, not biometric data.
struct FingerGuidLists : IInboundData {
    std::vector<std::string> fingerData;
    PROTOCOL_INBOUND_RECORD(FingerGuidLists)
};

struct IrisGuidLists : IInboundData {
    std::vector<std::string> irisData;
    PROTOCOL_INBOUND_RECORD(IrisGuidLists)
};

struct VoiceprintGuidLists : IInboundData {
    std::vector<std::string> voiceprintData;
    PROTOCOL_INBOUND_RECORD(VoiceprintGuidLists)
};

struct PPGuidLists : IInboundData {
    std::vector<std::string> ppData;
    PROTOCOL_INBOUND_RECORD(PPGuidLists)
};

}  // namespace personnelcommon
}  // namespace protocol
