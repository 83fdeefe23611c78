#pragma once
// Batches of biometric templates (fingerprint, iris, voiceprint, palm print and palm vein) added for
// persons, and the result line per template.
#include "JSONStruct/Personnel/BiometricSubRecords.h"
#include "Protocol/JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

// ---- request lists ----
struct FingerprintDataList : IInboundData {
    std::vector<FingerprintData> fingerprintDataList;
    PROTOCOL_INBOUND_RECORD(FingerprintDataList)
};

struct IrisDataList : IInboundData {
    std::vector<IrisData> irisDataList;
    PROTOCOL_INBOUND_RECORD(IrisDataList)
};

struct VoiceprintDataList : IInboundData {
    std::vector<VoiceprintData> voiceprintDataList;
    PROTOCOL_INBOUND_RECORD(VoiceprintDataList)
};

// Travels under "voiceprintDataList", the voiceprint list's root key, and holds its list under "ppDataList".
struct PPAndPVDataList : IInboundData {
    std::vector<PPAndPVData> ppDataList;
    PROTOCOL_INBOUND_RECORD(PPAndPVDataList)
};

// ---- result lines, one per template; the four kinds share their keys ----
struct FingerDataResp : IReturnData {
    std::string personnelGuid;
    int index = 0;
    std::string guid;
    std::string code;  // kept as text
    std::string msg;
    PROTOCOL_RECORD(FingerDataResp)
};

struct IrisDataResp : IReturnData {
    std::string personnelGuid;
    int index = 0;
    std::string guid;
    std::string code;
    std::string msg;
    PROTOCOL_RECORD(IrisDataResp)
};

struct VoiceprintDataResp : IReturnData {
    std::string personnelGuid;
    int index = 0;
    std::string guid;
    std::string code;
    std::string msg;
    PROTOCOL_RECORD(VoiceprintDataResp)
};

struct PPAndPVDataResp : IReturnData {
    std::string personnelGuid;
    int index = 0;
    std::string guid;
    std::string code;
    std::string msg;
    PROTOCOL_RECORD(PPAndPVDataResp)
};

// ---- reply data ----
struct FingerDataResponseData : IReturnData {
    std::vector<FingerDataResp> fingerDataResponse;
    PROTOCOL_RECORD(FingerDataResponseData)
};

struct IrisDataResponseData : IReturnData {
    std::vector<IrisDataResp> irisDataResponse;
    PROTOCOL_RECORD(IrisDataResponseData)
};

struct VoiceprintDataResponseData : IReturnData {
    std::vector<VoiceprintDataResp> voiceprintDataResponse;
    PROTOCOL_RECORD(VoiceprintDataResponseData)
};

struct PPAndPVDataResponseData : IReturnData {
    std::vector<PPAndPVDataResp> ppDataResponse;
    PROTOCOL_RECORD(PPAndPVDataResponseData)
};

}  // namespace personnelcommon
}  // namespace protocol
